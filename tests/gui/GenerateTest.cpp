// The two generate buttons: the script goes to the clipboard, the user is
// told and the window is minimised; a refused or failed generation copies nothing.
#include "WindowFixture.h"
#include "generator/Generator.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

class GenerateTest : public QObject {
    Q_OBJECT

    static QString clipboard() { return QApplication::clipboard()->text(); }

private slots:
    void init()
    {
        qputenv("SOURCE_DATE_EPOCH", "1700000000");  // the header's date and time stay put
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void theScriptGoesToTheClipboardAndTheWindowIsMinimised_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("tab 2") << QStringLiteral("btn_Generate");
        QTest::newRow("MODS panel") << QStringLiteral("Generate_2");
    }
    void theScriptGoesToTheClipboardAndTheWindowIsMinimised()
    {
        QFETCH(QString, button);
        TestWindow t;
        t.clickMod(1);
        QTest::mouseClick(t.window->findChild<QPushButton*>(button), Qt::LeftButton);

        const std::string expected = joinLines(generateScript(t.window->project().store()));
        QCOMPARE(clipboard(), QString::fromStdString(expected));
        QVERIFY(clipboard().startsWith(QStringLiteral("//  Script was generated with | Brackwell tool")));
        QCOMPARE(t.messages->confirmations.size(), 1);
        QVERIFY(t.messages->confirmations.first().startsWith(QString::fromLatin1(kCopiedMessage)));
        QVERIFY(t.window->isMinimized());
    }

    void theConfirmationListsWhatTheCheckFound()
    {
        TestWindow t;
        t.clickMod(1);
        Store& store = t.window->project().store();
        store.setOn("led_ExistingScript", true);
        store.setItems("SyMemoMainBlock", {"nobody_declared_me = 1;"});
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QCOMPARE(t.messages->confirmations.size(), 1);
        const QString text = t.messages->confirmations.first();
        const qsizetype line = clipboard().left(clipboard().indexOf(QStringLiteral("nobody_declared_me"))).count(QLatin1Char('\n')) + 1;
        QVERIFY2(text.contains(QStringLiteral("line %1: ").arg(line)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("nobody_declared_me")));
    }

    void nothingSelectedCopiesNothing()
    {
        TestWindow t;
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QCOMPARE(t.messages->information_, QStringList({"There is no MODS selected so nothing to generate !"}));
        QCOMPARE(clipboard(), QStringLiteral("before"));
        QVERIFY(!t.window->isMinimized());
    }

    void anErrorStopsTheGenerationAndCopiesNothing()
    {
        TestWindow t;
        t.clickMod(1);
        // the width that names are padded to must be a whole number
        t.window->project().store().setText("EdtAlingText", "wide");
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QCOMPARE(t.messages->errors.size(), 1);
        QVERIFY(t.messages->errors.first().contains(QStringLiteral("'wide'")));
        QVERIFY(t.messages->confirmations.isEmpty());
        QCOMPARE(clipboard(), QStringLiteral("before"));
        QVERIFY(!t.window->isMinimized());
    }

    // A field the script cannot use is marked while the user types, and the
    // text stays as typed; a generation then names the field and copies nothing.
    void aFieldThatIsNoWholeNumberIsMarkedAndRefused()
    {
        TestWindow t;
        t.clickMod(1);
        auto* hold = t.find<QLineEdit>("edt_hold");
        QVERIFY(hold);
        hold->selectAll();
        QTest::keyClicks(hold, QStringLiteral("4O"));
        QCOMPARE(t.window->project().store().text("edt_hold"), std::string("4O"));
        QVERIFY(hold->property("formProblem").toBool());
        QVERIFY2(hold->toolTip().contains(QStringLiteral("whole number")), qPrintable(hold->toolTip()));
        t.window->tabs()->setCurrentIndex(0);
        QVERIFY(!hold->isVisible());
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QCOMPARE(t.messages->errors.size(), 1);
        QVERIFY2(t.messages->errors.first().contains(QStringLiteral("\"Hold (ms)\" of Rapid Fire")),
                 qPrintable(t.messages->errors.first()));
        QCOMPARE(clipboard(), QStringLiteral("before"));
        // the window shows the field the message names
        QVERIFY(hold->isVisible());
        QCOMPARE(t.window->focusWidget(), hold);

        hold->selectAll();
        QTest::keyClicks(hold, QStringLiteral("40"));
        QVERIFY(!hold->property("formProblem").toBool());
        QVERIFY(hold->styleSheet().isEmpty());
    }
};

QTEST_MAIN(GenerateTest)
#include "GenerateTest.moc"
