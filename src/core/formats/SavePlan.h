#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace brackwell {

class Setting;

// One file a save of the settings writes: where, its bytes, and the settings
// whose values it holds (to name them when the file cannot be written).
struct PlannedFile {
    std::filesystem::path path;
    std::string bytes;
    std::vector<const Setting*> holders;
    bool keepAsideFirst = false;  // the file there could not be read: copy it aside before replacing it
};

// Refuses, before anything is written, a save that the next start could not
// read back: a file larger than the readers take, a value holding a control
// character that no text file keeps, or a place that is not a regular file (a
// pipe would block the save, a device would take the bytes and keep nothing).
// Throws UserError naming the settings and the limit; the message ends in
// "Nothing was saved."
void refuseUnreadableSave(const std::vector<PlannedFile>& files);
// The same refusal for one place that is not a regular file.
void refuseNonRegularPlace(const std::filesystem::path& file);

} // namespace brackwell
