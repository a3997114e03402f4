/*
 * Checks planned settings files before they are written and throws a UserError at the first one
 * that could not be read back. For each file it looks at the path, then at the text of the
 * settings it holds, then at its finished size. The messages end by saying that nothing was saved,
 * so the check has to run over the whole plan before the first file is written.
 */
#include "model/SavePlan.h"

#include "base/Printable.h"
#include "files/FileSize.h"
#include "files/TextFile.h"
#include "model/Errors.h"
#include "model/Store.h"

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
    // Two bytes a line stand for CR and LF, so the lines "ab" and "c" count as 4 + 3 = 7.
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
    // Three names read "A, B and C": the last one takes " and " in place of the comma.
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// The largest settings of a file, as many as it takes to bring it within the
// limit (at most a few): "SyMemoCustomScript (2.7 MB) and SMemoArtText (2.4 MB)".
std::string largestHolders(const PlannedFile& f)
{
    std::vector<const Setting*> bySize = f.holders;
    // Settings of equal size keep the order they have among the holders.
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const Setting* a, const Setting* b) { return heldBytes(*a) > heldBytes(*b); });
    // The subtraction is unsigned, so the file must already be larger than the limit or the result
    // wraps to a huge number. refuseTooLarge returns early for the others.
    const std::uintmax_t excess = f.bytes.size() - kLargestReadableFile;
    std::vector<std::string> names;
    std::uintmax_t named = 0;
    for (const Setting* s : bySize) {
        // With 3 MB too much and settings of 2, 1.5 and 1 MB, the first two are named, as their
        // 3.5 MB cover the excess. Sorted order means that the first empty setting ends the list.
        if (named >= excess || names.size() == kMostNamed || heldBytes(*s) == 0)
            break;
        names.push_back(s->name() + " (" + megabytes(heldBytes(*s)) + ")");
        named += heldBytes(*s);
    }
    return listed(names);
}

void refuseTooLarge(const PlannedFile& f)
{
    const std::uintmax_t size = f.bytes.size();
    // A file of exactly the limit passes.
    if (size <= kLargestReadableFile)
        return;
    // Empty when the file has no holders or they hold no bytes; the message then speaks of "The
    // settings" in general.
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

void refuseNonRegular(const PlannedFile& f)
{
    if (const std::string kind = nonRegularKind(f.path); !kind.empty())
        throw UserError("The settings are saved only to regular files, and " + quotedName(f.path) + " is " + kind +
                        "." + kNothingSaved);
}

} // namespace

void refuseUnreadableSave(const std::vector<PlannedFile>& files)
{
    for (const PlannedFile& f : files) {
        refuseNonRegular(f);
        refuseControlCharacters(f);
        refuseTooLarge(f);
    }
}

} // namespace brackwell
