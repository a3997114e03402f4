// The window's own arrangement and handlers: tabs, the left strip and its
// pictures, the hidden "Tick All" panel, links, and the splash screen.
#include "CodeEditor.h"
#include "LeftPanel.h"
#include "Pictures.h"
#include "SplashScreen.h"
#include "Version.h"
#include "WindowFixture.h"
#include "description/Description.h"
#include "description/SettingLabels.h"
#include "front/FrontParts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

// Drives a whole MainWindow, set up by TestWindow with recorded messages and prepared dialogs, and
// compares what its widgets show with the description, the project's store and the links it was
// given. The tests typically find a widget by its object name, act on it with a click, keys or the
// wheel, and then read the widget, the store or both. Each test builds its own window, so none
// relies on what another did in it; the splash test needs only a SplashScreen. TestWindow makes
// the controls of all pages at once, which is why widgets can be found on pages that were not
// opened.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void tabsFollowTheDescriptionAndTheFirstIsActive()
    {
        TestWindow t;
        QTabWidget* tabs = t.window->tabs();
        // The settings' tabs, then the preview of the script.
        QCOMPARE(tabs->count(), static_cast<int>(windowTabs().size()) + 1);
        // Stops one short of the last tab: the preview has no entry in windowTabs(), and indexing
        // with its position would run past the end.
        for (int i = 0; i + 1 < tabs->count(); ++i)
            QCOMPARE(tabs->tabText(i), QString::fromStdString(windowTabs()[static_cast<size_t>(i)].caption));
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Preview"));
        QCOMPARE(tabs->currentIndex(), 0);

        // the buttons "1" to "10" of the MODS panel show the tab at their position
        QTest::mouseClick(t.window->findChild<QPushButton*>(QStringLiteral("btnTab10")), Qt::LeftButton);
        // The buttons count from 1 and the tabs from 0, so button 10 leads to index 9.
        QCOMPARE(tabs->currentIndex(), 9);
    }

    void everyShownSettingHasItsControlWithItsHintAndName()
    {
        TestWindow t;
        for (const SettingDef& def : settingsDescription()) {
            QWidget* control = t.window->controls().control(def.name);
            // Holds in both directions: a shown setting must have a control, and a hidden one must
            // yield null, which is why the checks after this one test the pointer first.
            QCOMPARE(control != nullptr, !def.hidden);
            if (control && !def.hint.empty())
                QCOMPARE(control->statusTip(), QString::fromStdString(def.hint));
            // screen readers and tests know each control by its caption and
            // panel; a caption reads as its own text
            if (control && def.kind != Kind::Caption)
                QCOMPARE(control->accessibleName(), QString::fromStdString(settingTitle(def)));
        }
        // One name written out in full pins the form "caption, panel". The loop above compares
        // with settingTitle and would follow a change made there.
        QCOMPARE(t.window->controls().control("edt_hold")->accessibleName(), QStringLiteral("Hold (ms), Rapid Fire"));
        // the mod switches carry the hint that the status bar shows
        auto* led = t.window->findChild<LedSwitch*>(QStringLiteral("ledRCode_1"));
        QCOMPARE(led->statusTip(),
                 QStringLiteral("Click to turn it ON to include the MOD to the final Vantic script."));
    }

    void clickingTheSteadyAimCaptionFlipsItsSwitchOnly()
    {
        TestWindow t;
        Store& store = t.window->project().store();
        auto* caption = qobject_cast<QLabel*>(t.window->controls().control("Label21"));
        QVERIFY(caption);
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(store.on("ledRCode_20"));
        QVERIFY(store.items("LB_Mods").empty());  // a label click runs no click behaviour
        // A second click tells flipping from merely switching on.
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(!store.on("ledRCode_20"));
    }

    // Calls the tick methods directly instead of waiting seconds for the timers. No events are
    // processed between the calls, so a running timer cannot slip in a step of its own.
    void theCreditsPictureAlternatesAndTheLeftPictureTurns()
    {
        TestWindow t;
        LeftPanel& left = t.window->leftPanel();
        QCOMPARE(left.creditsTimer()->interval(), 5000);
        QCOMPARE(left.turningTimer()->interval(), 1000);
        QVERIFY(left.creditsTimer()->isActive() && left.turningTimer()->isActive());

        QCOMPARE(left.creditsPicture(), 15);
        QList<int> credits;
        for (int i = 0; i < 3; ++i) {
            left.creditsTick();
            credits << left.creditsPicture();
        }
        // The picture starts at 15 and each tick swaps it with 14, so three ticks give 14, 15, 14.
        QCOMPARE(credits, QList<int>({14, 15, 14}));

        QList<int> turning;
        for (int i = 0; i < 15; ++i) {
            left.turningTick();
            turning << left.turningPicture();
        }
        // Seven pictures, 0 to 6, then round again: 15 ticks make two full rounds and the first
        // step of a third.
        QCOMPARE(turning, QList<int>({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0}));
    }

    // One pixmap per picture, one icon per colour and one model per list of
    // items, however many widgets show them; a list that changes leaves the
    // others as they are.
    void picturesSwatchesAndItemListsAreSharedByTheWidgets()
    {
        TestWindow t;
        const QPixmap shown = t.find<QLabel>("LMDLImage5")->pixmap();
        // Copies of a QPixmap keep its cacheKey, while a picture loaded anew gets another one.
        // Equal keys therefore prove sharing, which comparing the pixels would not.
        QCOMPARE(shown.cacheKey(), pictureAt(t.window->leftPanel().turningPicture()).cacheKey());
        QCOMPARE(pictureAt(picture::kSplash).cacheKey(), pictureAt(picture::kSplash).cacheKey());

        auto* first = qobject_cast<QComboBox*>(t.window->controls().control("ProfileColor1"));
        auto* second = qobject_cast<QComboBox*>(t.window->controls().control("ProfileColor2"));
        QVERIFY(first && second && first->count() > 1 && first->count() == second->count());
        for (int i = 0; i < first->count(); ++i)
            QCOMPARE(first->itemIcon(i).cacheKey(), second->itemIcon(i).cacheKey());

        auto* fire = qobject_cast<QComboBox*>(t.window->controls().control("LMDListComboBox1"));
        auto* aim = qobject_cast<QComboBox*>(t.window->controls().control("LMDListComboBox2"));
        QVERIFY(fire && aim && fire->count() > 1);
        QCOMPARE(fire->model(), aim->model());
        // Kept for the end of the test: splitting the shared model must not disturb the choice in
        // the box whose list stays the same.
        const int chosen = aim->currentIndex();
        Store& store = t.window->project().store();
        std::vector<std::string> items = store.items("LMDListComboBox1");
        items.push_back("EXTRA");
        // The first box has to get a model of its own here; adding to the shared one would put
        // EXTRA into the second box too.
        store.setItems("LMDListComboBox1", items);
        QCOMPARE(fire->count(), static_cast<int>(items.size()));
        QCOMPARE(fire->itemText(fire->count() - 1), QStringLiteral("EXTRA"));
        QVERIFY(fire->model() != aim->model());
        // items already includes EXTRA, so one less is the count both boxes had before.
        QCOMPARE(aim->count(), static_cast<int>(items.size()) - 1);
        QCOMPARE(aim->currentIndex(), chosen);
    }

    // Asks isHidden and not isVisible: it tells of the widget's own state, whereas isVisible is
    // also false when a parent, such as a page behind another tab, is not shown.
    void panelsThatShowAndHide()
    {
        TestWindow t;
        LeftPanel& left = t.window->leftPanel();
        QVERIFY(left.modsPanel()->isHidden());
        QTest::mouseClick(t.find<QPushButton>("LMDSpeedButton4"), Qt::LeftButton);
        QVERIFY(!left.modsPanel()->isHidden());
        QTest::mouseClick(t.find<QPushButton>("LMDSpeedButton4"), Qt::LeftButton);
        QVERIFY(left.modsPanel()->isHidden());

        t.window->tabs()->setCurrentIndex(1);
        QWidget* tickAll = t.find<QWidget>("PanelTickAll");
        QWidget* instructions = t.find<QWidget>("Panel29");
        QVERIFY(tickAll && tickAll->isHidden());
        QTest::mouseDClick(instructions, Qt::LeftButton);
        QVERIFY(!tickAll->isHidden());
        QTest::mouseDClick(instructions, Qt::LeftButton);
        QVERIFY(tickAll->isHidden());

        // The calibration's help text starts hidden; HELP shows and hides it.
        QWidget* help = t.find<QWidget>("symemoJ_Calibrate");
        auto* helpButton = t.find<QPushButton>("btnHelpCalibrate");
        QVERIFY(help && helpButton);
        QVERIFY(help->isHidden());
        helpButton->click();
        QVERIFY(!help->isHidden());
        helpButton->click();
        QVERIFY(help->isHidden());
    }

    // Follows one selected word through the pop-up: the FIRE item writes it into the symbol's
    // field, the main block item adds it to the store's lines, and Reset clears the block but
    // leaves the field alone.
    void theScriptEditorsPopUpSendsTheSelection()
    {
        TestWindow t;
        auto* editor = t.find<CodeEditor>("SyMemoCustomScript");
        editor->setText(QStringLiteral("define MY_FIRE = PS4_R2;"));
        // "define " fills columns 0 to 6, and the end column is exclusive: 7 plus the seven
        // characters of the name gives 14.
        editor->setSelection(0, 7, 0, 14);  // "MY_FIRE"
        auto* menu = editor->findChild<QMenu*>(QStringLiteral("pupAddScript"));
        QCOMPARE(menu->actions().size(), 18 + 1 + 3);
        // beside the editor, a note says that a pasted script goes in only by these items
        auto* note = t.find<QLabel>("ExistingScriptNote");
        QVERIFY(note && !note->isHidden());
        auto panelOf = [](QWidget* w) {
            // Climbs from the widget to the nearest group box around it, so that two widgets can
            // be compared by the panel they stand in.
            while (w && !qobject_cast<QGroupBox*>(w))
                w = w->parentWidget();
            return w;
        };
        QCOMPARE(panelOf(note), panelOf(editor));
        // Skips the first 18 + 1 actions and keeps the last three. The note has to contain their
        // texts word for word, so renaming an item means changing the note as well.
        for (const QAction* a : menu->actions().mid(19))
            QVERIFY2(note->text().contains(a->text()), qPrintable(a->text()));
        menu->findChild<QAction*>(QStringLiteral("FIRE"))->trigger();
        QCOMPARE(t.find<QLineEdit>("CurvyEdit1")->text(), QStringLiteral("MY_FIRE"));
        menu->findChild<QAction*>(QStringLiteral("Add to Main Block {...}"))->trigger();
        QCOMPARE(t.window->project().store().lines("SyMemoMainBlock"), std::vector<std::string>{"MY_FIRE"});

        t.find<QPushButton>("btnReset")->click();
        QVERIFY(t.window->project().store().lines("SyMemoMainBlock").empty());
        QCOMPARE(t.find<QLineEdit>("CurvyEdit1")->text(), QStringLiteral("MY_FIRE"));  // the symbol stays
    }

    // The two switches work as a pair: turning one on shows its widget and hides the other's, so
    // after each click exactly one of the two is hidden.
    void theTitlePictureShowsInsteadOfTheTitle()
    {
        TestWindow t;
        auto* preview = t.find<QWidget>("LMDLImage4");
        auto* title = t.find<QWidget>("edtOLEDTitle");
        QVERIFY(preview->isHidden() && !title->isHidden());
        t.clickSwitch(QStringLiteral("led_UsePicTitle"));
        QVERIFY(!preview->isHidden() && title->isHidden());
        t.clickSwitch(QStringLiteral("led_UseTitle"));
        QVERIFY(preview->isHidden() && !title->isHidden());
    }

    // Every button of the description's parts is in the window, with its
    // caption and hint (a generate button's hint names its key too).
    void ownButtonsAreTheDescriptions()
    {
        // Both links are given because some buttons are not made without a home page, as
        // linkButtonsOpenTheirPages shows.
        TestWindow t({}, true, Links{QUrl(QStringLiteral("man:brackwell(1)")), QUrl(QStringLiteral("https://brackwell.invalid/"))});
        for (const FrontPart& part : frontParts())
            for (const ButtonRow& row : part.rows)
                for (const ButtonDef& b : row) {
                    const QString name = QString::fromStdString(b.objectName);
                    auto* button = t.window->findChild<QPushButton*>(name);
                    QVERIFY2(button, qPrintable(name));
                    QCOMPARE(button->text(), QString::fromStdString(b.caption));
                    QString hint = QString::fromStdString(b.hint);
                    // The key's name changes the end of this tooltip, so the hint's last character
                    // is dropped and only the start is compared.
                    if (b.action.key == "generate")
                        hint.chop(1);
                    QVERIFY2(button->toolTip().startsWith(hint), qPrintable(name));
                }
    }

    // The description of the mods opens the guide; the other link buttons
    // open the home page the build names, and are not there without one.
    void linkButtonsOpenTheirPages()
    {
        const QUrl guide(QStringLiteral("man:brackwell(1)"));
        const QUrl home(QStringLiteral("https://brackwell.invalid/home"));
        TestWindow t({}, true, Links{guide, home});
        for (const char* name : {"LMDSpeedButton3", "LMDSpeedButton32", "cySkinButton8", "cySkinButton1"})
            t.find<QPushButton>(name)->click();
        // The addresses are collected by TestWindow's openUrl in the order of the clicks; the
        // guide is second because LMDSpeedButton32 is clicked second.
        QCOMPARE(t.opened, QList<QUrl>({home, guide, home, home}));

        TestWindow none({}, true, Links{guide, {}});
        // Without a home page this button still exists but is hidden, while the two skin buttons
        // are not made at all, so they need different checks.
        QVERIFY(none.find<QPushButton>("LMDSpeedButton3")->isHidden());
        QVERIFY(!none.find<QPushButton>("cySkinButton8") && !none.find<QPushButton>("cySkinButton1"));
        none.find<QPushButton>("LMDSpeedButton32")->click();
        QCOMPARE(none.opened, QList<QUrl>({guide}));
        // this build's guide is the one the build wrote into its doc/
        const QFileInfo written(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("doc/mods.html")));
        // Has to come before the comparison, since canonicalFilePath is empty for a file that does
        // not exist.
        QVERIFY(written.isFile());
        QCOMPARE(buildLinks().modsGuide, QUrl::fromLocalFile(written.canonicalFilePath()));
    }

    void theWheelChangesAChoiceOnlyWhileItHasTheFocus()
    {
        TestWindow t;
        t.window->activateWindow();
        // A widget has the keyboard focus only in the active window, so without this wait the
        // setFocus further down could leave hasFocus false.
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        auto* choice = t.find<QComboBox>("LMDListComboBox12");  // RIGHT: PS4_RIGHT
        QScrollArea* page = nullptr;
        for (QWidget* p = choice; p && !page; p = p->parentWidget())
            page = qobject_cast<QScrollArea*>(p);
        // The page must be taller than its viewport; otherwise the wheel would have nothing to
        // scroll and the later check of the scroll bar would fail.
        QVERIFY(page && page->verticalScrollBar()->maximum() > 0);
        const int index = choice->currentIndex();
        auto turn = [choice](int notches) {
            const QPoint at = choice->rect().center();
            // One notch is 120 units, and a negative delta turns downwards, towards later entries
            // and the end of the page: turn(5) sends -600.
            QWheelEvent wheel(at, choice->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Delivered at once, with no event loop. When the box ignores the event, QApplication
            // passes it on to the parents, and that is how the scroll area receives it.
            QApplication::sendEvent(choice, &wheel);
        };

        turn(5);
        QCOMPARE(choice->currentIndex(), index);
        // The store is checked beside the widget, because the generated script depends on the
        // store.
        QCOMPARE(t.window->project().store().index("LMDListComboBox12"), index);
        QVERIFY(page->verticalScrollBar()->value() > 0);  // the page scrolled instead
        QVERIFY(!choice->hasFocus());

        choice->setFocus();
        turn(1);
        // With the focus, one notch down moves one entry on, so the entry chosen at the start must
        // not be the last.
        QCOMPARE(choice->currentIndex(), index + 1);
        QCOMPARE(t.window->project().store().index("LMDListComboBox12"), index + 1);
    }

    void labelsAUserCanRead()
    {
        TestWindow t;
        auto* title = t.find<QLineEdit>("LMDEdtTitle");
        // Selecting first makes the typed text replace the present title. "Night Ops" is nine
        // characters with its blank, hence "9 of 11".
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Night Ops"));
        QCOMPARE(t.find<QLabel>("LMDLblCharacterCount")->text(), QStringLiteral("9 of 11 characters"));

        // the four fields of a user mod's value sit under column headings
        QGroupBox* panel = t.find<QGroupBox>("MOD64 with 3 Variables");
        QStringList headings;
        // Searches the panel at all depths, so the count of one below also means that a heading is
        // not repeated for each variable.
        for (auto* label : panel->findChildren<QLabel*>())
            headings << label->text();
        for (const char* heading : {"Variable name", "Lowest", "Highest", "Default"})
            QCOMPARE(headings.count(QString::fromLatin1(heading)), 1);

        // a page of one panel gives it the page's width
        t.window->goToSetting("ledRCode_66");
        auto* lone = qobject_cast<QGroupBox*>(t.window->controls().control("ledRCode_66")->parentWidget());
        QScrollArea* page = nullptr;
        for (QWidget* p = lone; p && !page; p = p->parentWidget())
            page = qobject_cast<QScrollArea*>(p);
        // Leaves a tenth for margins: in a viewport 800 wide the panel must be wider than 800 * 9
        // / 10 = 720.
        QVERIFY(lone->width() > page->viewport()->width() * 9 / 10);
    }

    void theSplashShowsTheRunningVersion()
    {
        SplashScreen splash;
        // Built from kFileVersion, so a new version number needs no change here.
        QCOMPARE(splash.versionText(), QStringLiteral("Version : ") + QString::fromLatin1(kFileVersion));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

// Makes the QApplication that widgets need before the tests run. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
