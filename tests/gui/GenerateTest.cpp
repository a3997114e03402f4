// The two generate buttons: the script goes to the clipboard, the user is
// told and the window is minimised; a refused or failed generation copies nothing.
#include "CodeEditor.h"
#include "WindowFixture.h"
#include "generator/Generator.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

class GenerateTest : public QObject {
    Q_OBJECT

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

    // A script the check refuses is not copied unless the user says so; each
    // finding names the text and line the user typed it in, and "Go to" opens
    // that text at the line.
    void aScriptTheCheckRefusesIsCopiedOnlyOnPurpose()
    {
        TestWindow t;
        t.clickMod(56);
        Store& store = t.window->project().store();
        store.setItems("smUserMOD1_Main", {"set_val(PS4_R2, 0);", "nobody_declared_me = 1;"});
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QCOMPARE(t.findings->asked,
                 std::vector<std::string>{"User MOD 56, main code, line 2: 'nobody_declared_me' is not declared"});
        QCOMPARE(clipboard(), QStringLiteral("before"));
        QVERIFY(t.messages->confirmations.isEmpty());
        QVERIFY(!t.window->isMinimized());

        t.findings->answer = {FindingsAnswer::GoTo, 0};
        t.window->tabs()->setCurrentIndex(0);
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        auto* editor = t.find<CodeEditor>("smUserMOD1_Main");
        QVERIFY(editor->isVisible());
        QCOMPARE(t.window->focusWidget(), editor);
        int line = 0, index = 0;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 1);
        QCOMPARE(clipboard(), QStringLiteral("before"));

        t.findings->answer = {FindingsAnswer::CopyAnyway, -1};
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QVERIFY(clipboard().contains(QStringLiteral("nobody_declared_me = 1;")));
        QCOMPARE(t.messages->confirmations.size(), 1);
        QVERIFY(t.window->isMinimized());
    }

    // The real dialog: the findings in a list; a finding without a control
    // cannot be gone to; the buttons answer.
    void theFindingsDialogAnswers()
    {
        std::vector<Finding> findings(2);
        findings[0].place = "Script, line 9";
        findings[0].message = "'x' is not declared";
        findings[1].place = "User MOD 56, main code, line 2";
        findings[1].message = "'y' is not declared";
        findings[1].setting = "smUserMOD1_Main";
        findings[1].line = 2;
        const auto answer = [&findings](const std::function<void(QDialog*)>& act) {
            QTimer::singleShot(0, [act] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                act(dialog);
            });
            QWidget parent;
            return FindingsDialog(&parent).ask(findings);
        };
        const auto button = [](QDialog* d, const QString& text) {
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->text().remove(QLatin1Char('&')) == text)
                    return b;
            return static_cast<QPushButton*>(nullptr);
        };
        FindingsAnswer a = answer([&](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("findings"));
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->item(1)->text(), QStringLiteral("User MOD 56, main code, line 2: 'y' is not declared"));
            QVERIFY(!button(d, QStringLiteral("Go to"))->isEnabled());  // the first has no control
            list->setCurrentRow(1);
            QTest::mouseClick(button(d, QStringLiteral("Go to")), Qt::LeftButton);
        });
        QCOMPARE(a.action, FindingsAnswer::GoTo);
        QCOMPARE(a.finding, 1);
        a = answer([&](QDialog* d) { QTest::mouseClick(button(d, QStringLiteral("Copy anyway")), Qt::LeftButton); });
        QCOMPARE(a.action, FindingsAnswer::CopyAnyway);
        a = answer([](QDialog* d) { d->reject(); });
        QCOMPARE(a.action, FindingsAnswer::Close);
    }

    // A refusal at a line of the user's code opens the code at that line.
    void aRefusalAtALineOpensTheCodeThere()
    {
        TestWindow t;
        t.clickMod(56);
        t.clickMod(81);
        t.window->project().store().setItems("smUserMOD1_Main", {"", "", "set_val(FIRE_BTN, 0);"});
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QCOMPARE(t.messages->errors.size(), 1);
        QVERIFY2(t.messages->errors.first().contains(QStringLiteral("Write BTN_FIRE there")),
                 qPrintable(t.messages->errors.first()));
        auto* editor = t.find<CodeEditor>("smUserMOD1_Main");
        int line = 0, index = 0;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        QCOMPARE(clipboard(), QStringLiteral("before"));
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
