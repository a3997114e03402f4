#pragma once
#include "files/SystemFolders.h"

#include <filesystem>
#include <string_view>

namespace brackwell {

// Where the settings file and its companion files live. The companion files
// share the settings file's name without its extension and add their own
// ending: "brackwell.ini" goes with "brackwell.txt", "brackwell_MOD1_main.txt"...
struct SettingsLocation {
    std::filesystem::path settingsFile;
    std::filesystem::path base;  // the settings file's path, mostly without extension

    std::filesystem::path file(std::string_view ending) const;
};

// The file the build writes beside the programs it makes (named by the build).
// A program that finds it beside itself runs from its build folder.
extern const char* const kBuildFolderMarker;

// The program's own files, "brackwell.ini" and its companions, shared by the
// window and the command line:
// - on Windows, beside the executable when its folder is writable, otherwise
//   in %APPDATA%\Brackwell;
// - elsewhere, beside the executable when it runs from its build folder and
//   that folder is writable; an installed program keeps them in
//   $XDG_CONFIG_HOME/brackwell (by default ~/.config/brackwell).
// The folder is created when missing.
SettingsLocation programSettings(const std::filesystem::path& executable);

// A settings file chosen by name, with its companions beside it (beside the
// file it names, when it is a symbolic link). A settings file ending in ".txt"
// keeps its extension in their names ("my.txt" goes with "my.txt.txt"), so no
// companion is ever the settings file itself.
SettingsLocation settingsAt(const std::filesystem::path& settingsFile);

} // namespace brackwell
