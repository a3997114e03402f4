#pragma once
#include <filesystem>

// What the program asks of the operating system about its own folders. Each
// has a Windows and a POSIX form, kept in SystemFolders.cpp.
namespace brackwell {

// The full path of the running executable; `argv0` serves where the system
// cannot tell.
std::filesystem::path runningExecutable(const char* argv0);

// Whether this process may create files in `folder`.
bool canCreateFilesIn(const std::filesystem::path& folder);

// The folder where this user's settings of the program belong:
// %APPDATA%\Brackwell on Windows, $XDG_CONFIG_HOME/brackwell (by default
// ~/.config/brackwell) elsewhere.
std::filesystem::path userSettingsFolder();

} // namespace brackwell
