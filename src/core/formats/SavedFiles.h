#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class Project;
class Store;

// The files the user chooses with a file dialog: plain text, one value per
// line, lines ended by CR LF; a final line break adds no empty value. A file
// that cannot be read or written raises a UserError naming it, and a failed
// load changes nothing.

// What a file dialog offers. The same dialog serves several kinds of file.
struct FileDialogKind {
    std::string description;       // shown in the filter; empty: no filter
    std::string pattern;           // "*.kesto"; empty: every file
    std::string defaultExtension;  // without the dot, added to a name typed without one; empty: none
};
// Button layouts, option lists and weapon slots.
const FileDialogKind& projectFileDialog();
// Mod sets and ASCII art.
const FileDialogKind& plainFileDialog();
// Logo pictures (open only; loaded by loadLogoFile of store/TitleLogo.h).
const FileDialogKind& vanticFileDialog();

// Button layout file: the 18 role symbols, then the 18 selected positions.
std::vector<std::string> buttonLayoutLines(const Store& store);
// Writes the layout, then shows the file's full path in `edtBL_Name`.
void saveButtonLayout(Store& store, const std::filesystem::path& file);
// Shows the file's full path in `edtBL_Name`, then sets the slots in order. A
// file too short, or a position that is not a whole number, stops the load
// with an error at that slot; the slots before it keep their new values.
void loadButtonLayout(Store& store, const std::filesystem::path& file);

// Mod set file: the codes of the selected-mods list in order.
void saveModSet(const Project& project, const std::filesystem::path& file);
// Returns what the user should know about the loaded list (mods in it that
// exclude each other), or an empty text.
std::string loadModSet(Project& project, const std::filesystem::path& file);
// The lines of a mod set file, or of the selected-mods file of the settings,
// which has the same form. Throws UserError naming the file and the line of
// an entry that is not a whole number.
std::vector<std::string> readModSet(const std::filesystem::path& file);

// Files holding the lines (or items) of one setting: option lists of the user
// mods, weapon slot code, ASCII art.
void saveLinesFile(const Store& store, std::string_view setting, const std::filesystem::path& file);
void loadLinesFile(Store& store, std::string_view setting, const std::filesystem::path& file);
std::string optionListSetting(int code);
inline constexpr const char* kAsciiArtSetting = "SMemoArtText";

} // namespace brackwell
