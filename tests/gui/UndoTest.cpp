// Undo and redo in the window: a typed, a clicked and a loaded change, with
// the keys and with the Edit menu, and the code editor's own undo.
#include "CodeEditor.h"
#include "UndoMenu.h"
#include "WindowFixture.h"
#include "description/SettingLabels.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

// Checks undo and redo from the outside: a test changes a setting by typing, clicking or loading,
// goes back and forward with keys or Edit menu actions, and compares the widgets with the
// project's store. The text of the undo and redo actions tells which step comes next, and whether
// they are enabled tells if there is one. Typing is gathered while a field or code editor is in
// use and counts as one step, so several tests move to another setting before they look.
QAction* action(TestWindow& t, const char* name) { return t.window->findChild<QAction*>(QString::fromLatin1(name)); }

// Splits a combination such as Ctrl+Z into the key and the modifiers that keyClick takes
// separately.
void press(QWidget* w, QKeyCombination keys) { QTest::keyClick(w, keys.key(), keys.keyboardModifiers()); }

// Builds the expected menu text from the setting's own title, so the tests do not repeat titles
// that are defined elsewhere.
QString stepText(const char* verb, const Setting& s)
{
    return QString::fromLatin1(verb) + QStringLiteral(" change of ") + QString::fromStdString(settingTitle(s.def()));
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void aTypedFieldIsUndoneWholeOnceLeft()
    {
        TestWindow t;
        Store& store = t.window->project().store();
        QAction* undo = action(t, "actionUndo");
        QAction* redo = action(t, "actionRedo");
        QVERIFY(undo && redo);
        // A fresh window has no step in either direction; making it must not leave one behind.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        t.window->goToSetting("edtMOD_1");
        auto* name = t.find<QLineEdit>("edtMOD_1");
        const QString before = name->text();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Rapid"));
        t.window->goToSetting("edtMOD_2");  // the field is left
        QCOMPARE(undo->text(), stepText("Undo", store.at("edtMOD_1")));

        // Ctrl+Z in another field takes back the whole of the first one's typing
        auto* other = t.find<QLineEdit>("edtMOD_2");
        press(other, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(name->text(), before);
        QCOMPARE(QString::fromStdString(store.text("edtMOD_1")), before);
        // "Rapid" took five key presses. Were each a step of its own, four would be left here and
        // undo would still be on.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), stepText("Redo", store.at("edtMOD_1")));
        // Redo answers to two shortcuts: Ctrl+Shift+Z here and Ctrl+Y further down.
        press(other, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(name->text(), QStringLiteral("Rapid"));

        // typing and Ctrl+Z in the same field: the field's own undo does not answer
        QTest::keyClicks(other, QStringLiteral("xy"));
        press(other, Qt::CTRL | Qt::Key_Z);
        // Both letters are gone after one Ctrl+Z although the field was never left, and the store
        // is back at the setting's default text.
        QCOMPARE(QString::fromStdString(store.text("edtMOD_2")), QString::fromStdString(store.at("edtMOD_2").def().text));
        QCOMPARE(redo->text(), stepText("Redo", store.at("edtMOD_2")));
        press(other, Qt::CTRL | Qt::Key_Y);
        // Nothing was selected before typing, so "xy" stands after the default text.
        QCOMPARE(other->text(), QString::fromStdString(store.at("edtMOD_2").def().text) + QStringLiteral("xy"));
    }

    void aClickIsUndoneWithTheMenuAndItsListFollows()
    {
        TestWindow t;
        Store& store = t.window->project().store();
        t.clickMod(1);
        QVERIFY(t.modLit(1));
        QCOMPARE(store.items("LB_Mods"), std::vector<std::string>{"1"});
        QAction* undo = action(t, "actionUndo");
        QCOMPARE(undo->text(), stepText("Undo", store.at("ledRCode_1")));
        undo->trigger();
        // One step covers both effects of the click: the light goes out and the entry leaves the
        // list.
        QVERIFY(!t.modLit(1));
        QVERIFY(store.items("LB_Mods").empty());
        // The store was checked above; this checks that the list on the screen follows it.
        QCOMPARE(t.find<QListWidget>("LB_SelectMod")->count(), 0);
        action(t, "actionRedo")->trigger();
        QVERIFY(t.modLit(1));
        QCOMPARE(t.find<QListWidget>("LB_SelectMod")->count(), 1);
    }

    void aLoadedFileIsOneStepNamedByItsButton()
    {
        TestWindow t;
        Store& store = t.window->project().store();
        QTemporaryDir dir;
        t.clickMod(3);
        t.clickMod(5);
        // Save and Load below both use this path, as it is not set again between them.
        t.files->next = dir.filePath(QStringLiteral("set"));
        t.find<QPushButton>("LMDSpeedButton21")->click();  // Save MODs
        // Clicking 3 and 5 a second time turns them off, so just 1 is selected when the file with
        // 3 and 5 is loaded. The two selections share no entry, which makes a partial undo show.
        t.clickMod(3);
        t.clickMod(5);
        t.clickMod(1);
        const std::vector<std::string> mine = store.items("LB_Mods");

        t.find<QPushButton>("LMDSpeedButton22")->click();  // Load MODs
        QCOMPARE(store.items("LB_Mods"), (std::vector<std::string>{"3", "5"}));
        QCOMPARE(action(t, "actionUndo")->text(), QStringLiteral("Undo Load MODs"));
        // The key goes to the window itself, so undo does not depend on a field having the focus.
        press(t.window.get(), Qt::CTRL | Qt::Key_Z);
        QCOMPARE(store.items("LB_Mods"), mine);
        QVERIFY(t.modLit(1));
        QVERIFY(!t.modLit(3));
        press(t.window.get(), Qt::CTRL | Qt::Key_Y);
        QCOMPARE(store.items("LB_Mods"), (std::vector<std::string>{"3", "5"}));
        QVERIFY(!t.modLit(1));

        // a button that changes many names is one step too
        store.setText("edtMOD_1", "x");
        store.setText("edtMOD_2", "y");
        t.find<QPushButton>("LMDSpeedButton18")->click();  // Restore Default MOD Names
        QCOMPARE(action(t, "actionUndo")->text(), QStringLiteral("Undo Restore Default MOD Names"));
        // A single undo must bring back both names, "x" and "y".
        action(t, "actionUndo")->trigger();
        QCOMPARE(store.text("edtMOD_1"), "x");
        QCOMPARE(store.text("edtMOD_2"), "y");
    }

    void aCodeEditorKeepsItsOwnUndoAndIsOneStepWhenLeft()
    {
        TestWindow t;
        Store& store = t.window->project().store();
        t.window->goToSetting("smUserMOD1_Main");
        auto* editor = t.find<CodeEditor>("smUserMOD1_Main");
        QVERIFY(editor);
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("ab"));
        // The store follows the editor while it is being typed in, before it is left.
        QCOMPARE(store.lines("smUserMOD1_Main").front(), "ab");
        press(editor, Qt::CTRL | Qt::Key_Z);  // the editor's own undo
        // Leaves open how much the editor takes back at once: the text may be empty or merely no
        // longer "ab".
        QVERIFY(store.lines("smUserMOD1_Main").empty() || store.lines("smUserMOD1_Main").front() != "ab");
        QTest::keyClicks(editor, QStringLiteral("cd"));
        t.window->goToSetting("edtMOD_1");  // left: its typing is one step of the store
        press(t.find<QLineEdit>("edtMOD_1"), Qt::CTRL | Qt::Key_Z);
        // The whole visit counts as one step: "ab", the editor's own undo and "cd" go together,
        // back to the empty text from before.
        QVERIFY(store.lines("smUserMOD1_Main").empty());
        // Nothing is left to undo, so the editor's inner steps did not reach the store's history.
        QVERIFY(!action(t, "actionUndo")->isEnabled());
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
