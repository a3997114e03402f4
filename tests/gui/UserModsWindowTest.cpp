// The user mods' panels: their code texts on a page control of two tabs, and
// the option editor with its buttons.
#include "WindowFixture.h"

#include "CodeEditor.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

// Works the user mods' panels as a user would and reads the result from the widgets. The first
// test checks that the code editors sit on the right tabs. The second follows one option list
// through its life: switched on, filled, changed, written into the main block, saved, loaded into
// another mod, emptied and switched off. Its steps build on each other, so their order matters.
class UserModsWindowTest : public QObject {
    Q_OBJECT

    static QPushButton* button(const TestWindow& w, const QString& name)
    {
        auto* b = w.window->findChild<QPushButton*>(name);
        // Ends the run at once with the missing name, so callers can use the result without a null
        // check.
        if (!b)
            qFatal("no button %s", qPrintable(name));
        return b;
    }

private slots:
    void codeTextsSitOnTwoTabsOfTheirPanel()
    {
        TestWindow w;
        for (const char* panelName : {"User MOD 56", "MOD64 with 3 Variables", "AFK MOD"}) {
            auto* panel = w.find<QGroupBox>(panelName);
            QVERIFY2(panel, panelName);
            auto* pages = panel->findChild<QTabWidget*>();
            QVERIFY(pages);
            QCOMPARE(pages->count(), 2);
            QCOMPARE(pages->tabText(0), QStringLiteral("MAIN BLOCK CODE"));
            QCOMPARE(pages->tabText(1), QStringLiteral("VARIABLES && FUNCTIONS/ COMBOS"));  // shows one '&'
        }
        auto* pages = w.find<QGroupBox>("User MOD 56")->findChild<QTabWidget*>();
        // The search starts at the page and not at the panel, so an editor on the wrong tab is not
        // found.
        QVERIFY(pages->widget(0)->findChild<CodeEditor*>(QStringLiteral("smUserMOD1_Main")));
        QVERIFY(pages->widget(1)->findChild<CodeEditor*>(QStringLiteral("smUserMOD1_Funct")));
    }

    void optionEditorFollowsItsSwitchAndItsButtons()
    {
        TestWindow w;
        const Store& store = w.window->project().store();
        auto* editor = w.find<QWidget>("panOptionsM56");
        auto* field = w.find<QLineEdit>("edtOptM56");
        auto* list = w.find<QListWidget>("lb_OptionsM56");
        QVERIFY(editor && field && list);
        // isHidden tells whether the widget itself is hidden; isVisible would also depend on its
        // parents being shown.
        QVERIFY(editor->isHidden() && field->isHidden() && list->isHidden());
        w.clickSwitch(QStringLiteral("led_OptM56"));
        QVERIFY(!editor->isHidden() && !field->isHidden() && !list->isHidden());

        auto* modify = button(w, QStringLiteral("btnModifyM56"));
        // No option is picked yet, so there is nothing to modify.
        QVERIFY(!modify->isEnabled());
        button(w, QStringLiteral("btnAddOptM56"))->click();
        button(w, QStringLiteral("btnAddOptM56"))->click();
        // Equal names are allowed: the second click adds a second row and does not replace the
        // first.
        QCOMPARE(TestWindow::rows(list), QStringList({"Option 1", "Option 1"}));

        list->setCurrentRow(1);  // the user picks the second option
        QVERIFY(modify->isEnabled());
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Fast"));
        modify->click();
        // The change goes by the current row, not by the name: row 0 keeps "Option 1" although row
        // 1 had the same text.
        QCOMPARE(TestWindow::rows(list), QStringList({"Option 1", "Fast"}));

        button(w, QStringLiteral("btn_GenerateMainBlockM56"))->click();
        // The number in the heading is the row counted from zero, so "Fast" in row 1 gets 1. The
        // heading is the sixth line of the generated code.
        QCOMPARE(qobject_cast<CodeEditor*>(w.find<QWidget>("smUserMOD1_Main"))->lines().at(5),
                 QStringLiteral("// ================= OPTION : 1 Fast ==============="));

        // Save the list, then load it into mod 57.
        QTemporaryDir dir;
        // The path stays in place for the load that follows, so mod 57 reads the very file mod 56
        // wrote.
        w.files->next = dir.filePath(QStringLiteral("options.kesto"));
        button(w, QStringLiteral("btnSave56"))->click();
        button(w, QStringLiteral("btnLoad57"))->click();
        QCOMPARE(TestWindow::rows(w.find<QListWidget>("lb_OptionsM57")), QStringList({"Option 1", "Fast"}));

        // "D" empties the list and leaves "Modify Current" on; with nothing to
        // modify it is refused.
        button(w, QStringLiteral("btnDelAllOpt56"))->click();
        QCOMPARE(list->count(), 0);
        QVERIFY(modify->isEnabled());
        modify->click();
        QCOMPARE(w.messages->errors.size(), 1);
        QVERIFY(store.items("lb_OptionsM56").empty());

        // A second click turns the switch off and hides the option editor again.
        w.clickSwitch(QStringLiteral("led_OptM56"));
        QVERIFY(editor->isHidden() && list->isHidden());
    }
};

QTEST_MAIN(UserModsWindowTest)
#include "UserModsWindowTest.moc"
