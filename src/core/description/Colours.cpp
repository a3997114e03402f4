/*
 * Holds the fixed colour table and turns a colour index into its script name.
 */
#include "description/Colours.h"

namespace brackwell {

const std::vector<Colour>& colourTable()
{
    static const std::vector<Colour> table = {
        {"ColorOFF", "#000000"}, {"Blue", "#0000ff"},    {"Red", "#ff0000"},    {"Green", "#00ff00"},
        {"Pink", "#ff00ff"},     {"SkyBlue", "#a6caf0"}, {"Yellow", "#ffff00"}, {"White", "#ffffff"},
    };
    return table;
}

std::string colourName(int index)
{
    const auto& t = colourTable();
    // The negative test comes before the cast to an unsigned type. Index 7 gives White; 8 gives an
    // empty string.
    if (index < 0 || static_cast<size_t>(index) >= t.size())
        return {};
    return t[static_cast<size_t>(index)].name;
}

} // namespace brackwell
