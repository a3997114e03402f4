#pragma once
#include <string>
#include <utility>
#include <vector>

namespace brackwell {

// One mod of the catalogue: its code, the tab label shown after its name in
// the selected list, the window page that holds it, and the mods that switching
// it on switches off.
struct ModEntry {
    int code;
    const char* tabLabel;
    const char* page;
    std::vector<int> excludes;
};

const std::vector<ModEntry>& modCatalogue();
const ModEntry* findMod(int code);

std::string modSwitchName(int code);  // ledRCode_<code>
std::string modNameField(int code);   // edtMOD_<code>

// Pairs of listed codes that the catalogue keeps apart, each pair once, in
// list order. A loaded list may hold them; a generation refuses them.
std::vector<std::pair<int, int>> excludedPairs(const std::vector<int>& codes);
// What a loaded list with such pairs tells the user; empty when it has none.
std::string excludedPairsNotice(const std::vector<int>& codes);

// The design text of a mod's display name.
std::string defaultModName(int code);

} // namespace brackwell
