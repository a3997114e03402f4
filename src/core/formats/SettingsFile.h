#pragma once
#include "base/Errors.h"
#include "files/NativeFile.h"
#include "files/SettingsLocation.h"
#include "files/TextFile.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace brackwell {

class Project;
class Setting;
class Store;

// The settings file and its companion files, which carry the window's settings
// from one run to the next: read once when the window opens, written once when
// it closes.

// Reads the settings as the window does at start, after every setting holds its
// design default. A missing settings file reads as empty, so every key takes
// its reading default. Files that cannot be read are skipped and every other
// step still runs; the returned messages, one per such file, are for the user.
// A settings file that is not one (binary, or without any section) reads as
// missing and is reported; the next save keeps it as NAME.unreadable.
std::vector<std::string> loadSettings(Project& project, const SettingsLocation& where);

// Every file that settings saved at `where` may be made of: the settings file
// and its companions (the selected mods, the code texts and option lists, the
// choices), whether or not a save writes them all.
std::vector<std::filesystem::path> settingsFilesOf(const SettingsLocation& where);

// Another program holds the lock of the settings and kept it longer than the
// caller would wait.
class SettingsBusy : public UserError {
public:
    using UserError::UserError;
};

// The lock on a settings file, held while it lives, so that two programs
// saving the same settings take turns. A change that reads the settings and
// saves them again holds it from the read to the save, so that no other save
// falls in between and is lost. Throws SettingsBusy when another program
// keeps the lock for longer than `patience` (by default a few seconds), and
// UserError when the lock file cannot be made.
class SettingsLock {
public:
    static const std::chrono::milliseconds kPatience;

    explicit SettingsLock(const SettingsLocation& where, std::chrono::milliseconds patience = kPatience);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    const std::filesystem::path& settingsFile() const { return settingsFile_; }

private:
    std::filesystem::path settingsFile_;
    std::optional<native::FileLock> lock_;
};

// Writes the settings file (keeping keys of other programs' versions that it
// does not know) and the companion files, holding the settings lock. Every
// file is written whole to a temporary file that replaces the old one only
// when complete; a file there that could not be read is first copied aside
// as NAME.unreadable. All files are attempted; a UserError then names each
// file that could not be written.
void saveSettings(const Project& project, const SettingsLocation& where, const ByteWriter& write = {});
// The same for a caller that already holds the lock of these settings.
void saveSettings(const Project& project, const SettingsLocation& where, const SettingsLock& lock,
                  const ByteWriter& write = {});

// The switch that keeps the selected mods (the list and its display) in the
// settings files; while it is off they start empty at every start.
inline constexpr const char* kSaveSelectedMods = "led_SaveSelctedMODS";
// Whether mods are selected that the settings files will not keep: what the
// fronts tell beside the list of selected mods.
bool selectedModsNotKept(const Store& store);

// Whether the settings file, or a companion that holds one setting's lines,
// keeps this setting. The selection of mods follows `led_SaveSelctedMODS`,
// and the other settings are kept in the choices file (formats/ChoicesFile.h).
bool heldBySettingsFile(const Setting& s);

// The text fields in the order of their "LMD_Edit" keys: the design order of
// the description.
std::vector<std::string> savedTextFieldNames(const Store& store);

} // namespace brackwell
