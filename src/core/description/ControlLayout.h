#pragma once
#include "description/SettingKind.h"

#include <string>
#include <vector>

// How the fronts lay a setting's control out: the window and the page follow
// these rules alike (the page reads them from the description's JSON).
namespace brackwell {

// An option group shows its options in columns of at most this many.
inline constexpr int kOptionRows = 10;

// The rows an option group's options take: one when they are few and short,
// otherwise columns of at most kOptionRows, filled top to bottom.
int optionRows(const std::vector<std::string>& options);

// Whether a control wants the full width of its page: the editors, and
// option groups of more options than one column holds.
bool takesFullWidth(Kind kind, const std::vector<std::string>& options);

} // namespace brackwell
