// The selected-mods list as the user works it: mod switches, the list's
// pop-up menu, and the name-length rule of the mods' display names.
#include "LeftPanel.h"
#include "WindowFixture.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRadioButton>

using namespace brackwell::gui;
using namespace brackwell::gui::test;

class ModsListTest : public QObject {
    Q_OBJECT

    QListWidget* rowsOf(TestWindow& t) { return t.find<QListWidget>("LB_SelectMod"); }
    QListWidget* numbersOf(TestWindow& t) { return t.find<QListWidget>("LB_SelModNumb"); }

    // The row must exist, since its item is used unchecked. A failed QVERIFY in here leaves only
    // this helper, and the calling test runs on.
    void menu(TestWindow& t, int row, const char* item)
    {
        QListWidget* list = rowsOf(t);
        // The signal of a scrolling view carries viewport coordinates, the same ones
        // visualItemRect gives, so the centre needs no mapping.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        emit list->customContextMenuRequested(at);
        QMenu* menu = t.window->leftPanel().modsMenu();
        QVERIFY(menu->isVisible());
        menu->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        // Triggering an action from code does not close its menu, so it is hidden by hand before
        // the next call.
        menu->hide();
    }

private slots:
    void switchesFillTheListInClickOrder()
    {
        TestWindow t;
        t.window->leftPanel().toggleModsPanel();
        t.clickMod(1);
        t.clickMod(8);
        t.clickMod(11);
        QCOMPARE(TestWindow::rows(rowsOf(t)),
                 QStringList({"Rapid Fire_/_   3b", "Antirecoil_/_   5", "Polar AA_/_   6a"}));
        QCOMPARE(TestWindow::rows(numbersOf(t)), QStringList({"1", "2", "3"}));

        // an exclusion switches the other mod off and takes it out of the list
        t.clickMod(4);
        t.clickMod(31);
        QVERIFY(!t.modLit(4));
        QVERIFY(t.modLit(31));
        QCOMPARE(TestWindow::rows(rowsOf(t)).last(), QStringLiteral("Strafe Shot_/_   3a"));
        // Codes 1, 8, 11 and 31: the click on 4 added a row, and the click on 31 took it out
        // again.
        QCOMPARE(rowsOf(t)->count(), 4);

        t.clickMod(8);  // off again
        QCOMPARE(TestWindow::rows(rowsOf(t)),
                 QStringList({"Rapid Fire_/_   3b", "Polar AA_/_   6a", "Strafe Shot_/_   3a"}));
        // The numbers close up after a removal from the middle: three rows count 1 to 3, with no
        // gap where the second was.
        QCOMPARE(TestWindow::rows(numbersOf(t)), QStringList({"1", "2", "3"}));
    }

    void popUpMenuActsOnTheClickedRow()
    {
        TestWindow t;
        t.window->leftPanel().toggleModsPanel();
        for (int code : {1, 8, 11})
            t.clickMod(code);

        // From 1, 8, 11 the first move gives 1, 11, 8 and the second 11, 1, 8.
        menu(t, 2, "Move Up");
        menu(t, 1, "Move Up");  // the row the mod moved to
        QCOMPARE(t.window->project().store().items("LB_Mods"), (std::vector<std::string>{"11", "1", "8"}));
        QCOMPARE(rowsOf(t)->currentRow(), 0);
        QCOMPARE(TestWindow::rows(rowsOf(t)).first(), QStringLiteral("Polar AA_/_   6a"));

        menu(t, 0, "Move Up");  // the first row stays
        menu(t, 2, "Move Down");  // so does the last
        QCOMPARE(t.window->project().store().items("LB_Mods"), (std::vector<std::string>{"11", "1", "8"}));

        // Row 1 now holds code 1. Removing it from the menu must also switch off its light, as a
        // click on the switch would.
        menu(t, 1, "Remove MOD");
        QCOMPARE(t.window->project().store().items("LB_Mods"), (std::vector<std::string>{"11", "8"}));
        QVERIFY(!t.modLit(1));
        QCOMPARE(TestWindow::rows(numbersOf(t)), QStringList({"1", "2"}));
    }

    void removeWithoutAClickedRowChangesNothing()
    {
        TestWindow t;
        t.window->leftPanel().toggleModsPanel();
        t.clickMod(1);
        // The action is triggered without a menu request before it, so no row has been named for
        // it to act on.
        t.window->leftPanel().modsMenu()->findChild<QAction*>(QStringLiteral("Remove MOD"))->trigger();
        QCOMPARE(rowsOf(t)->count(), 1);
    }

    void modSetsSaveAndLoadThroughTheirButtons()
    {
        QTemporaryDir dir;
        TestWindow t;
        t.window->leftPanel().toggleModsPanel();
        // 8 goes in before 1, so a load that sorted by code instead of keeping the saved order
        // would show.
        t.clickMod(8);
        t.clickMod(1);
        t.files->next = dir.filePath(QStringLiteral("set"));
        t.find<QPushButton>("LMDSpeedButton21")->click();
        // A second click switches each mod off; the list must be empty for the load below to prove
        // anything.
        t.clickMod(8);
        t.clickMod(1);
        QCOMPARE(rowsOf(t)->count(), 0);

        t.files->next.clear();  // a cancelled dialog changes nothing
        t.find<QPushButton>("LMDSpeedButton22")->click();
        QCOMPARE(rowsOf(t)->count(), 0);

        t.files->next = dir.filePath(QStringLiteral("set"));
        t.find<QPushButton>("LMDSpeedButton22")->click();
        QCOMPARE(TestWindow::rows(rowsOf(t)), QStringList({"Antirecoil_/_   5", "Rapid Fire_/_   3b"}));
        QVERIFY(t.modLit(8) && t.modLit(1));

        // The folder does not exist, so the load fails; the two rows loaded before must survive
        // it.
        t.files->next = dir.filePath(QStringLiteral("missing/set"));
        t.find<QPushButton>("LMDSpeedButton22")->click();
        QCOMPARE(t.messages->errors.size(), 1);  // the file error is shown
        QCOMPARE(rowsOf(t)->count(), 2);
    }

    void aLongDisplayNameIsCutWithOneWarning()
    {
        TestWindow t;
        auto* name = t.find<QLineEdit>("edtMOD_1");
        name->setFocus();
        // The typed letters have to land at the end of the name, wherever setting the focus left
        // the cursor.
        name->setCursorPosition(name->text().size());
        QTest::keyClicks(name, QStringLiteral("XY"));
        // "Rapid Fire" has 10 characters: X makes the 11 allowed, Y would be the twelfth and is
        // dropped with the single warning.
        QCOMPARE(name->text(), QStringLiteral("Rapid FireX"));
        QCOMPARE(t.messages->warnings, QStringList({"The text have more than 11 characters !"}));
        QVERIFY(t.window->windowTitle().contains(QStringLiteral("[ MOD : Rapid FireX : 11 chars ]")));

        // the list shows the new name
        t.clickMod(1);
        QCOMPARE(TestWindow::rows(rowsOf(t)), QStringList({"Rapid FireX_/_   3b"}));
    }

    void consoleChoiceRefillsEveryButtonChoice()
    {
        TestWindow t;
        auto* console = t.find<QGroupBox>("LMDRadioGroup1");
        auto* fire = t.find<QComboBox>("LMDListComboBox1");
        auto* ry = t.find<QComboBox>("LMDListComboBox16");
        auto radio = [&](const char* caption) {
            for (auto* r : console->findChildren<QRadioButton*>())
                if (r->text() == QLatin1String(caption))
                    return r;
            // The cast gives both returns the same type, which the lambda's deduced return type
            // requires.
            return static_cast<QRadioButton*>(nullptr);
        };
        auto click = [&](const char* caption) {
            QRadioButton* r = radio(caption);
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));  // on the indicator
        };
        click("XB1");
        QCOMPARE(fire->currentText(), QStringLiteral("XB1_RT"));
        QCOMPARE(fire->count(), 21);
        click("SWITCH");
        QCOMPARE(ry->currentText(), QStringLiteral("SWI_RY"));
        // a menu button choice follows the console as well
        QCOMPARE(t.find<QComboBox>("LMDListComboBox24")->itemText(0), QStringLiteral("SWI_HOME"));
        click("PS4");
        QCOMPARE(fire->currentText(), QStringLiteral("PS4_R2"));
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ModsListTest)
#include "ModsListTest.moc"
