#pragma once

namespace brackwell {

class Store;

// Gives each profile colour (`ProfileColor1` to `ProfileColor4`) that has no
// colour yet the colour 1, 2, 3 and 4 ("Blue", "Red", "Green", "Pink").
// Run when `LED_Indication` is switched on.
void giveProfileColourDefaults(Store& store);

} // namespace brackwell
