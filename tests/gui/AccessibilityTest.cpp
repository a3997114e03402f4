// What a screen reader hears, read through Qt's accessibility interface: the
// switches say whether they are on, the tabs are page tabs that say which
// one is shown, and the in-game button lists are named by their row.
#include "WindowFixture.h"
#include "WrappingTabs.h"

#include <QAccessible>
#include <QComboBox>
#include <QTabWidget>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

QAccessibleInterface* describedAs(QObject* object)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    if (!a)
        qFatal("no accessible interface");
    return a;
}

// The first label of a control: the name a reader gives a choice list.
QString labelOf(QWidget* control)
{
    const auto labels = describedAs(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void switchesAreCheckBoxesWithTheirState()
    {
        TestWindow t;
        auto* led = t.find<LedSwitch>("ledRCode_1");
        QAccessibleInterface* a = describedAs(led);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Rapid Fire"));
        QVERIFY(a->state().checkable);
        QVERIFY(!a->state().checked);

        t.clickSwitch(QStringLiteral("ledRCode_1"));
        QVERIFY(a->state().checked);
        // the reader's own action goes through the click, as the mouse does
        QAccessibleActionInterface* act = a->actionInterface();
        QVERIFY(act && act->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        act->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!a->state().checked);
        QVERIFY(!t.window->project().store().isOn("ledRCode_1"));

        // every switch of the window, with a name
        for (LedSwitch* s : t.window->findChildren<LedSwitch*>()) {
            QAccessibleInterface* each = describedAs(s);
            QVERIFY2(each->role() == QAccessible::CheckBox, qPrintable(s->objectName()));
            QVERIFY2(!each->text(QAccessible::Name).isEmpty(), qPrintable(s->objectName()));
            QCOMPARE(each->state().checked, s->isOn());
        }
    }

    void tabsArePageTabsThatSayWhichIsShown()
    {
        TestWindow t({}, false);
        auto* strip = qobject_cast<WrappingTabs*>(t.window->tabs()->parentWidget());
        QAbstractButton* first = strip->currentTab();
        QAccessibleInterface* a = describedAs(first);
        QCOMPARE(a->role(), QAccessible::PageTab);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("1 BUTTON LAYOUT / TITLE / LOGO PICTURE"));
        QVERIFY(a->state().selected);
        QVERIFY(!a->state().checked);
        QCOMPARE(a->parent()->role(), QAccessible::PageTabList);

        t.window->tabs()->setCurrentIndex(2);
        QVERIFY(!a->state().selected);
        QAccessibleInterface* third = describedAs(strip->currentTab());
        QCOMPARE(third->role(), QAccessible::PageTab);
        QVERIFY(third->state().selected);
        third = describedAs(t.window->findChild<QAbstractButton*>(QStringLiteral("tab:3b FIRE MODS")));
        QCOMPARE(third->role(), QAccessible::PageTab);  // the nested strips too
        QVERIFY(third->actionInterface());
        third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.window->tabs()->currentWidget()->findChild<QTabWidget*>()->currentWidget()->objectName(),
                 QStringLiteral("3b FIRE MODS"));
    }

    void theButtonListsAreNamedByTheirRow()
    {
        TestWindow t;
        const QStringList roles = {"FIRE", "ADS", "SPRINT", "PRONE/CROUCH", "JUMP", "SWITCH WEAPON", "RELOAD",
                                   "MELEE", "TACTICAL", "LETHAL", "UP", "RIGHT", "DOWN", "LEFT",
                                   "RX", "RY", "LX", "LY"};
        for (int n = 1; n <= 18; ++n) {
            auto* list = t.window->findChild<QComboBox*>(QStringLiteral("LMDListComboBox%1").arg(n));
            QVERIFY(list);
            QCOMPARE(labelOf(list), roles[n - 1]);
        }
        // a field whose row has no choice list keeps its label
        QCOMPARE(labelOf(t.window->findChild<QWidget*>(QStringLiteral("LMDEdtTitle"))), QStringLiteral("Title"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
