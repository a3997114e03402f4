/*
 * Arranges panels in columns and answers Qt's questions about size from the same code. arrange()
 * either only measures, for heightForWidth(), or also places the panels, for setGeometry(), so
 * both agree on the columns. Sizes are cached per panel and for the whole layout until
 * invalidate() drops them, which every change to the list of items must therefore call.
 */
#include "PanelFlowLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <vector>

namespace brackwell::gui {

namespace {
constexpr int kMinColumn = 250;
constexpr int kMaxColumn = 440;

} // namespace

QSize PanelFlowLayout::Entry::sizeHint() const
{
    if (!hint.isValid())
        hint = item->sizeHint();
    return hint;
}

QSize PanelFlowLayout::Entry::minimumSize() const
{
    if (!least.isValid())
        least = item->minimumSize();
    return least;
}

int PanelFlowLayout::Entry::heightAt(int width) const
{
    if (width != heightWidth) {
        // An item whose height does not depend on its width falls back on its hint. Only the last
        // width is remembered, so asking for two widths in turn measures each time.
        const int h = item->hasHeightForWidth() ? item->heightForWidth(width) : sizeHint().height();
        height = std::max(h, minimumSize().height());
        heightWidth = width;
    }
    return height;
}

void PanelFlowLayout::Entry::forget() const
{
    // A default QSize is invalid, which is what marks a size as not yet measured.
    hint = least = QSize();
    heightWidth = -1;
}

PanelFlowLayout::PanelFlowLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(6, 6, 6, 6);
    setSpacing(6);
}

PanelFlowLayout::~PanelFlowLayout()
{
    // The layout owns its items, but a QWidgetItem does not own its widget, so the panels
    // themselves are not deleted here.
    for (const Entry& e : items_)
        delete e.item;
}

void PanelFlowLayout::addPanel(QWidget* panel, bool wide)
{
    addChildWidget(panel);
    items_.emplace_back(new QWidgetItem(panel), wide);
    invalidate();
}

void PanelFlowLayout::addItem(QLayoutItem* item)
{
    items_.emplace_back(item, false);
    invalidate();
}

QLayoutItem* PanelFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index].item : nullptr;
}

QLayoutItem* PanelFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    invalidate();
    // The item leaves the layout's ownership; the caller has to delete it.
    return items_.takeAt(index).item;
}

int PanelFlowLayout::columnWidth() const
{
    if (columnWidth_ < 0) {
        // Hints of 180 and 300 give columns of 300; a hint of 500 is cut to 440. Wide panels and
        // empty items have no say.
        int width = kMinColumn;
        for (const Entry& e : items_)
            if (!e.wide && !e.item->isEmpty())
                width = std::max(width, e.sizeHint().width());
        columnWidth_ = std::min(width, kMaxColumn);
    }
    return columnWidth_;
}

int PanelFlowLayout::heightForWidth(int width) const
{
    if (width != heightWidth_) {
        // The height of 0 tells arrange() that this is a measurement, so a last wide panel is not
        // stretched and the natural height results.
        height_ = arrange(QRect(0, 0, width, 0), false);
        heightWidth_ = width;
    }
    return height_;
}

void PanelFlowLayout::invalidate()
{
    columnWidth_ = -1;
    heightWidth_ = -1;
    for (const Entry& e : items_)
        e.forget();
    QLayout::invalidate();
}

void PanelFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

QSize PanelFlowLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int width = columnWidth() + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize PanelFlowLayout::minimumSize() const
{
    int width = 0;
    for (const Entry& e : items_)
        if (!e.item->isEmpty())
            width = std::max(width, e.minimumSize().width());
    const QMargins m = contentsMargins();
    // The width must hold the broadest panel in a single column; the height is left open because
    // it depends on the width.
    return {width + m.left() + m.right(), 0};
}

int PanelFlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    QList<const Entry*> visible;
    int narrow = 0;
    for (const Entry& e : items_)
        if (!e.item->isEmpty()) {
            visible.push_back(&e);
            narrow += e.wide ? 0 : 1;
        }

    // A page of few panels shares its width among them rather than leaving
    // empty columns beside a narrow one.
    const int fitting = std::max(1, (area.width() + gap) / (columnWidth() + gap));
    // With columns of 250, a gap of 6 and an area of 800, three fit (806 / 256). Two narrow panels
    // then use two columns of 397 each. The lower bound of one keeps the division below valid when
    // all panels are wide or none is visible.
    const int columns = std::clamp(narrow, 1, fitting);
    const int colWidth = std::max(1, (area.width() - (columns - 1) * gap) / columns);
    std::vector<int> bottoms(static_cast<size_t>(columns), area.top());

    for (int i = 0; i < visible.size(); ++i) {
        const Entry& entry = *visible[i];
        QLayoutItem* item = entry.item;
        if (entry.wide) {
            const int top = *std::max_element(bottoms.begin(), bottoms.end());
            int height = entry.heightAt(area.width());
            // Only a real rectangle has height to give away. QRect::bottom() is the last row
            // inside the area, hence the added 1.
            if (i == visible.size() - 1 && rect.height() > 0)
                height = std::max(height, area.bottom() + 1 - top);
            if (apply)
                item->setGeometry(QRect(area.left(), top, area.width(), height));
            // All columns restart level below the wide panel, so no later panel can slip into a
            // space above it.
            std::fill(bottoms.begin(), bottoms.end(), top + height + gap);
            continue;
        }
        // Among equally short columns the first is found, so ties go to the left.
        const auto shortest = std::min_element(bottoms.begin(), bottoms.end());
        const int column = static_cast<int>(shortest - bottoms.begin());
        const int height = entry.heightAt(colWidth);
        if (apply)
            item->setGeometry(QRect(area.left() + column * (colWidth + gap), *shortest, colWidth, height));
        *shortest += height + gap;
    }
    const int bottom = *std::max_element(bottoms.begin(), bottoms.end());
    // Each panel leaves a gap after it; the last one is taken off again, and without panels there
    // is none. The margins were cut from the area and are added back.
    return bottom - area.top() - (visible.isEmpty() ? 0 : gap) + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace brackwell::gui
