/*
 * Checks how text is decoded, read and saved, mostly on real files in a TempFolder. The TextFile
 * tests pass bytes straight to the decoder or put them in a file with writeBytes, so what is read
 * does not depend on the library's own writer. The AtomicSave tests save through links, into a
 * pipe, from two threads and beside the remains of killed processes, then compare the content
 * through bytesOf and look for stray files with leftovers. Expected refusals go through errorOf,
 * which turns a UserError into its message.
 */
#include "TempFolder.h"

#include "files/Encoding.h"
#include "files/TextFile.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace brackwell;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// An empty result means that no UserError was thrown, so one string serves to check both success
// and the wording of a refusal. Exceptions of other types pass through to the caller.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

// Names in the folder other than those given: what a save left behind.
std::vector<std::string> leftovers(const TempFolder& dir, std::initializer_list<std::string> expected)
{
    std::vector<std::string> extra;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            extra.push_back(name);
    }
    return extra;
}

} // namespace

TEST(TextFile, EveryLineEndAndEncodingOfWindowsEditorsIsRead)
{
    // The UTF-16 texts hold NUL bytes, so their length is given: two bytes of mark and six units
    // of two bytes make 14. The literals are split before the digit 1 because "\01" would be read
    // as one octal escape.
    const std::pair<const char*, std::string> cases[] = {
        {"CR LF", "a=1\r\nb\r\n"},
        {"LF", "a=1\nb\n"},
        {"CR alone", "a=1\rb\r"},
        {"mixed, no final break", "a=1\r\nb"},
        {"UTF-8 with mark", "\xEF\xBB\xBF" "a=1\r\nb\r\n"},
        {"UTF-16 little-endian", std::string("\xFF\xFE" "a\0=\0" "1\0\r\0\n\0" "b\0", 14)},
        {"UTF-16 big-endian", std::string("\xFE\xFF" "\0a\0=\0" "1\0\r\0\n\0b", 14)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(textLines(bytes), (Lines{"a=1", "b"})) << what;

    // A CR followed by another CR ends two lines, while CR LF ends one. The last CR LF closes the
    // empty fourth line and does not start a fifth.
    EXPECT_EQ(textLines("a\r\rb\r\n\r\n"), (Lines{"a", "", "b", ""}));
    // Letters beyond one UTF-16 unit, and a lone surrogate.
    EXPECT_EQ(textLines(std::string("\xFF\xFE" "\x3C\xD8\xAE\xDF" "\x00\xD8" "x\0", 10)),
              (Lines{"\xF0\x9F\x8E\xAE\xEF\xBF\xBDx"}));
}

TEST(TextFile, EachLineIsDecodedOnItsOwn)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
        // Line numbers counted from 1. The list stays empty when no line holds UTF-8 letters
        // beyond ASCII, as in "Windows-1252 alone": there the whole text has one encoding and no
        // line stands out.
        std::vector<int> windows1252Lines;
    };
    const Case cases[] = {
        {"one Windows-1252 line amid UTF-8", "Caf\xC3\xA9 Noir\r\nCaf\xE9\r\n\xC3\xBC", "Caf\xC3\xA9 Noir\r\nCaf\xC3\xA9\r\n\xC3\xBC", {2}},
        {"Windows-1252 alone", "Caf\xE9\n\x80\nplain", "Caf\xC3\xA9\n\xE2\x82\xAC\nplain", {}},
        {"lines ended by CR alone", "\xC3\xA9\r\xE9\r\xE9", "\xC3\xA9\r\xC3\xA9\r\xC3\xA9", {2, 3}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\xA9\n\xE9\n", "\xC3\xA9\n\xC3\xA9\n", {2}},
        {"UTF-8 alone", "\xC3\xA9\n", "\xC3\xA9\n", {}},
    };
    for (const Case& c : cases) {
        const DecodedText decoded = decodeTextLines(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.what;
        EXPECT_EQ(decoded.windows1252Lines, c.windows1252Lines) << c.what;
    }
}

TEST(TextFile, InputsLargerThanAnyRealFileAreRefusedWithTheirSize)
{
    TempFolder dir;
    const auto big = dir / "big.kesto";
    {
        // Writing a single byte at offset 5242879 makes a file of 5 x 1048576 bytes without
        // producing the content before it.
        std::ofstream out(big, std::ios::binary);
        out.seekp(static_cast<std::streamoff>(5u << 20) - 1);
        out.put('\n');
    }
    const std::string tooBig = errorOf([&] { readLines(big); });
    EXPECT_NE(tooBig.find("big.kesto"), std::string::npos) << tooBig;
    EXPECT_NE(tooBig.find("5.0 MB"), std::string::npos) << tooBig;

    // The limit itself is still accepted; the file of one byte more further down is refused.
    writeBytes(dir / "fits.kesto", std::string(kLargestReadableFile, 'x'));
    EXPECT_EQ(readBytes(dir / "fits.kesto").size(), kLargestReadableFile);
    // What is saved is always what a reader takes: lines that grow past the
    // limit with their CR LF are not written.
    const std::vector<std::string> shortLines(kLargestReadableFile / 3, "ab");
    // 1398101 lines of two letters are 2796202 bytes, well below the limit. CR LF makes each line
    // four bytes, 5592404 in all, which the message rounds to 5.3 MB.
    EXPECT_NE(errorOf([&] { writeLines(dir / "grown.kesto", shortLines); }).find("5.3 MB"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "grown.kesto"));
    // One byte more would read "4.0 MB" beside "4 MB": its bytes tell the difference.
    writeBytes(dir / "just.kesto", std::string(kLargestReadableFile + 1, 'x'));
    EXPECT_NE(errorOf([&] { readLines(dir / "just.kesto"); })
                  .find("(4194305 bytes; the largest file Brackwell reads is 4 MB, 4194304 bytes)"),
              std::string::npos);

    // Sources that do not tell their size are read up to the limit.
    std::istringstream endless(std::string(kLargestReadableFile + 1, '\0'));
    const std::string fromStream = errorOf([&] { readBytes(endless, "<stdin>"); });
    EXPECT_NE(fromStream.find("<stdin>"), std::string::npos) << fromStream;
    EXPECT_NE(fromStream.find("more than 4 MB"), std::string::npos) << fromStream;
    // This device never reports an end, so the call returns only if reading stops at the limit.
    // Systems without it skip the check.
    if (fs::exists("/dev/zero")) {
        const std::string zero = errorOf([&] { readLines("/dev/zero"); });
        EXPECT_NE(zero.find("\"/dev/zero\" is too large"), std::string::npos) << zero;
    }
}

#ifndef _WIN32

TEST(AtomicSave, ALinkIsFollowedAndTheFileKeepsItsPermissions)
{
    TempFolder dir;
    fs::create_directory(dir / "real");
    writeBytes(dir / "real" / "settings.ini", "old");
    ::chmod((dir / "real" / "settings.ini").c_str(), 0600);
    // The targets are relative and count from the folder that holds the link, so the save has to
    // resolve two links in turn to arrive at real/settings.ini.
    fs::create_symlink("real/settings.ini", dir / "link.ini");
    fs::create_symlink("link.ini", dir / "link-to-link.ini");

    writeFileAtomically(dir / "link-to-link.ini", "new");
    // Renaming a new file onto the path as given would replace the link itself by a plain file and
    // leave the old content behind it.
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-link.ini"));
    EXPECT_EQ(bytesOf(dir / "real" / "settings.ini"), "new");
    // The file was narrowed to 0600 above. A replacement created with default permissions would
    // usually be readable by others as well.
    EXPECT_EQ(fs::status(dir / "real" / "settings.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(leftovers(dir, {"real", "link.ini", "link-to-link.ini"}).empty());

    // A link to a file not made yet makes it where the link points.
    fs::create_symlink("real/later.txt", dir / "later.txt");
    writeLines(dir / "later.txt", {"a"});
    EXPECT_EQ(bytesOf(dir / "real" / "later.txt"), "a\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "later.txt"));
}

TEST(AtomicSave, AReadOnlyFileIsRefusedAndKept)
{
    TempFolder dir;
    const auto file = dir / "kept.ini";
    writeBytes(file, "old");
    ::chmod(file.c_str(), 0444);
    // Replacing a file by a rename asks for write permission on the folder, not on the file, so
    // the refusal has to come from looking at the file's own permissions.
    const std::string error = errorOf([&] { writeFileAtomically(file, "new"); });
    EXPECT_NE(error.find("kept.ini"), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(bytesOf(file), "old");
    EXPECT_TRUE(leftovers(dir, {"kept.ini"}).empty());
}

TEST(AtomicSave, APipeIsWrittenWhereItStands)
{
    TempFolder dir;
    const auto pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing waits until somebody opens it for reading, so the reader needs a
    // thread of its own. The join below must come before received is looked at.
    std::thread reader([&] { received = bytesOf(pipe); });
    writeLines(pipe, {"main {", "}"});
    reader.join();
    EXPECT_EQ(received, "main {\r\n}\r\n");
    // A save that put a regular file in the pipe's place would leave the reader waiting and fail
    // here.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(leftovers(dir, {"pipe"}).empty());
}

#endif

TEST(AtomicSave, SavesAtTheSameTimeEachLeaveAWholeFile)
{
    TempFolder dir;
    const auto file = dir / "shared.ini";
    // The two contents have the same length and differ in every byte, so a file mixed from both
    // saves equals neither of them.
    const std::string a(100000, 'a');
    const std::string b(100000, 'b');
    std::vector<std::string> errors;
    std::mutex guard;
    auto saveMany = [&](const std::string& content) {
        for (int i = 0; i < 40; ++i) {
            // The message is collected here because an exception that leaves a thread's function
            // ends the whole program. The lock is needed as both threads append to the same
            // vector.
            const std::string error = errorOf([&] { writeFileAtomically(file, content); });
            if (!error.empty()) {
                std::lock_guard<std::mutex> lock(guard);
                errors.push_back(error);
            }
        }
    };
    std::thread first(saveMany, a);
    std::thread second(saveMany, b);
    first.join();
    second.join();
    // The message part runs only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::string last = bytesOf(file);
    EXPECT_TRUE(last == a || last == b);
    EXPECT_TRUE(leftovers(dir, {"shared.ini"}).empty());
}

#ifndef _WIN32

// A save killed before it ended leaves its temporary file; the next save of
// the same file removes those of processes that are gone, and no other file.
TEST(AtomicSave, TheTemporaryFilesOfKilledSavesAreRemovedByTheNext)
{
    TempFolder dir;
    // The child ends at once, which yields a process number that has been in use and is now gone.
    // With _exit it skips the exit handlers and buffered output it inherited from the test.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    int status = 0;
    // An ended child keeps its process number until its parent has waited for it, so without this
    // call the number would not be free.
    waitpid(child, &status, 0);
    const std::string dead = std::to_string(child);
    // The parent of the test process serves as a running process other than the one that saves.
    const std::string running = std::to_string(getppid());
    // The first two names are remains to be removed. The others each differ in one point: a
    // running process, another file's name, no counter after the process number, and a letter
    // before the number.
    for (const std::string& name : {"my.ini." + dead + "-0.tmp", "my.ini." + dead + "-3.tmp",
                                    "my.ini." + running + "-0.tmp", "other.ini." + dead + "-0.tmp",
                                    "my.ini." + dead + ".tmp", "my.ini.x" + dead + "-0.tmp"})
        writeBytes(dir / name, "half a save");
    writeFileAtomically(dir / "my.ini", "whole\r\n");
    std::vector<std::string> left = leftovers(dir, {"my.ini"});
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(left.begin(), left.end());
    Lines kept{"my.ini." + dead + ".tmp", "my.ini." + running + "-0.tmp", "my.ini.x" + dead + "-0.tmp",
               "other.ini." + dead + "-0.tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

#endif

TEST(TextFile, FilesThatAreNoTextAreRefusedWhereTextMustBe)
{
    TempFolder dir;
    const std::pair<const char*, std::string> notText[] = {
        {"UTF-16 without its mark", std::string("a\0=\0" "1\0\r\0\n\0", 10)},
        {"a NUL byte", std::string("main {\0}\r\n", 10)},
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"control bytes", "ab\x01\x02\x03"},
        {"bytes Windows-1252 leaves unassigned", "caf\x81\x8D"},
    };
    for (const auto& [what, bytes] : notText) {
        writeBytes(dir / "f.txt", bytes);
        // The bytes are decoded without errorOf, so decodeText has to return for these inputs too;
        // the refusal belongs to isPlainText and the reading function.
        EXPECT_FALSE(isPlainText(decodeText(bytes))) << what;
        const std::string error = errorOf([&] { readPlainTextLines(dir / "f.txt"); });
        EXPECT_NE(error.find("\"" + (dir / "f.txt").string() + "\" is not a text file."), std::string::npos) << what;
    }
    // Tab and form feed count as text. A UTF-8 mark is dropped only at the start of a file, so the
    // one on the second line stays in its text.
    writeBytes(dir / "f.txt", "\tif (a)\f\r\n\xEF\xBB\xBF caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(readPlainTextLines(dir / "f.txt"), (Lines{"\tif (a)\f", "\xEF\xBB\xBF caf\xC3\xA9 \xE2\x82\xAC"}));
}
