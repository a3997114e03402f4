#pragma once
#include <string>

namespace brackwell {

// The guide to every MOD, "mods.html": one page that opens offline, built
// from the catalogue and the settings description. Each MOD has its name,
// where it sits in the window, what it does (its panel's captions and
// hints), its values with their ranges and defaults, and a picture of its
// effect drawn on the simulated adapter (guide/ModEffect.h): the outputs it
// changes or, for a MOD that changes none to the usual input, the menu's
// screen. The MODs are grouped by their page of the window, their family.
std::string modGuideHtml();

// The MOD's name as the guide heads it: its switch's caption, or its
// default display name.
std::string modGuideName(int code);

} // namespace brackwell
