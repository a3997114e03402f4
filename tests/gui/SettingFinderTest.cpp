// Finding a setting: the search field lists the matches, and choosing one
// shows its tab and page, scrolls to the control, focuses and highlights it.
// The pages of this window are made when first shown, as at a real start.
#include "SettingFinder.h"
#include "SettingsPages.h"
#include "WindowFixture.h"
#include "WrappingTabs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

// The mark is looked for among the frames under the control's parent, not in the control itself. A
// hidden frame, or one that covers only part of the control, does not count.
bool highlighted(QWidget* control)
{
    // Both geometries are relative to the parent, so the comparison holds for a frame that is the
    // control's sibling.
    for (auto* frame : control->parentWidget()->findChildren<QFrame*>(QStringLiteral("Highlight")))
        if (frame->isVisible() && frame->geometry().contains(control->geometry()))
            return true;
    return false;
}

} // namespace

class SettingFinderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name without "_data" once for each row, and QFETCH there
    // reads the columns by these names.
    void typingAndChoosingGoesToTheSetting_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("subpage");  // the tab of the panel's page control, if any
        QTest::newRow("part of a caption, on a nested page")
            << "value 2 high" << "edtMax_var2" << "3f USER MOD 1-2 Var" << "";
        // The doubled ampersand is part of the expected text: the test compares it as it stands
        // with the object name of the control's parent.
        QTest::newRow("on a tab of a panel's page control")
            << "57 variables" << "smUserMOD2_Funct" << "3d USER MODS 1 - 2" << "VARIABLES && FUNCTIONS/ COMBOS";
        QTest::newRow("a mod's number") << "mod 83" << "ledRCode_83" << "8 SPECIAL MODS" << "";
    }

    void typingAndChoosingGoesToTheSetting()
    {
        QFETCH(QString, typed);
        QFETCH(QString, setting);
        QFETCH(QString, page);
        QFETCH(QString, subpage);
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        // This must come before the search: it proves that the control found further down was made
        // by choosing the setting.
        QVERIFY(!w.controls().control(setting.toStdString()));  // its page is not made yet

        QTest::keyClicks(w.finder(), typed);
        // value(0) gives an empty string for an empty list, so a search without matches fails the
        // comparison instead of reading out of range.
        QCOMPARE(w.finder()->listed().value(0), setting);
        QAbstractItemView* list = w.finder()->completer()->popup();
        QVERIFY(list->isVisible());
        // The spy has to be connected before Return is pressed, as it records only signals sent
        // after that.
        QSignalSpy chosen(w.finder(), &SettingFinder::settingChosen);
        QTest::keyClick(list, Qt::Key_Return);  // the list has the keys while it shows
        QVERIFY(!list->isVisible());
        QCOMPARE(chosen.size(), 1);

        QWidget* control = w.controls().control(setting.toStdString());
        QVERIFY(control && control->isVisible());
        QWidget* shownPage = w.tabs()->currentWidget();
        // Only a tab widget directly inside the page is a second level of pages. One deeper down
        // belongs to a panel and is checked through the control's parent instead.
        if (auto* nested = shownPage->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly))
            shownPage = nested->currentWidget();
        QCOMPARE(shownPage->objectName(), page);
        if (!subpage.isEmpty())
            QCOMPARE(control->parentWidget()->objectName(), subpage);
        // The window's focusWidget names the child that last took the focus, even if the window
        // itself is not active.
        QCOMPARE(w.focusWidget(), control);
        QTRY_VERIFY(highlighted(control));
        QScrollArea* area = scrollAreaAround(control);
        // The visible part is expressed in the coordinates of the scrolled widget, as the control
        // is below. Scrolled down by 200 with a viewport 400 high, it covers rows 200 to 599, and
        // the control must lie wholly inside.
        const QRect seen(area->widget()->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
        QVERIFY(seen.contains(QRect(control->mapTo(area->widget(), QPoint(0, 0)), control->size())));
    }

    // What players type: a button's caption and a tab's number find them
    // too, and choosing one shows it.
    void buttonsAndTabsAreFound()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        QTest::keyClicks(w.finder(), QStringLiteral("generate"));
        QCOMPARE(w.finder()->listed().value(0), QStringLiteral("btn_Generate"));
        // Tabs are listed beside settings, told apart by the "tab:" before their name.
        QVERIFY(w.finder()->listed().contains(QStringLiteral("tab:2 OLED MENU / GENERATE")));
        QTest::keyClick(w.finder()->completer()->popup(), Qt::Key_Return);
        auto* generate = w.findChild<QPushButton*>(QStringLiteral("btn_Generate"));
        QVERIFY(generate->isVisible());
        QCOMPARE(w.focusWidget(), generate);
        QTRY_VERIFY(highlighted(generate));

        for (const QString& typed : {QStringLiteral("8"), QStringLiteral("tab 8")}) {
            // Typing adds to what the field holds: without clearing, the second round would search
            // for "8tab 8".
            w.finder()->clear();
            QTest::keyClicks(w.finder(), typed);
            const QStringList listed = w.finder()->listed();
            QVERIFY2(listed.contains(QStringLiteral("tab:8 SPECIAL MODS")), qPrintable(listed.join(',')));
            QVERIFY2(listed.contains(QStringLiteral("ledRCode_8")), qPrintable(listed.join(',')));
        }
        // The field still holds "tab 8" from the last round, so the order is checked for that text
        // only.
        QCOMPARE(w.finder()->listed().value(0), QStringLiteral("tab:8 SPECIAL MODS"));  // "tab 8": the tab first
        QTest::keyClick(w.finder()->completer()->popup(), Qt::Key_Return);
        QCOMPARE(w.tabs()->currentWidget()->objectName(), QStringLiteral("8 SPECIAL MODS"));
        // Choosing a tab puts the focus on the tab itself, not on a control of its page.
        QVERIFY(WrappingTabs::isTab(w.focusWidget()));

        w.finder()->clear();
        QTest::keyClicks(w.finder(), QStringLiteral("3b"));
        QCOMPARE(w.finder()->listed().value(0), QStringLiteral("tab:3b FIRE MODS"));
        w.finder()->choose(0);
        QWidget* shown = w.tabs()->currentWidget()->findChild<QTabWidget*>()->currentWidget();
        QCOMPARE(shown->objectName(), QStringLiteral("3b FIRE MODS"));
    }

    // A typo still finds; nothing found is said; each match shows once; the
    // list stays inside the window.
    void theListForgivesSaysWhenNothingMatchesAndStaysInTheWindow()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        QAbstractItemView* list = w.finder()->completer()->popup();
        auto type = [&](const QString& text) {
            w.finder()->clear();
            QTest::keyClicks(w.finder(), text);
        };
        type(QStringLiteral("rapd fire"));
        QCOMPARE(w.finder()->listed().value(0), QStringLiteral("ledRCode_1"));
        // Both rectangles are taken in global coordinates, so they compare whatever the list's
        // parent is.
        const QRect inside(w.mapToGlobal(QPoint(0, 0)), w.size());
        const QRect shown(list->mapToGlobal(QPoint(0, 0)), list->size());
        QVERIFY2(inside.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                        .arg(shown.width()).arg(shown.height())));

        type(QStringLiteral("crossover"));
        QStringList rows;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            rows << list->model()->index(r, 0).data().toString();
        // The set drops repeated texts, so rows A, B, A would give 2 against 3.
        QCOMPARE(QSet<QString>(rows.begin(), rows.end()).size(), rows.size());

        type(QStringLiteral("qqqq zzzz"));
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        QVERIFY(list->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Nothing matches")));
        // The message is a row of the popup only; the finder's own list of matches stays empty.
        QVERIFY(w.finder()->listed().isEmpty());
        QSignalSpy chosen(w.finder(), &SettingFinder::settingChosen);
        QTest::keyClick(list, Qt::Key_Return);
        // Index 0 has no match behind it here, so neither this call nor Return on the message row
        // may send the signal.
        w.finder()->choose(0);
        QCOMPARE(chosen.size(), 0);
    }

    void ctrlFGoesToTheSearchField()
    {
        TestWindow t({}, false);
        t.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        // The key goes to the window, not to the field, so the focus has to be moved by the
        // window's handling of it.
        QTest::keyClick(t.window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(t.window->focusWidget(), t.window->finder());
    }

    void aPageMadeLateShowsTheStoreAsItIs()
    {
        TestWindow t({}, false);
        Store& store = t.window->project().store();
        // The text is set while no widget exists to show it, so the field can only get it from the
        // store when its page is made.
        store.setText("edtVarName", "made_later");
        QVERIFY(!t.window->controls().control("edtVarName"));
        QWidget* field = t.window->goToSetting("edtVarName");
        QCOMPARE(qobject_cast<QLineEdit*>(field)->text(), QStringLiteral("made_later"));
        // the option editor of a user mod stays hidden while its switch is off
        QVERIFY(t.window->controls().control("edtOptM61")->isHidden());
        t.clickSwitch(QStringLiteral("led_OptM61"));
        // isHidden tells whether the editor itself is hidden, whatever the state of the widgets
        // around it.
        QVERIFY(!t.window->controls().control("edtOptM61")->isHidden());
    }
};

QTEST_MAIN(SettingFinderTest)
#include "SettingFinderTest.moc"
