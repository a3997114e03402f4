#pragma once
#include <string>
#include <vector>

namespace brackwell {

class Store;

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

// The design text of a mod's display name.
std::string defaultModName(int code);

} // namespace brackwell
