#include "files/SettingsLocation.h"

#include "files/TextFile.h"
#include "base/Text.h"

#include <string>

namespace brackwell {

const char* const kBuildFolderMarker = BRACKWELL_BUILD_FOLDER_MARKER;

namespace {

bool keepsSettingsBesideItself(const std::filesystem::path& folder)
{
#ifndef _WIN32
    // Installed programs share one folder per user, never the folder of the executable.
    std::error_code ec;
    if (!std::filesystem::exists(folder / kBuildFolderMarker, ec))
        return false;
#endif
    return canCreateFilesIn(folder);
}

} // namespace

std::filesystem::path SettingsLocation::file(std::string_view ending) const
{
    std::filesystem::path path = base;
    path += std::string(ending);
    return path;
}

SettingsLocation settingsAt(const std::filesystem::path& settingsFile)
{
    // The companions belong to the file a link leads to, whatever name it is
    // reached by. Every companion ends in ".txt": a settings file named so
    // keeps its whole name in theirs, or the selected-mods file would be the
    // settings file.
    std::filesystem::path base = linkTarget(settingsFile);
    if (!equalsIgnoreCase(base.extension().string(), ".txt"))
        base.replace_extension();
    return {settingsFile, base};
}

SettingsLocation programSettings(const std::filesystem::path& executable)
{
    std::filesystem::path folder = executable.parent_path();
    if (!keepsSettingsBesideItself(folder)) {
        folder = userSettingsFolder();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    return settingsAt(folder / "brackwell.ini");
}

} // namespace brackwell
