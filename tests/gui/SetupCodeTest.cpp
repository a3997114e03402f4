// "Copy setup code" and "Paste setup code": a setup goes from one window to
// another through the clipboard; a damaged or foreign code changes nothing.
#include "WindowFixture.h"
#include "generator/Generator.h"
#include "share/SetupCode.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

// Drives whole windows with mouse clicks and keys and carries setup codes from one to the other
// over the application's clipboard. makeSetup brings the first window into a state that differs
// from a fresh one, its code is put on the clipboard, and a second window is asked to paste it.
// The fixture's setupCodes object keeps the pasted text and what was read from it, and its answer
// decides whether the code is taken. Where nothing may change, setupCodeOf is compared before and
// after. The last test runs SetupCodeDialog itself, with a plain widget as its parent.
class SetupCodeTest : public QObject {
    Q_OBJECT

    static void press(TestWindow& t, const char* button)
    {
        auto* b = t.find<QPushButton>(button);
        // The button's name doubles as the failure message, so a button that is not found is
        // reported by name.
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void type(TestWindow& t, const char* field, const QString& text)
    {
        auto* edit = t.find<QLineEdit>(field);
        edit->setFocus();
        // With the old text selected, the typed keys replace it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Tab moves the focus on, so the line edit reports that editing has finished, as when a
        // user leaves it.
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    static std::string script(TestWindow& t) { return joinLines(generateScript(t.window->project().store())); }

    // A window with two MODs, a renamed one, a typed value and a console.
    static void makeSetup(TestWindow& t)
    {
        t.clickMod(1);
        t.clickMod(20);
        type(t, "edtMOD_1", QStringLiteral("Pew"));
        type(t, "edt_hold", QStringLiteral("55"));
        // No click does this one: the index goes into the store first, and the project is then
        // told by name that it was chosen.
        t.window->project().store().setIndex("LMDRadioGroup1", 1);
        t.window->project().indexChosen("LMDRadioGroup1");
    }

private slots:
    // Qt Test calls init before each test function. The fixed time keeps whatever honours this
    // variable from differing between two windows made moments apart.
    void init() { qputenv("SOURCE_DATE_EPOCH", "1700000000"); }

    void aCopiedSetupPastedInAnotherWindowGivesTheSameScript()
    {
        TestWindow from;
        makeSetup(from);
        press(from, "btnCopySetupCode");
        QVERIFY(clipboard().startsWith(QStringLiteral("BRK")));
        QCOMPARE(clipboard(), QString::fromStdString(setupCodeOf(from.window->project())));
        QVERIFY(from.window->statusBar()->currentMessage().contains(QStringLiteral("on the clipboard")));

        TestWindow to;
        press(to, "btnPasteSetupCode");
        QCOMPARE(to.setupCodes->pasted, clipboard());
        QVERIFY(to.setupCodes->reading.applicable);
        // The receiving window was never given the name "Pew", so the description must take it
        // from the code, before anything is applied.
        QVERIFY2(to.setupCodes->reading.text.contains(QStringLiteral("selects 2 MODs: Pew, ")),
                 qPrintable(to.setupCodes->reading.text));
        QVERIFY(to.messages->errors.isEmpty());
        QVERIFY(to.window->statusBar()->currentMessage().startsWith(QStringLiteral("Setup code applied.")));
        QVERIFY(to.modLit(1) && to.modLit(20));
        QCOMPARE(to.find<QLineEdit>("edtMOD_1")->text(), QStringLiteral("Pew"));
        // The typed value and the chosen index have no check of their own here; the comparison of
        // the two whole scripts stands in for them.
        QCOMPARE(script(to), script(from));
    }

    void aDeclinedCodeChangesNothing()
    {
        TestWindow from;
        makeSetup(from);
        press(from, "btnCopySetupCode");
        TestWindow to;
        const std::string before = setupCodeOf(to.window->project());
        // A null answer plays the user who closes the dialog without applying.
        to.setupCodes->answer = QString();
        press(to, "btnPasteSetupCode");
        // The code itself was good, so it is the answer alone that leaves the window as it was.
        QVERIFY(to.setupCodes->reading.applicable);
        QCOMPARE(setupCodeOf(to.window->project()), before);
        QVERIFY(!to.modLit(1));
        QVERIFY(to.messages->errors.isEmpty());
    }

    // Qt Test runs this first and then calls the test of the same name once for each row; the
    // column names must match those in QFETCH.
    void aDamagedOrForeignCodeIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("change");  // what becomes of a good code
        QTest::addColumn<QString>("told");    // the start of the refusal
        QTest::newRow("a letter changed") << QStringLiteral("damage") << QStringLiteral("The setup code is damaged");
        QTest::newRow("cut short") << QStringLiteral("cut") << QStringLiteral("The setup code is damaged");
        QTest::newRow("foreign text") << QStringLiteral("foreign") << QStringLiteral("This is not a Brackwell setup code");
    }
    void aDamagedOrForeignCodeIsRefusedAndChangesNothing()
    {
        QFETCH(QString, change);
        QFETCH(QString, told);
        TestWindow from;
        makeSetup(from);
        QString code = QString::fromStdString(setupCodeOf(from.window->project()));
        // The middle character becomes 'A', or 'B' if it was 'A' already, so the code differs in
        // every run. The cut takes six characters off the end: 100 would become 94.
        if (change == "damage")
            code[code.size() / 2] = code[code.size() / 2] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        else if (change == "cut")
            code.chop(6);
        else
            code = QStringLiteral("my rapid fire setup, trust me");
        // Set directly, since the copy button would put an undamaged code there.
        QApplication::clipboard()->setText(code);

        TestWindow to;
        const std::string before = setupCodeOf(to.window->project());
        press(to, "btnPasteSetupCode");  // the test's answer insists on the code
        QVERIFY(!to.setupCodes->reading.applicable);
        QVERIFY2(to.setupCodes->reading.text.startsWith(told), qPrintable(to.setupCodes->reading.text));
        // The refusal reaches the user as exactly one error, in the same words the dialog was
        // given.
        QCOMPARE(to.messages->errors, QStringList{to.setupCodes->reading.text});
        QCOMPARE(setupCodeOf(to.window->project()), before);
        QVERIFY(!to.modLit(1));
    }

    // The dialog tells what the text in its field does as it changes, and
    // offers "Apply" only for a code that can be applied.
    void theDialogOffersApplyOnlyForACodeItCanApply()
    {
        QWidget parent;
        SetupCodeDialog dialog(&parent);
        const QString good = QStringLiteral("BRK-good");
        QStringList shown;
        // Starts as true so that the check at the end fails if the timer's function never gets to
        // read the button.
        bool enabledForDamaged = true;
        // ask returns only once the dialog is closed, so the steps inside it are queued beforehand
        // and run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = parent.findChild<QDialog*>(QStringLiteral("SetupCodeDialog"));
            QVERIFY(d);
            auto* field = d->findChild<QPlainTextEdit*>(QStringLiteral("SetupCodeField"));
            auto* told = d->findChild<QLabel*>(QStringLiteral("SetupCodeChange"));
            auto* apply = d->findChild<QPushButton*>(QStringLiteral("SetupCodeApply"));
            // Read before the field is touched: this is the text for the code that ask was opened
            // with.
            shown << told->text();
            enabledForDamaged = apply->isEnabled();
            field->setPlainText(good);
            shown << told->text();
            QVERIFY(apply->isEnabled());
            QTest::mouseClick(apply, Qt::LeftButton);
        });
        // Stands in for the real reading of a code: "BRK-good" can be applied, any other text
        // counts as damaged.
        const QString chosen = dialog.ask(QStringLiteral("BRK-damaged"), [&](const QString& text) {
            return text == good ? SetupCodeReading{true, QStringLiteral("changes 3 settings")}
                                : SetupCodeReading{false, QStringLiteral("damaged")};
        });
        QCOMPARE(shown, QStringList({"damaged", "changes 3 settings"}));
        QVERIFY(!enabledForDamaged);
        QCOMPARE(chosen, good);
    }
};

QTEST_MAIN(SetupCodeTest)
#include "SetupCodeTest.moc"
