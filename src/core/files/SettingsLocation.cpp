#include "files/SettingsLocation.h"

#include "files/NativeFile.h"
#include "files/TextFile.h"
#include "model/Text.h"

#include <cstdlib>
#include <string>

namespace brackwell {

namespace {

constexpr const char* kProgramName = "brackwell";

std::filesystem::path configFolder()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / kProgramName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / kProgramName;
    return std::filesystem::temp_directory_path() / kProgramName;
}

} // namespace

std::filesystem::path SettingsLocation::file(std::string_view ending) const
{
    return std::filesystem::path(base.string() + std::string(ending));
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
    if (!native::isWritableFolder(folder)) {
        folder = configFolder();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    return settingsAt(folder / (std::string(kProgramName) + ".ini"));
}

std::filesystem::path runningExecutable(const char* argv0)
{
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self;
    if (!argv0 || !*argv0)
        return {};
    return std::filesystem::absolute(argv0, ec);
}

} // namespace brackwell
