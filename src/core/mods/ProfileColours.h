#pragma once

namespace brackwell {

class Store;

// What writing mod 18 leaves behind: with its light indication on, each
// profile colour that has none gets its own (Blue, Red, Green, Pink), which
// the next script's light rows show. The generator only reads the settings,
// so a front runs this after each generation.
void settleProfileColours(Store& store);

} // namespace brackwell
