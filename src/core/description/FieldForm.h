#pragma once
#include "description/SettingDef.h"

#include <optional>
#include <utility>
#include <string>
#include <string_view>

namespace brackwell {

// The value of a whole number as the device reads it: an optional minus sign
// and digits, blanks around them allowed, within the device's 32-bit range.
std::optional<long long> wholeNumber(std::string_view text);

// A name the device language accepts for a variable or a define: a letter or
// '_', then letters, digits and '_', and not a word of the language.
bool isScriptName(std::string_view text);

// What a field's text must be, when `text` does not suit the field's form;
// empty when it does. For example "a whole number from 0 to 200". Every
// field holds one line without control characters.
std::string fieldFormProblem(const SettingDef& def, std::string_view text);

// The indexes a choice, colour choice, option group or list may hold, lowest
// and highest. A button choice may hold a position that only another console
// has: switching back finds the button again.
std::pair<int, int> indexRange(const SettingDef& def, size_t itemCount);
// Empty when the index fits; otherwise "an index from 0 to 4".
std::string indexProblem(const SettingDef& def, size_t itemCount, long long index);

// Where a control is, for messages: "Hold (ms)" of Rapid Fire on tab 3 BASIC
// MODs, page 3b FIRE MODS.
std::string controlPlace(const SettingDef& def);

// A text of the user inside a message: in single quotes, with control
// characters written as escapes so that a terminal shows them as they are.
std::string quotedForMessage(std::string_view text);

} // namespace brackwell
