#include "Accessibility.h"

#include "CodeEditorView.h"
#include "LedSwitch.h"
#include "WrappingTabs.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace brackwell::gui {

namespace {

// A button that shows a state of its own: a check box that is checked, or a
// page tab that is selected, while it is on. Its caption is its name, a
// click its one action.
class StateButton : public QAccessibleWidget {
public:
    using ReadOn = bool (*)(const QAbstractButton*);
    StateButton(QAbstractButton* button, QAccessible::Role role, ReadOn on)
        : QAccessibleWidget(button, role), on_(on)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool on = on_(button());
        if (role() == QAccessible::CheckBox) {
            s.checkable = true;
            s.checked = on;
        } else {
            s.selectable = true;
            s.selected = on;
        }
        return s;
    }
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

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString action() const
    {
        return role() == QAccessible::CheckBox ? QAccessibleActionInterface::toggleAction()
                                               : QAccessibleActionInterface::pressAction();
    }

    ReadOn on_;
};

QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* led = qobject_cast<LedSwitch*>(object))
        return new StateButton(led, QAccessible::CheckBox,
                               [](const QAbstractButton* b) { return static_cast<const LedSwitch*>(b)->isOn(); });
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && WrappingTabs::isTab(widget))
        return new StateButton(static_cast<QAbstractButton*>(widget), QAccessible::PageTab,
                               [](const QAbstractButton* b) { return b->isChecked(); });
    if (WrappingTabs::isStrip(widget))
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    // a code editor's stand-in reads as the editor it turns into when focused
    if (qobject_cast<CodeEditorView*>(object))
        return new QAccessibleWidget(widget, QAccessible::EditableText);
    return nullptr;
}

} // namespace

void describeControlsToAssistiveTechnology()
{
    QAccessible::installFactory(describe);  // Qt keeps a factory once
}

} // namespace brackwell::gui
