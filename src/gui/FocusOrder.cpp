/*
 * Works out the order in which Tab should visit the controls by walking the layouts from a root
 * widget, then applies such an order to Qt. addWidget() places a widget itself and addContent()
 * finds what it holds, going back through addWidget() or addLayout() for whatever is nested. The
 * results gather in one list passed down by reference, so the order of the calls is the order of
 * the stops. Widgets that no layout or known container holds are not found.
 */
#include "FocusOrder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace brackwell::gui {

namespace {

void addWidget(QWidget* w, QList<QWidget*>& out);

// The items of a layout as they read: a grid by row, then by column.
std::vector<QLayoutItem*> itemsInReadingOrder(QLayout* layout)
{
    std::vector<std::tuple<int, int, int, QLayoutItem*>> placed;
    // In other layouts the row stays 0 and the column is the index, so sorting keeps their own
    // order. Grid items added at (1,0), (0,1) and (0,0) come out as (0,0), (0,1), (1,0).
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0, column = i, rows = 0, columns = 0;
        if (grid)
            grid->getItemPosition(i, &row, &column, &rows, &columns);
        // The index settles ties between items in the same cell; without it the sort would compare
        // pointers, and the order could change from run to run.
        placed.emplace_back(row, column, i, layout->itemAt(i));
    }
    std::sort(placed.begin(), placed.end());
    std::vector<QLayoutItem*> items;
    for (const auto& p : placed)
        items.push_back(std::get<3>(p));
    return items;
}

void addLayout(QLayout* layout, QList<QWidget*>& out)
{
    // Spacers are neither a widget nor a layout and fall through.
    for (QLayoutItem* item : itemsInReadingOrder(layout)) {
        if (QWidget* w = item->widget())
            addWidget(w, out);
        else if (QLayout* inner = item->layout())
            addLayout(inner, out);
    }
}

// An option of a group takes its place in the order whether or not it is the
// group's stop now: the stop moves with the chosen option.
bool isGroupedOption(const QWidget* w)
{
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    return option && option->group() && (w->focusPolicy() & Qt::ClickFocus);
}

bool takesTabFocus(const QWidget* w)
{
    // A widget with a focus proxy is no stop of its own, as its focus goes to the proxy.
    return ((w->focusPolicy() & Qt::TabFocus) || isGroupedOption(w)) && !w->focusProxy();
}

void addContent(QWidget* w, QList<QWidget*>& out)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // isHidden() tells of the bar's own hiding and not of its parents', so a bar in a window
        // that is not shown yet still counts.
        if (!tabs->tabBar()->isHidden() && takesTabFocus(tabs->tabBar()))
            out << tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            addWidget(tabs->widget(i), out);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            addWidget(stack->widget(i), out);
        return;
    }
    // This must come before the test for QAbstractScrollArea, its base class, which would
    // otherwise end the walk and leave out the controls inside.
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
        if (scroll->widget())
            addWidget(scroll->widget(), out);
        return;
    }
    if (qobject_cast<QAbstractScrollArea*>(w))
        return;  // an editor or a list: one stop, whatever its viewport holds
    if (w->layout())
        addLayout(w->layout(), out);
}

void addWidget(QWidget* w, QList<QWidget*>& out)
{
    const bool stop = takesTabFocus(w);
    const bool after = w->property(kFocusAfterChildren).toBool();
    if (stop && !after)
        out << w;
    addContent(w, out);
    if (stop && after)
        out << w;
}

} // namespace

QList<QWidget*> focusReadingOrder(QWidget* root)
{
    QList<QWidget*> out;
    // Starts with the content, so the root itself is never in the list.
    addContent(root, out);
    return out;
}

void chainFocus(const QList<QWidget*>& order)
{
    // Runs from front to back because setTabOrder() puts the second widget right behind the first:
    // A, B, C links A to B, then B to C. A list of fewer than two widgets changes nothing.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace brackwell::gui
