#pragma once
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

// The program's own files: "brackwell.ini" and its companions beside the
// executables when their folder is writable, otherwise in
// $XDG_CONFIG_HOME/brackwell (by default ~/.config/brackwell). The window and
// the command line share them.
SettingsLocation programSettings(const std::filesystem::path& executable);

// A settings file chosen by name, with its companions beside it (beside the
// file it names, when it is a symbolic link). A settings file ending in ".txt"
// keeps its extension in their names ("my.txt" goes with "my.txt.txt"), so no
// companion is ever the settings file itself.
SettingsLocation settingsAt(const std::filesystem::path& settingsFile);

// The full path of the running executable; `argv0` serves where the system
// cannot tell.
std::filesystem::path runningExecutable(const char* argv0);

} // namespace brackwell
