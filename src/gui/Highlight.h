#pragma once

class QWidget;

namespace brackwell::gui {

// Draws a coloured frame around a control for a moment, so that the eye finds
// it on a full page. The control itself is left as it is.
void highlightFor(QWidget* control, int milliseconds = 1500);

} // namespace brackwell::gui
