/*
 * Keeps the fixed list of mods and answers questions about it by code. findMod looks a code up in
 * the table, excludedPairs uses it to find the listed mods that can't stand together, and
 * excludedPairsNotice turns those pairs into a message for the user. The switch and field names of
 * a mod are built from its code, and defaultModName follows the field name into
 * settingsDescription to fetch the text. The table is built on first use and stays constant from
 * then on.
 */
#include "description/Catalogue.h"

#include "description/Description.h"

#include <algorithm>

namespace brackwell {


// A code is an identifier, not a position: the numbers have gaps, such as 9 to 11, so look entries
// up through findMod. Exclusions are written out on both sides, as with 4 listing 31 and 31
// listing 4; a new exclusion needs both rows, because each row says only what its own mod switches
// off. Page texts match the captions in windowTabs character for character, including leading and
// double spaces.
const std::vector<ModEntry>& modCatalogue()
{
    // code, tab label, window page, switched off when this one is switched on
    static const std::vector<ModEntry> catalogue = {
        {1, "3b", "3b FIRE MODS", {}},
        {2, "3c", "3c OTHER MODS", {}},
        {3, "3a", " 3a SHOT MODS", {}},
        {4, "3a", " 3a SHOT MODS", {31}},
        {5, "3a", " 3a SHOT MODS", {}},
        {6, "3a", " 3a SHOT MODS", {}},
        {7, "3c", "3c OTHER MODS", {}},
        {8, "5", "ADVANCED ANTI RECOIL", {18, 29, 24, 77, 80}},
        {9, "3a", " 3a SHOT MODS", {}},
        {11, "6a", "6a Aim Assist", {30, 17, 66}},
        {12, "3c", "3c OTHER MODS", {}},
        {13, "3c", " 3a SHOT MODS", {}},
        {14, "3a", " 3a SHOT MODS", {}},
        {15, "3c", "3c OTHER MODS", {}},
        {17, "6a", "6a Aim Assist", {30, 11, 66}},
        {18, "5", "ADVANCED ANTI RECOIL", {8, 29, 24, 77, 80}},
        {19, "4", "AUTO SLIDE CANCEL", {}},
        {20, "6a", "6a Aim Assist", {}},
        {21, "7a", "7a PUBG MODS", {}},
        {22, "7a", "7a PUBG MODS", {}},
        {23, "7a", "7a PUBG MODS", {}},
        {24, "5", "ANTI RECOIL  WEAPON PROFILES", {18, 29, 8, 77, 80}},
        {25, "5", "ANTI RECOIL  WEAPON PROFILES", {}},
        {28, "3c", "3c OTHER MODS", {}},
        {29, "5", "ADVANCED ANTI RECOIL", {8, 18, 24, 77, 80}},
        {30, "6", "6a Aim Assist", {17, 11, 66}},
        {31, "3a", " 3a SHOT MODS", {4}},
        {32, "3c", "3c OTHER MODS", {}},
        {33, "3c", "3c OTHER MODS", {}},
        {34, "8", "8 SPECIAL MODS", {}},
        {35, "7b", "7b Apex Legend", {}},
        {36, "7b", "7b Apex Legend", {}},
        {37, "7b", "7b Apex Legend", {}},
        {38, "7b", "7b Apex Legend", {}},
        {40, "3b", "3b FIRE MODS", {}},
        {41, "3b", "3b FIRE MODS", {}},
        {42, "3b", "3b FIRE MODS", {}},
        {43, "7a", "7a PUBG MODS", {}},
        {44, "7c", "7c The Division 2", {}},
        {45, "7c", "7c The Division 2", {}},
        {46, "7c", "7c The Division 2", {}},
        {47, "8", "8 SPECIAL MODS", {}},
        {48, "7c", "7c The Division 2", {}},
        {49, "7c", "7c The Division 2", {}},
        {50, "8", "8 SPECIAL MODS", {}},
        {51, "3c", "3c OTHER MODS", {}},
        {52, "7d", "7d  FIFA 22 ", {}},
        {53, "7d", "7d  FIFA 22 ", {}},
        {54, "8", "8 SPECIAL MODS", {}},
        {55, "3c", "3c OTHER MODS", {}},
        {56, "3d", "3d USER MODS 1 - 2", {}},
        {57, "3d", "3d USER MODS 1 - 2", {}},
        {58, "3e", "3e USER MODS 3 - 4", {}},
        {59, "3e", "3e USER MODS 3 - 4", {}},
        {60, "6a", "6a Aim Assist", {}},
        {61, "3f", "3f USER MOD 1-2 Var", {}},
        {62, "3f", "3f USER MOD 1-2 Var", {}},
        {63, "7e", "7e  xxxxNFxxxxx", {}},
        {64, "3h", "3h USER MOD 3 Var", {}},
        {65, "3g", "3g USER MOD 4 Var", {}},
        {66, "6b", "6b Aim Assist", {17, 11, 30}},
        {67, "7f", "7f FORTNITE", {}},
        {68, "3q", "3q AFK Script", {}},
        {69, "7a", "7a PUBG MODS", {}},
        {70, "3q", " USER MODS 5-6", {}},
        {71, "3q", " USER MODS 5-6", {}},
        {72, "3q", "USER MODS 7-8", {}},
        {73, "3q", "USER MODS 7-8", {}},
        {74, "3a", " 3a SHOT MODS", {}},
        {75, "3b", "3b FIRE MODS", {}},
        {76, "3c", "3c OTHER MODS", {}},
        {77, "5", "PROGRESIVE AR WEAPON PROFILES", {18, 29, 8, 24, 80}},
        {80, "5", "4 AR WEAPON PROFILES", {18, 29, 8, 24, 77}},
        {81, "4", "SWITCHABLE IN GAME BUTTON LAYOUT", {}},
        {83, "8", "8 SPECIAL MODS", {}},
        {84, "8", "8 SPECIAL MODS", {}},
        {85, "4", "AUTO SLIDE CANCEL", {}},
        {86, "3c", "3c OTHER MODS", {}},
    };
    return catalogue;
}

// Searches the table from the front and returns null for an unknown code such as 10. The pointer
// leads into the static table, so it stays valid and the caller must not delete it.
const ModEntry* findMod(int code)
{
    const auto& cat = modCatalogue();
    auto it = std::find_if(cat.begin(), cat.end(), [code](const ModEntry& e) { return e.code == code; });
    return it == cat.end() ? nullptr : &*it;
}

std::vector<std::pair<int, int>> excludedPairs(const std::vector<int>& codes)
{
    std::vector<std::pair<int, int>> pairs;
    // An unknown code excludes nothing, since the null from findMod ends the test before its list
    // is read.
    const auto excludes = [](int a, int b) {
        const ModEntry* mod = findMod(a);
        return mod && std::find(mod->excludes.begin(), mod->excludes.end(), b) != mod->excludes.end();
    };
    for (size_t i = 0; i < codes.size(); ++i) {
        for (size_t j = i + 1; j < codes.size(); ++j) {
            // Asking in both directions finds a pair even if only one of the two rows names the
            // other.
            const bool apart = excludes(codes[i], codes[j]) || excludes(codes[j], codes[i]);
            const std::pair<int, int> pair{codes[i], codes[j]};
            // The search keeps a repeated code from repeating its pair: for {8, 8, 18} the pair
            // (8, 18) is met at i = 0 and again at i = 1, but stored once.
            if (apart && std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
                pairs.push_back(pair);
        }
    }
    return pairs;
}

std::string excludedPairsNotice(const std::vector<int>& codes)
{
    const auto pairs = excludedPairs(codes);
    if (pairs.empty())
        return {};
    std::string listed;
    // The separator goes in front of every pair but the first, so {4, 31, 8, 18} gives "4 and 31,
    // 8 and 18".
    for (const auto& [a, b] : pairs)
        listed += (listed.empty() ? "" : ", ") + std::to_string(a) + " and " + std::to_string(b);
    return "The selected MODs hold MODs that exclude each other: " + listed +
           ". They stay in the list; remove one of each pair before you generate.";
}

// make::modSwitch spells the same prefix itself, so a change here has to be made there too or the
// two names stop matching.
std::string modSwitchName(int code) { return "ledRCode_" + std::to_string(code); }
std::string modNameField(int code) { return "edtMOD_" + std::to_string(code); }

std::string defaultModName(int code)
{
    // Mod 19 takes its name from the setting Label20; the other codes use their edtMOD_ field. If
    // no setting has that name, the result is an empty string.
    const std::string field = code == 19 ? std::string("Label20") : modNameField(code);
    for (const SettingDef& d : settingsDescription())
        if (d.name == field)
            return d.text;
    return {};
}

} // namespace brackwell
