/*
 * Computes the layout rules for option groups and wide controls.
 */
#include "description/ControlLayout.h"

#include <algorithm>

namespace brackwell {

int optionRows(const std::vector<std::string>& options)
{
    size_t characters = 0;
    for (const std::string& option : options)
        characters += option.size();
    const int count = static_cast<int>(options.size());
    // Five options of 6 characters (30) fit one row; five of 7 (35) take five rows, and 14 options
    // take ten.
    return count <= 5 && characters <= 32 ? 1 : std::min(count, kOptionRows);
}

bool takesFullWidth(Kind kind, const std::vector<std::string>& options)
{
    // Ten options still fit one column; eleven need the full width.
    return kind == Kind::CodeText || kind == Kind::PlainText ||
           (kind == Kind::OptionGroup && options.size() > static_cast<size_t>(kOptionRows));
}

} // namespace brackwell
