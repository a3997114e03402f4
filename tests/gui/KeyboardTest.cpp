// The window by keyboard alone: Tab and Shift+Tab through every control of
// the shown page and back to the tab strips, the strips' own keys, the keys
// that switch tabs and generate, and the preview, which takes the keys only
// while it has the focus.
#include "ControllerView.h"
#include "PreviewPage.h"
#include "SettingFinder.h"
#include "SettingsPages.h"
#include "WindowFixture.h"
#include "WrappingTabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

// The page that shows, inside a tab of nested pages too.
QWidget* shownPage(MainWindow& w)
{
    QWidget* page = w.tabs()->currentWidget();
    if (auto* nested = page->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly))
        return nested->currentWidget();
    return page;
}

// What Tab must reach on a page: every shown control that takes the focus
// with Tab (of a group of exclusive options, Qt leaves that to the chosen one).
QList<QWidget*> focusStops(QWidget* page)
{
    QList<QWidget*> stops;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops << w;
    return stops;
}

// Presses the key until the focus comes back to where it started; the
// widgets it went through, in turn.
QList<QWidget*> walk(Qt::KeyboardModifiers modifiers)
{
    QWidget* start = focused();
    QList<QWidget*> seen;
    for (int i = 0; i < 400; ++i) {
        press(Qt::Key_Tab, modifiers);
        if (focused() == start)
            return seen;
        seen << focused();
    }
    return {};  // never came back
}

// Each control after the one before it as a reader meets them: further down
// its panel, or on the same row further right.
QString outOfReadingOrder(const QList<QWidget*>& controls)
{
    for (int i = 1; i < controls.size(); ++i) {
        QWidget* a = controls[i - 1];
        QWidget* b = controls[i];
        auto* box = qobject_cast<QGroupBox*>(a->parentWidget());
        if (!box || b->parentWidget() != box)
            continue;
        const QRect ra(a->mapTo(box, QPoint()), a->size());
        const QRect rb(b->mapTo(box, QPoint()), b->size());
        const bool sameRow = rb.top() < ra.bottom() && ra.top() < rb.bottom();
        if (sameRow ? rb.left() <= ra.left() : rb.top() < ra.top())
            return a->objectName() + " before " + b->objectName();
    }
    return {};
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabGoesThroughEveryControlOfThePageAndBack_data()
    {
        QTest::addColumn<QString>("setting");  // a setting of the page
        QTest::newRow("button layout and title") << "CurvyEdit1";
        QTest::newRow("fire mods") << "edt_hold";
        QTest::newRow("user mods with their editors") << "smUserMOD1_Main";
        QTest::newRow("ASCII art") << "SMemoArtText";
    }

    void tabGoesThroughEveryControlOfThePageAndBack()
    {
        QFETCH(QString, setting);
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.goToSetting(setting.toStdString());
        QWidget* page = shownPage(w);
        QAbstractButton* tab = qobject_cast<WrappingTabs*>(w.tabs()->parentWidget())->currentTab();
        tab->setFocus(Qt::TabFocusReason);
        QVERIFY(tab->hasFocus());

        const QList<QWidget*> forward = walk(Qt::NoModifier);
        QVERIFY2(!forward.isEmpty(), "Tab did not come back to the tab strip");
        QList<QWidget*> onPage;
        for (QWidget* c : forward)
            if (page->isAncestorOf(c))
                onPage << c;
        for (QWidget* stop : focusStops(page))
            QVERIFY2(onPage.contains(stop), qPrintable(stop->objectName() + " was not reached"));
        QCOMPARE(onPage.size(), focusStops(page).size());  // each once
        // the page in one stretch, after the strips
        QCOMPARE(forward.indexOf(onPage.last()) - forward.indexOf(onPage.first()) + 1, onPage.size());
        const QString order = outOfReadingOrder(onPage);
        QVERIFY2(order.isEmpty(), qPrintable(order));

        QList<QWidget*> backward = walk(Qt::ShiftModifier);
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, forward);
    }

    void tabEntersAnOptionGroupAtTheChosenOption_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("chosen");
        QTest::newRow("console, PS4 chosen at start") << "LMDRadioGroup1" << -1;
        QTest::newRow("rapid fire, ADS & Fire") << "RGroupRF" << 2;
    }

    // Space on the option Tab lands on changes nothing; the arrows move the
    // choice; Tab leaves the group and Shift+Tab comes back to the choice.
    void tabEntersAnOptionGroupAtTheChosenOption()
    {
        QFETCH(QString, group);
        QFETCH(int, chosen);
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        Store& store = w.project().store();
        if (chosen >= 0)
            store.setIndex(group.toStdString(), chosen);
        chosen = store.index(group.toStdString());
        QVERIFY(chosen > 0);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* box = w.goToSetting(group.toStdString());
        qobject_cast<WrappingTabs*>(w.tabs()->parentWidget())->currentTab()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 400 && !box->isAncestorOf(focused()); ++i)
            press(Qt::Key_Tab);
        const QList<QAbstractButton*> options = box->findChildren<QAbstractButton*>();
        QCOMPARE(focused(), options.at(chosen));

        press(Qt::Key_Space);
        QCOMPARE(store.index(group.toStdString()), chosen);
        press(Qt::Key_Down);
        QCOMPARE(store.index(group.toStdString()), chosen + 1);
        QCOMPARE(focused(), options.at(chosen + 1));
        press(Qt::Key_Tab);
        QVERIFY(!box->isAncestorOf(focused()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), options.at(chosen + 1));
    }

    void theStripsShowTheirFocusAndTheArrowsMoveAlongTheRows()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        w.resize(760, w.height());  // the top tabs wrap onto several rows
        QApplication::processEvents();
        auto* strip = qobject_cast<WrappingTabs*>(w.tabs()->parentWidget());
        QAbstractButton* first = strip->currentTab();
        const QImage plain = first->grab().toImage();
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(first->grab().toImage() != plain);  // the focus shows

        press(Qt::Key_Right);
        QCOMPARE(w.tabs()->currentIndex(), 1);
        QCOMPARE(focused(), strip->currentTab());
        press(Qt::Key_End);
        QCOMPARE(w.tabs()->currentIndex(), w.tabs()->count() - 1);
        press(Qt::Key_Home);
        QCOMPARE(w.tabs()->currentIndex(), 0);
        press(Qt::Key_Left);  // round to the last
        QCOMPARE(w.tabs()->currentIndex(), w.tabs()->count() - 1);
        press(Qt::Key_Home);

        const int top = strip->currentTab()->y();
        press(Qt::Key_Down);
        QVERIFY(strip->currentTab()->y() > top);
        QCOMPARE(focused(), strip->currentTab());
        press(Qt::Key_Up);
        QCOMPARE(w.tabs()->currentIndex(), 0);
    }

    void controlTabAndControlPageDownSwitchTabs()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // from a control of a nested page, its own pages
        w.goToSetting("edt_hold");
        QCOMPARE(shownPage(w)->objectName(), QStringLiteral("3b FIRE MODS"));
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(shownPage(w)->objectName(), QStringLiteral("3c OTHER MODS"));
        QVERIFY(WrappingTabs::isTab(focused()));
        press(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(shownPage(w)->objectName(), QStringLiteral("3b FIRE MODS"));
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownPage(w)->objectName(), QStringLiteral(" 3a SHOT MODS"));
        // from the top strip, or from outside the pages, the top tabs
        qobject_cast<WrappingTabs*>(w.tabs()->parentWidget())->currentTab()->setFocus();
        const int tab = w.tabs()->currentIndex();
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w.tabs()->currentIndex(), tab + 1);
        w.finder()->setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.tabs()->currentIndex(), tab + 2);
    }

    void generateHasAShortcutShownInItsHint()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* generate = w.findChild<QPushButton*>(QStringLiteral("Generate_2"));
        QVERIFY(generate->toolTip().contains(QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText)));
        w.project().store().click("ledRCode_1");
        w.finder()->setFocus();
        press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(t.messages->confirmations.size(), 1);
    }

    // The preview takes the keys, Tab among them, only while it has the
    // focus; Esc gives them back to the tabs.
    void thePreviewHasTheKeysOnlyWithTheFocus()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* strip = qobject_cast<WrappingTabs*>(w.tabs()->parentWidget());
        strip->currentTab()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_End);  // the keyboard on the tabs turns to the preview and stays there
        auto* page = w.findChild<PreviewPage*>(QStringLiteral("PreviewPage"));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        QVERIFY(WrappingTabs::isTab(focused()));
        constexpr int kSquare = 20;
        press(Qt::Key_X);
        QCOMPARE(page->controller().value(kSquare), 0);

        for (int i = 0; i < 20 && focused() != page; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focused(), page);
        QTest::keyPress(page, Qt::Key_X);
        QCOMPARE(page->controller().value(kSquare), 100);
        QTest::keyRelease(page, Qt::Key_X);
        constexpr int kTabKey = 43;
        QTest::keyPress(page, Qt::Key_Tab);
        QCOMPARE(focused(), page);  // Tab is the adapter's
        QVERIFY(page->live().controller().adapterKeyHeld(kTabKey));
        QTest::keyRelease(page, Qt::Key_Tab);

        QTest::keyPress(page, Qt::Key_X);
        press(Qt::Key_Escape);
        QVERIFY(WrappingTabs::isTab(focused()));
        QCOMPARE(page->controller().value(kSquare), 0);  // let go with the focus
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
