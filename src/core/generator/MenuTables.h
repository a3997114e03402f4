#pragma once
#include "writer/ScriptWriter.h"

#include <string_view>

namespace brackwell {

// A banner of the declarations, its title line as wide as the separator.
void menuBanner(ScriptWriter& out, std::string_view title);

} // namespace brackwell
