#pragma once
#include "files/SettingsLocation.h"
#include "files/TextFile.h"

#include <string>
#include <vector>

namespace brackwell {

class Project;
class Store;

// The settings file and its companion files, which carry the window's settings
// from one run to the next: read once when the window opens, written once when
// it closes.

// Reads the settings as the window does at start, after every setting holds its
// design default. A missing settings file reads as empty, so every key takes
// its reading default. Files that cannot be read are skipped and every other
// step still runs; the returned messages, one per such file, are for the user.
std::vector<std::string> loadSettings(Project& project, const SettingsLocation& where);

// Writes the settings file (keeping keys of other programs' versions that it
// does not know) and the companion files. Every file is written whole to a
// temporary file that replaces the old one only when complete. All files are
// attempted; a UserError then names each file that could not be written.
void saveSettings(const Project& project, const SettingsLocation& where, const ByteWriter& write = {});

// The text fields in the order of their "LMD_Edit" keys: the design order of
// the description.
std::vector<std::string> savedTextFieldNames(const Store& store);

} // namespace brackwell
