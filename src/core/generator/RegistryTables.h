#pragma once
#include "writer/Registry.h"

#include <string_view>
#include <vector>

// The registry's vocabulary: for every mod code, the rows it adds to the
// on-screen menu. Texts are filled from the settings when a code is
// registered: "@name" stands for the current text of setting `name`, "#name"
// for the selected index of option group `name`; all else is written as is.
namespace brackwell {

using RowText = const char*;

struct TextPair {
    RowText low;
    RowText high;
};

// Marks the columns that the user-mod rule fills (option kind, ranges).
inline constexpr RowText kUser = "user rule";
inline constexpr TextPair kUserRule{kUser, kUser};
// Marks a value range made of the row's own first and last value index.
inline constexpr RowText kOwnValues = "values";
inline constexpr TextPair kValues{kOwnValues, kOwnValues};

struct ModTemplate {
    int code;
    RowText menuId;
    RowText displayName;
    RowText nameWhenEmpty;  // shown when the name field is empty; "" keeps it empty
    RowText toggle;
    RowText start;
    RowText options;        // option kind, or kUser
    RowText editVal;
    TextPair cycle;         // Min_Max_Options
    TextPair stored;        // accepted by the load at start
    TextPair valueRange;    // OptRange: kValues or a fixed pair
    std::vector<RowText> ownOptionNames;
};

// A value row belongs to the mod row with the menu id `owner`.
struct ValueTemplate {
    RowText owner;
    RowText label;
    RowText declaration;
    RowText variable;
    RowText registration;   // "" when the value declares nothing
    LoadForm form;
    RowText range;
    RowText defaultFrom;
    TextPair valRange;
};

struct LedTemplate {
    int code;
    RowText condition;
    RowText colourChoice;
    RowText onlyWhen;       // a switch that must be on as well, or ""
};

// In the order in which each code adds its rows.
const std::vector<ModTemplate>& modTable();
const std::vector<ValueTemplate>& valueTable();
const std::vector<LedTemplate>& ledTable();

} // namespace brackwell
