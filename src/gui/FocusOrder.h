#pragma once
#include <QList>

class QWidget;

namespace brackwell::gui {

// The window's controls that take the focus with Tab, in reading order: the
// order of their layouts, a grid row by row and left to right, pages of page
// controls in turn, and what a scroll area shows. A widget takes its place
// before what it holds, unless it asks to come after (focusAfterChildren).
QList<QWidget*> focusReadingOrder(QWidget* root);

// Chains Tab and Shift+Tab through the widgets in that order.
void chainFocus(const QList<QWidget*>& order);

// The property that puts a widget that takes the focus after its children.
inline constexpr const char* kFocusAfterChildren = "focusAfterChildren";

} // namespace brackwell::gui
