#pragma once
#include <QString>

#include <string>

namespace brackwell::gui {

// A key of Qt's as the preview's key map names keys ("W", "Up", "Return",
// "Esc"...).
std::string previewKeyName(int qtKey);

// The key map as a table for the page, with the note on the keys it does
// not list and on the mouse.
QString keyMapText();

} // namespace brackwell::gui
