#pragma once
#include "guide/ModEffect.h"

#include <string>

namespace brackwell {

// Inline SVG pictures of a MOD's effect, which a page shows without any
// file beside it.

// The changed channels over time, one lane each: the player's input thin
// and grey, the adapter's output bold. At most `lanes` channels.
std::string effectPlotSvg(const ModEffect& effect, size_t lanes = 4);

// The adapter's screen, white pixels on black, three times its size.
std::string screenSvg(const sim::Screen& screen);

} // namespace brackwell
