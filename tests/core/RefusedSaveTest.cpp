#include "TempFolder.h"

#include "base/Errors.h"
#include "files/FileSize.h"
#include "formats/SettingsFile.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <map>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace brackwell;

namespace {

// Every file of a folder with its bytes, but for the settings lock, which
// holds nothing.
std::map<std::string, std::string> folderBytes(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() != ".lock")
            files[entry.path().filename().string()] = entry.is_regular_file() ? bytesOf(entry.path()) : "(not a file)";
    return files;
}

class RefusedSaveTest : public ::testing::Test {
protected:
    SettingsLocation where() const { return settingsAt(dir / "brackwell.ini"); }

    // A first save with a switch of the choices file on, then `change`; the
    // save after it must fail with a message holding `expected`, leaving
    // every file as it was.
    template <class Change>
    void expectRefused(Change change, const std::string& expected)
    {
        Project project;
        loadSettings(project, where());
        project.store().setOn(project.store().at("led_Kb"), true);
        saveSettings(project, where());
        const auto before = folderBytes(dir.path());
        change(project.store());
        try {
            saveSettings(project, where());
            ADD_FAILURE() << "the save was not refused";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Nothing was saved."), std::string::npos) << e.what();
        }
        EXPECT_EQ(folderBytes(dir.path()), before);
        Project next;
        loadSettings(next, where());
        EXPECT_TRUE(next.store().isOn("led_Kb"));
    }

    TempFolder dir;
};

std::vector<std::string> lines(size_t count, const std::string& line) { return std::vector<std::string>(count, line); }

} // namespace

TEST_F(RefusedSaveTest, AFileTheNextStartCouldNotReadIsNeverWritten)
{
    // Two texts that fit alone and not together in the choices file.
    expectRefused(
        [](Store& store) {
            store.setItems(store.at("SMemoArtText"), lines(2400 * 1024 / 100, std::string(98, 'a')));
            store.setItems(store.at("SyMemoCustomScript"), lines(2700 * 1024 / 100, std::string(98, 'b')));
        },
        "SyMemoCustomScript (2.6 MB) and SMemoArtText (2.3 MB) would make the file");
    // Short lines that fit the limit with LF ends and pass it with CR LF.
    expectRefused(
        [](Store& store) {
            store.setItems(store.at("smUserMOD5_Main"), lines(kLargestReadableFile / 3, "ab"));
        },
        "smUserMOD5_Main (5.3 MB)");
    expectRefused([](Store& store) { store.setText(store.at("edtMOD_1"), "Rapid\x01"); },
                  "edtMOD_1 holds a control character");
    expectRefused([](Store& store) { store.setItems(store.at("SMemoArtText"), {"ok", "\x7f", std::string("a\0b", 3)}); },
                  "SMemoArtText holds a control character");
}

TEST_F(RefusedSaveTest, AFileJustOverTheLimitShowsItsBytes)
{
    // 4 MB and a few bytes would read "4.0 MB" beside "4 MB".
    expectRefused(
        [](Store& store) {
            std::vector<std::string> code = lines(kLargestReadableFile / 1024, std::string(1022, 'x'));
            code.push_back("xy");
            store.setItems(store.at("smUserMOD5_Main"), std::move(code));
        },
        "_MOD70_Main.txt\" 4194308 bytes, and the largest file Brackwell reads back is 4 MB, 4194304 bytes.");
}

#ifndef _WIN32
TEST_F(RefusedSaveTest, APipeOrADeviceInPlaceOfAFileIsRefusedUntouched)
{
    ASSERT_EQ(::mkfifo((dir / "brackwell_MOD70_Main.txt").c_str(), 0600), 0);
    Project project;
    const std::vector<std::string> messages = loadSettings(project, where());  // must not block
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("is a named pipe"), std::string::npos) << messages.front();
    const auto before = folderBytes(dir.path());
    try {
        saveSettings(project, where());
        ADD_FAILURE() << "a save to a pipe was not refused";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("is a named pipe. Nothing was saved."), std::string::npos) << e.what();
    }
    EXPECT_EQ(folderBytes(dir.path()), before);

    const SettingsLocation device = settingsAt("/dev/null");
    EXPECT_THROW(saveSettings(project, device), UserError);
    for (const char* companion : {"/dev/null.lock", "/dev/null_Choices.txt", "/dev/null_MOD1_main.txt"})
        EXPECT_FALSE(std::filesystem::exists(companion)) << companion;
}
#endif
