#pragma once

namespace brackwell::gui {

// Tells assistive technology (screen readers) what the window's own painted
// controls are: an LED switch is a check box with its on state, a tab of a
// strip is a page tab with its selected state, in a list of page tabs. Qt's
// own description of a plain button knows neither. Safe to call more than
// once.
void describeControlsToAssistiveTechnology();

} // namespace brackwell::gui
