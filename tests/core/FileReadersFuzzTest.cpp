// Every reader of settings and user files meets damaged and random input: it
// must neither crash nor throw anything but a UserError, and it must leave the
// files it read as they were. The generator starts from a fixed value, so a failure repeats;
// BRACKWELL_FUZZ_ROUNDS gives more rounds on demand.
#include "TempFolder.h"
#include "TestBudget.h"

#include "base/Errors.h"
#include "formats/SavedFiles.h"
#include "formats/SettingsFile.h"
#include "store/Project.h"
#include "store/TitleLogo.h"
#include "store/WeaponSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

using namespace brackwell;

namespace {

// Applies to each reader separately, so a larger number lengthens the run once per reader.
const int kRounds = testbudget::fromEnvironment("BRACKWELL_FUZZ_ROUNDS", 150);

// Makes the damaged input. All choices draw from one random sequence, so an added or removed draw
// changes every later input of the same test.
class Garbage {
public:
    explicit Garbage(unsigned start) : rng_(start) {}

    // Gives a number from 0 to n - 1. Zero is handled apart, because n - 1 would wrap round to the
    // largest size_t.
    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    std::string randomBytes(size_t maxLength)
    {
        // The added 1 makes maxLength itself a possible length; an empty string is possible too.
        std::string s(below(maxLength + 1), '\0');
        for (char& c : s)
            c = static_cast<char>(below(256));
        return s;
    }

    // A damaged form of a good file: cut short, bytes changed, lines dropped,
    // numbers replaced, or structure characters sprinkled in.
    std::string damage(std::string good)
    {
        static const char* const junk[] = {"[", "]", "=", ";", "\r", "\n", "\"", "-", "x", "99999999999", " ", "\xE9", "\0"};
        switch (below(5)) {
        case 0:
            // The cut can fall anywhere, from nothing left to the whole file kept.
            good.resize(below(good.size() + 1));
            break;
        case 1:
            // Bytes are overwritten in place, so the length stays the same. An empty text ends the
            // loop, as it has no byte to change.
            for (size_t k = below(20) + 1; k > 0 && !good.empty(); --k)
                good[below(good.size())] = static_cast<char>(below(256));
            break;
        case 2: {
            std::string kept;
            size_t start = 0;
            while (start < good.size()) {
                size_t end = good.find('\n', start);
                end = end == std::string::npos ? good.size() : end + 1;
                // Keeps about two lines in three. A line goes or stays together with its line end,
                // and a last line without one ends at the end of the text.
                if (below(3) != 0)
                    kept += good.substr(start, end - start);
                start = end;
            }
            good = kept;
            break;
        }
        case 3:
            // About one digit in four is replaced. The search moves on by one character only, so
            // digits of a long number just put in can be hit again.
            for (size_t pos = 0; (pos = good.find_first_of("0123456789", pos)) != std::string::npos; ++pos)
                if (below(4) == 0)
                    good.replace(pos, 1, junk[below(std::size(junk))]);
            break;
        default:
            // The position after the last character is allowed, so this also works on an empty
            // text.
            for (size_t k = below(30) + 1; k > 0; --k)
                good.insert(below(good.size() + 1), junk[below(std::size(junk))]);
            break;
        }
        return good;
    }

    std::string next(const std::string& good)
    {
        // A quarter of the files are empty, a quarter are random bytes and half are damaged good
        // ones.
        switch (below(4)) {
        case 0: return {};
        case 1: return randomBytes(4096);
        default: return damage(good);
        }
    }

private:
    std::mt19937 rng_;
};

std::map<std::string, std::string> snapshot(const std::filesystem::path& dir)
{
    // File names are the keys, so a file that was created, removed or renamed shows up just like
    // changed contents. Subfolders are not searched.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = bytesOf(entry.path());
    return files;
}

// Runs the reader; only UserError may escape, and nothing in the folder may change.
void survives(const TempFolder& dir, Project& p, const std::function<void(Project&)>& read)
{
    // Taken after the test has put the bad file in place. Any exception other than UserError
    // passes through and fails the test, while after a UserError the folder is still compared.
    const auto before = snapshot(dir.path());
    try {
        read(p);
    } catch (const UserError&) {
    }
    EXPECT_EQ(snapshot(dir.path()), before);
}

// Ten megabytes without a line end.
const std::string kHugeLine(10u << 20, 'x');

} // namespace

TEST(FileReadersFuzz, SettingsReader)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    Project good;
    good.store().setOn("led_SaveSelctedMODS", true);
    good.store().click("ledRCode_1");
    good.store().click("ledRCode_8");
    // Real saved files are the starting point, so the damaged ones still resemble what the reader
    // expects and get further into it than pure noise would.
    saveSettings(good, where);
    const std::string goodIni = bytesOf(where.settingsFile);
    const std::string goodMods = bytesOf(where.file(".txt"));

    Garbage garbage(20240611);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeBytes(where.settingsFile, garbage.next(goodIni));
        writeBytes(where.file(".txt"), garbage.next(goodMods));
        writeBytes(where.file("_OptM61.txt"), garbage.randomBytes(512));
        Project p;  // the settings are read into a fresh window
        survives(dir, p, [&](Project& p) { loadSettings(p, where); });
    }
    // The huge text is the value of a well-formed key here, while the second file consists of
    // nothing else.
    writeBytes(where.settingsFile, "[IS_THERE_A_SAVE]\r\nsave=262\r\n[LMD_Edit]\r\nedt_262=" + kHugeLine + "\r\n");
    writeBytes(where.file(".txt"), kHugeLine);
    Project p;
    survives(dir, p, [&](Project& p) { loadSettings(p, where); });
}

TEST(FileReadersFuzz, UserFileReaders)
{
    TempFolder dir;
    const auto file = dir / "chosen.kesto";
    Project good;
    good.store().click("ledRCode_1");
    const std::vector<std::string> goodLines = buttonLayoutLines(good.store());
    std::string goodLayout;
    for (const auto& l : goodLines)
        goodLayout += l + "\r\n";

    // All readers take the same path by reference; the loop below rewrites that file before each
    // call.
    const std::vector<std::pair<const char*, std::function<void(Project&)>>> readers = {
        {"button layout", [&](Project& p) { loadButtonLayout(p.store(), file); }},
        {"mod set", [&](Project& p) { loadModSet(p, file); }},
        {"option list", [&](Project& p) { loadLinesFile(p.store(), optionListSetting(56), file); }},
        {"ASCII art", [&](Project& p) { loadLinesFile(p.store(), kAsciiArtSetting, file); }},
        {"logo picture", [&](Project& p) { loadLogoFile(p.store(), file); }},
        {"weapon slot", [&](Project& p) {
             // Without this setting in the store there is nowhere to load the lines, so the reader
             // is not called.
             if (p.store().find(weaponSlotSetting(1)))
                 loadLinesFile(p.store(), weaponSlotSetting(1), file);
         }},
    };
    Garbage garbage(7);
    for (const auto& [what, read] : readers) {
        SCOPED_TRACE(what);
        Project p;  // one window meets every file in turn
        for (int round = 0; round < kRounds; ++round) {
            // Odd rounds start from a button layout and even rounds from a list of mod numbers,
            // whichever reader is being tested, so readers also meet files of the wrong kind.
            writeBytes(file, garbage.next(round % 2 ? goodLayout : "1\r\n8\r\n21\r\n"));
            survives(dir, p, read);
        }
        writeBytes(file, kHugeLine);
        survives(dir, p, read);
        // The last case is a file that does not exist; the reader must not create it either.
        std::filesystem::remove(file);
        survives(dir, p, read);
    }
}
