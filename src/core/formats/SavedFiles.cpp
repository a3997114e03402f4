/*
 * Writes and reads the line files that the user picks: a button layout, a mod set, or the lines of
 * one setting. buttonLayoutLines sets the order of a layout's lines and loadButtonLayout relies on
 * the same order, so the two must change together. readModSet checks a whole list before anything
 * is loaded from it, and loading the settings uses it as well.
 */
#include "formats/SavedFiles.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "files/TextFile.h"
#include "store/Project.h"

namespace brackwell {

namespace {

// A layout file therefore needs 36 lines: two blocks of this length.
constexpr int kButtonSlots = 18;
constexpr const char* kLayoutName = "edtBL_Name";

// Looks a setting up and insists on a kind with lines, so that saving and loading refuse the same
// settings.
Setting& withLines(Store& store, std::string_view name)
{
    Setting& s = store.at(name);
    const Kind k = s.kind();
    if (k != Kind::CodeText && k != Kind::PlainText && k != Kind::ItemList && k != Kind::PlainList)
        throw InvalidKindError("The setting '" + s.name() + "' holds no lines.");
    return s;
}

std::string fullPath(const std::filesystem::path& file)
{
    // With the error code, a path that cannot be made absolute is shown as it was given instead of
    // raising an error.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute).string();
}

// Counts lines from 1, as the messages do. The result refers into `lines`, which must outlive it.
const std::string& layoutLine(const std::vector<std::string>& lines, size_t n, const std::filesystem::path& file)
{
    if (n > lines.size())
        throw UserError("The button layout file \"" + printable(file.string()) + "\" ends after " +
                        std::to_string(lines.size()) + " lines; it needs " + std::to_string(2 * kButtonSlots) + ".");
    return lines[n - 1];
}

} // namespace

const FileDialogKind& projectFileDialog()
{
    static const FileDialogKind kind{"Brackwell (.kesto)", "*.kesto", "kesto"};
    return kind;
}

const FileDialogKind& plainFileDialog()
{
    static const FileDialogKind kind{};
    return kind;
}

const FileDialogKind& vanticFileDialog()
{
    static const FileDialogKind kind{"Vantic script (.vantic)", "*.vantic", "vantic"};
    return kind;
}

std::vector<std::string> buttonLayoutLines(const Store& store)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= kButtonSlots; ++n)
        lines.push_back(store.text("CurvyEdit" + std::to_string(n)));
    for (int n = 1; n <= kButtonSlots; ++n)
        lines.push_back(std::to_string(store.index("LMDListComboBox" + std::to_string(n))));
    return lines;
}

void saveButtonLayout(Store& store, const std::filesystem::path& file)
{
    // Written first, so that a failed write leaves the layout name as it was.
    writeLines(file, buttonLayoutLines(store));
    store.setText(kLayoutName, fullPath(file));
}

void loadButtonLayout(Store& store, const std::filesystem::path& file)
{
    // The whole file is read before the store is touched, so an unreadable file changes nothing.
    const auto lines = readLines(file);
    store.setText(kLayoutName, fullPath(file));
    for (int n = 1; n <= kButtonSlots; ++n)
        store.setText("CurvyEdit" + std::to_string(n), layoutLine(lines, static_cast<size_t>(n), file));
    for (int n = 1; n <= kButtonSlots; ++n) {
        const size_t line = static_cast<size_t>(kButtonSlots + n);
        int position = 0;
        try {
            position = toInt(layoutLine(lines, line, file));
        } catch (const ConversionError& e) {
            throw UserError("The button layout file \"" + printable(file.string()) + "\", line " +
                            std::to_string(line) + ": " + e.what() + ".");
        }
        store.setIndex("LMDListComboBox" + std::to_string(n), position);
    }
}

void saveModSet(const Project& project, const std::filesystem::path& file)
{
    writeLines(file, project.mods().entries());
}

std::vector<std::string> readModSet(const std::filesystem::path& file)
{
    std::vector<std::string> lines = readLines(file);
    for (size_t i = 0; i < lines.size(); ++i) {
        try {
            // Only the check matters here; the number is dropped and the entry is returned as
            // text.
            toInt(lines[i]);
        } catch (const ConversionError& e) {
            throw UserError("The mod set \"" + printable(file.string()) + "\", line " + std::to_string(i + 1) + ": " +
                            e.what() + ".");
        }
    }
    return lines;
}

std::string loadModSet(Project& project, const std::filesystem::path& file)
{
    // readModSet throws before load is called, so a bad entry leaves the current selection alone.
    project.mods().load(readModSet(file));
    return excludedPairsNotice(project.mods().codes());
}

void saveLinesFile(const Store& store, std::string_view setting, const std::filesystem::path& file)
{
    writeLines(file, withLines(const_cast<Store&>(store), setting).lines());
}

void loadLinesFile(Store& store, std::string_view setting, const std::filesystem::path& file)
{
    // The kind is checked before the file is opened.
    Setting& s = withLines(store, setting);
    store.setItems(s, readLines(file));
}

std::string optionListSetting(int code) { return "lb_OptionsM" + std::to_string(code); }


} // namespace brackwell
