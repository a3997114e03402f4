#pragma once
#include "description/DescriptionBuilder.h"

namespace brackwell::description {

// The pages of the user mods, the mods whose code the user writes, at the
// end of the basic mods tab.
void userModPages(DescriptionBuilder& d);

} // namespace brackwell::description
