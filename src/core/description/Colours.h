#pragma once
#include <string>
#include <vector>

namespace brackwell {

// The light-bar colour table shared by every colour choice.
struct Colour {
    const char* name;  // as the script writes it
    const char* swatch; // as the window shows it (#rrggbb)
};

const std::vector<Colour>& colourTable();
// Name of a colour index; empty outside the table.
std::string colourName(int index);
// An index below 1 means the colour is off.
inline bool colourIsOff(int index) { return index < 1; }

} // namespace brackwell
