#include "Accessibility.h"

#include "LedSwitch.h"
#include "WrappingTabs.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace brackwell::gui {

namespace {

// A button that shows a state of its own: its caption is its name, a click
// is its one action.
class StateButton : public QAccessibleWidget {
public:
    StateButton(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = QString(button()->text()).remove(QLatin1Char('&'));
        return text;
    }
    QStringList actionNames() const override { return {action()}; }
    void doAction(const QString& name) override
    {
        if (name == action() && button()->isEnabled())
            button()->click();
    }

protected:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString action() const
    {
        return role() == QAccessible::CheckBox ? QAccessibleActionInterface::toggleAction()
                                               : QAccessibleActionInterface::pressAction();
    }
};

class SwitchInterface : public StateButton {
public:
    explicit SwitchInterface(LedSwitch* led) : StateButton(led, QAccessible::CheckBox) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<LedSwitch*>(widget())->isOn();
        return s;
    }
};

class TabInterface : public StateButton {
public:
    explicit TabInterface(QAbstractButton* tab) : StateButton(tab, QAccessible::PageTab) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = button()->isChecked();
        return s;
    }
};

QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* led = qobject_cast<LedSwitch*>(object))
        return new SwitchInterface(led);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && WrappingTabs::isTab(widget))
        return new TabInterface(static_cast<QAbstractButton*>(widget));
    return nullptr;
}

} // namespace

void describeControlsToAssistiveTechnology()
{
    QAccessible::installFactory(describe);  // Qt keeps a factory once
}

} // namespace brackwell::gui
