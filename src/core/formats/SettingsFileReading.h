#pragma once
#include "files/IniFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Reading the settings file and its companions at the start and before a
// save, and keeping aside, before a save replaces it, a file that could not
// be read as it was written.
namespace brackwell::settingsfiles {

inline constexpr const char* kUnreadableEnding = ".unreadable";

// What a file of sections and keys held: its keys, or why it could not be
// read whole.
struct IniRead {
    IniFile ini;
    std::string problem;  // empty when the file was read whole or does not exist
    std::string readAnyway = {};  // what was read all the same ("The other keys are read"), when anything was
};

// The settings file, and the choices file. A file that is missing reads as
// empty, without a problem.
IniRead readSettingsFile(const std::filesystem::path& path);
IniRead readChoicesFile(const std::filesystem::path& path);

// What the start tells of a file that could not be read whole, and what it
// does instead (`instead`, for a file read not at all).
std::string readProblem(const IniRead& read, const std::filesystem::path& file, const std::string& instead);

// A save never destroys what it could not read: the old file is copied aside
// first. Throws when not even a copy can be made; the file then stays.
void keepAside(const std::filesystem::path& file);

// What the start tells when a companion file is there but cannot be read.
std::string asideNote(const std::filesystem::path& file);

// A companion file that is not a regular file (a pipe would block the start)
// is refused.
void refuseNonRegular(const std::filesystem::path& file);

// The lines of a companion file, and what it mixes when its lines are in two
// encodings.
struct CompanionRead {
    std::vector<std::string> lines;
    std::string mixed;  // the problem of a file that mixes encodings
};

CompanionRead readCompanion(const std::filesystem::path& file);
// Throws when a companion file cannot be read back as it was written.
void readCompanionWhole(const std::filesystem::path& file);

// Whether a companion file can be read back as what it holds; `read` throws
// UserError when it cannot.
bool readable(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& read);

} // namespace brackwell::settingsfiles
