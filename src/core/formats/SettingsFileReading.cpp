/*
 * Reads files of keys and companion files of lines, and turns what stands in the way into
 * sentences for the user. Reading keys returns the problem inside IniRead, beside whatever keys
 * were read; reading lines throws UserError and returns only mixed encodings as a value.
 * readProblem and asideNote announce the copy that keepAside makes, so all three test for a
 * regular file in the same way.
 */
#include "formats/SettingsFileReading.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "description/FieldForm.h"
#include "files/Encoding.h"
#include "files/NativeFile.h"
#include "files/TextFile.h"

namespace brackwell::settingsfiles {

namespace {

// What the start tells of a settings path that is not a regular file.
std::string notRegular(const std::string& name, const std::string& kind)
{
    return name + " is " + kind + ", and settings are read only from regular files.";
}

// A file whose lines mix UTF-8 and Windows-1252 (`lines` are those of the
// latter): `name` starts the sentence.
std::string mixedEncodings(const std::string& name, const std::vector<int>& lines)
{
    constexpr size_t kMostListed = 5;
    std::string list;
    // The last number of a short list is joined with "and", as in "3, 8 and 12". With seven lines
    // that test never holds among the first five, so the commas go on and the count closes the
    // list: "1, 2, 3, 4, 5 and 2 more".
    for (size_t i = 0; i < lines.size() && i < kMostListed; ++i)
        list += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
    if (lines.size() > kMostListed)
        list += " and " + std::to_string(lines.size() - kMostListed) + " more";
    return name + " mixes two encodings: " + (lines.size() == 1 ? "line " + list + " is" : "lines " + list + " are") +
           " not UTF-8 like the others and read as Windows-1252, which may not be what was written.";
}

// Reads the settings file, or the choices file; `what` names it in messages
// ("The settings file").
IniRead readIniFile(const std::filesystem::path& path, const std::string& what)
{
    const std::string name = what + " \"" + printable(path.string()) + "\"";
    std::error_code ec;
    // This form sets `ec` instead of throwing, and a missing file is no error to it, so the checks
    // below can tell a missing file from one that cannot be reached.
    const bool there = std::filesystem::exists(path, ec);
    if (ec == std::errc::too_many_symbolic_link_levels)
        return {{}, name + " is a loop of symbolic links, which leads to no file."};
    if (ec)
        return {{}, name + " cannot be read: " + ec.message() + "."};
    if (!there)
        return {};
    if (const std::string kind = nonRegularKind(path); !kind.empty())
        return {{}, notRegular(name, kind)};
    DecodedText decoded;
    try {
        decoded = decodeTextLines(readBytes(path));
    } catch (const UserError& e) {
        return {{}, e.what()};
    }
    const std::string& text = decoded.text;
    if (!isPlainText(text))
        return {{}, name + " is not a text file."};
    IniFile ini = IniFile::parse(text);
    // An empty file, or one of blanks and line ends alone, passes as read with no keys; only other
    // text that yields no keys is a problem.
    if (ini.empty() && text.find_first_not_of(" \t\r\n") != std::string::npos)
        return {{}, name + " holds no settings."};
    // Only the first broken section is told, and it takes precedence over mixed encodings, since
    // one problem is returned. The message is built before `ini` is moved from, because `broken`
    // refers into it.
    if (!ini.unclosedSections().empty()) {
        const IniFile::UnclosedSection& broken = ini.unclosedSections().front();
        std::string problem = name + " has a section name without its closing \"]\" on line " +
                              std::to_string(broken.line) + " (" + quotedForMessage(broken.text) +
                              "): the keys under it are not read.";
        return {std::move(ini), std::move(problem), "The other keys are read"};
    }
    if (!decoded.windows1252Lines.empty())
        return {std::move(ini), mixedEncodings(name, decoded.windows1252Lines), "Every key is read so"};
    return {std::move(ini), {}};
}

// Where a file that could not be read is kept before a save replaces it: its
// name with ".unreadable", numbered when that is taken.
std::filesystem::path asideName(const std::filesystem::path& file)
{
    std::filesystem::path aside = file;
    aside += kUnreadableEnding;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as taken. With
    // "a.ini.unreadable" and "a.ini.unreadable.2" there, the result is "a.ini.unreadable.3"; the
    // numbers end at 999.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)) && n < 1000; ++n) {
        aside = file;
        aside += kUnreadableEnding + ("." + std::to_string(n));
    }
    return aside;
}

} // namespace

IniRead readSettingsFile(const std::filesystem::path& path) { return readIniFile(path, "The settings file"); }
IniRead readChoicesFile(const std::filesystem::path& path) { return readIniFile(path, "The file"); }

std::string readProblem(const IniRead& read, const std::filesystem::path& file, const std::string& instead)
{
    std::error_code ec;
    // A path that is not a regular file, such as a folder or a loop of links, gets no promise of a
    // copy, as keepAside makes none.
    if (!std::filesystem::is_regular_file(file, ec))
        return read.problem + " " + instead + ".";
    const std::string aside = "the file is kept as \"" + printable(file.string()) + kUnreadableEnding +
                              "\" when the settings are saved.";
    if (!read.readAnyway.empty())
        return read.problem + " " + read.readAnyway + ", and " + aside;
    return read.problem + " " + instead + ", and " + aside;
}

void keepAside(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::is_regular_file(status))
        return;  // nothing there, or a folder or device that a save will not replace
    const std::filesystem::path aside = asideName(file);
    // Assigns and tests in one step: a set code means the copy failed, and the throw tells the
    // caller not to replace the file.
    if ((ec = native::copyToNew(file, aside)))
        throw UserError("The file \"" + printable(file.string()) + "\" could not be read, and no copy of it could be " +
                        "kept as \"" + printable(aside.string()) + "\" (" + ec.message() + "); it was left as it was.");
}

std::string asideNote(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    return " The file is kept as \"" + printable(file.string()) + kUnreadableEnding + "\" when the settings are saved.";
}

void refuseNonRegular(const std::filesystem::path& file)
{
    if (const std::string kind = nonRegularKind(file); !kind.empty())
        throw UserError(notRegular("The file \"" + printable(file.string()) + "\"", kind));
}

CompanionRead readCompanion(const std::filesystem::path& file)
{
    refuseNonRegular(file);
    DecodedText decoded = readPlainTextDecoded(file);
    CompanionRead read{splitLines(decoded.text), {}};
    // Mixed encodings do not throw here: the lines are returned along with the problem, and the
    // caller decides whether to use them.
    if (!decoded.windows1252Lines.empty())
        read.mixed = mixedEncodings("The file \"" + printable(file.string()) + "\"", decoded.windows1252Lines);
    return read;
}

void readCompanionWhole(const std::filesystem::path& file)
{
    if (const CompanionRead read = readCompanion(file); !read.mixed.empty())
        throw UserError(read.mixed);
}

bool readable(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& read)
{
    try {
        read(file);
        // Exceptions other than UserError pass through, so a programming error is not taken for an
        // unreadable file.
        return true;
    } catch (const UserError&) {
        return false;
    }
}

} // namespace brackwell::settingsfiles
