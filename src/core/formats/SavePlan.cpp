#include "formats/SavePlan.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "files/FileSize.h"
#include "files/TextFile.h"
#include "store/Store.h"

#include <algorithm>

namespace brackwell {

namespace {

constexpr const char* kNothingSaved = " Nothing was saved.";
// A file too large names at most this many of its largest settings.
constexpr size_t kMostNamed = 3;

std::string quotedName(const std::filesystem::path& path) { return "\"" + printable(path.string()) + "\""; }

// The bytes a setting puts in a file, about: its text, or its lines with their
// line ends.
std::uintmax_t heldBytes(const Setting& s)
{
    std::uintmax_t bytes = s.text().size();
    for (const std::string& line : s.lines())
        bytes += line.size() + 2;
    return bytes;
}

bool holdsPlainText(const Setting& s)
{
    if (!isPlainText(s.text()))
        return false;
    const std::vector<std::string>& lines = s.lines();
    return std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return isPlainText(l); });
}

std::string listed(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// The settings that fill a file, largest first: each that holds a tenth of
// it or more, at most a few, and at least the largest one:
// "SyMemoCustomScript (2.7 MB) and SMemoArtText (2.4 MB)".
std::string largestHolders(const PlannedFile& f)
{
    std::vector<const Setting*> bySize = f.holders;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const Setting* a, const Setting* b) { return heldBytes(*a) > heldBytes(*b); });
    std::vector<std::string> names;
    for (const Setting* s : bySize) {
        const std::uintmax_t bytes = heldBytes(*s);
        if (names.size() == kMostNamed || bytes == 0 || (!names.empty() && bytes * 10 < f.bytes.size()))
            break;
        names.push_back(s->name() + " (" + megabytes(bytes) + ")");
    }
    return listed(names);
}

void refuseTooLarge(const PlannedFile& f)
{
    const std::uintmax_t size = f.bytes.size();
    if (size <= kLargestReadableFile)
        return;
    const std::string holders = largestHolders(f);
    throw UserError((holders.empty() ? std::string("The settings") : holders) + " would make the file " +
                    quotedName(f.path) + " " + sizeBeyond(size, kLargestReadableFile) +
                    ", and the largest file Brackwell reads back is " + limitBelow(size, kLargestReadableFile) + "." +
                    kNothingSaved);
}

void refuseControlCharacters(const PlannedFile& f)
{
    std::vector<std::string> names;
    for (const Setting* s : f.holders)
        if (!holdsPlainText(*s))
            names.push_back(s->name());
    if (!names.empty())
        throw UserError(listed(names) + (names.size() == 1 ? " holds" : " hold") +
                        " a control character, which no text file keeps: the next start would not read " +
                        quotedName(f.path) + "." + kNothingSaved);
}

} // namespace

void refuseNonRegularPlace(const std::filesystem::path& file)
{
    if (const std::string kind = nonRegularKind(file); !kind.empty())
        throw UserError("The settings are saved only to regular files, and " + quotedName(file) + " is " + kind +
                        "." + kNothingSaved);
}

void refuseUnreadableSave(const std::vector<PlannedFile>& files)
{
    for (const PlannedFile& f : files) {
        refuseNonRegularPlace(f.path);
        refuseControlCharacters(f);
        refuseTooLarge(f);
    }
}

} // namespace brackwell
