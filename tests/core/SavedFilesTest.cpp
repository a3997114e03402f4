/*
 * Checks the files a project is saved to and loaded from: the button layout, the mod set and plain
 * lists of lines. Each test works in its own TempFolder, writes a file either through a save
 * function or as raw bytes, loads it into a Project's store and reads the settings back. Saved
 * files are also compared byte for byte, so line ends and spaces count. The failing loads pin down
 * how much of the store has changed by the time the error is thrown.
 */
#include "TempFolder.h"

#include "base/Errors.h"
#include "formats/SavedFiles.h"
#include "store/Project.h"
#include "store/WeaponSlots.h"

#include <gtest/gtest.h>

using namespace brackwell;

namespace {

// The last line gets its break too, so an empty list gives an empty text.
std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

// A layout file: symbols S1..S18, then the given position lines.
std::vector<std::string> layoutFile(std::vector<std::string> positions)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 18; ++n)
        lines.push_back("S" + std::to_string(n));
    lines.insert(lines.end(), positions.begin(), positions.end());
    return lines;
}

} // namespace

TEST(ButtonLayoutFile, SavedDesignLayoutLoadsBackUnchanged)
{
    TempFolder dir;
    const auto file = dir / "layout.kesto";
    Project saved;
    saveButtonLayout(saved.store(), file);
    const auto lines = buttonLayoutLines(saved.store());
    ASSERT_EQ(lines.size(), 36u);
    // Entries 0 to 17 are the symbols and 18 to 35 the positions, so entry 18 is the first slot's
    // position.
    EXPECT_EQ(lines[0], "FIRE_BTN");
    EXPECT_EQ(lines[18], "4");
    EXPECT_EQ(bytesOf(file), crlfLines(lines));
    EXPECT_EQ(saved.store().text("edtBL_Name"), file.string());

    Project loaded;
    // Without these two changes the new project would still hold the design layout, and the
    // comparison would pass even if the load did nothing.
    loaded.store().setText("CurvyEdit1", "OTHER");
    loaded.store().setIndex("LMDListComboBox18", 2);
    loadButtonLayout(loaded.store(), file);
    EXPECT_EQ(buttonLayoutLines(loaded.store()), lines);
    EXPECT_EQ(loaded.store().text("edtBL_Name"), file.string());
}

TEST(ButtonLayoutFile, FaultyFilesStopAtTheFaultySlot)
{
    TempFolder dir;
    struct Case {
        const char* what;
        std::vector<std::string> positions;
        int slotsSet;  // position lists set before the error
        const char* message = "";  // the end of the error's text, when one is expected
    };
    const Case cases[] = {
        {"no selection", {"-1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"}, 18},
        {"short file", {"0", "1"}, 2},
        {"no number", {"0", "1", "x2", "3"}, 2, "layout.kesto\", line 21: 'x2' is not a valid integer value."},
        {"blank around a number", {" 0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir / "layout.kesto";
        writeBytes(file, crlfLines(layoutFile(c.positions)));
        Project p;
        Store& s = p.store();
        // No case has 20 in its file, so a slot that still shows 20 was not reached by the load.
        for (int n = 1; n <= 18; ++n)
            s.setIndex("LMDListComboBox" + std::to_string(n), 20);
        if (c.slotsSet == 18) {
            loadButtonLayout(s, file);
        } else {
            try {
                loadButtonLayout(s, file);
                ADD_FAILURE() << "the load did not stop";
            } catch (const UserError& e) {
                const std::string text = e.what(), end = c.message;
                // Only the end is compared, as the message starts with the temporary folder's
                // path. An empty expected message matches any text, and min keeps the start from
                // wrapping below zero when the text is the shorter one.
                EXPECT_EQ(text.substr(text.size() - std::min(text.size(), end.size())), end);
            }
        }
        EXPECT_EQ(s.text("edtBL_Name"), file.string());
        EXPECT_EQ(s.text("CurvyEdit18"), "S18");
        for (int n = 1; n <= 18; ++n) {
            // stoi runs only for slots before the fault, so 'x2' is never parsed here. In the
            // "short file" case slots 1 and 2 become 0 and 1, and slots 3 to 18 stay at 20.
            const int expected = n <= c.slotsSet ? std::stoi(c.positions[static_cast<size_t>(n - 1)]) : 20;
            EXPECT_EQ(s.index("LMDListComboBox" + std::to_string(n)), expected) << "slot " << n;
        }
    }
}

TEST(ButtonLayoutFile, FilesThatCannotBeUsedChangeNothing)
{
    TempFolder dir;
    Project p;
    EXPECT_THROW(loadButtonLayout(p.store(), dir / "missing.kesto"), UserError);
    EXPECT_THROW(saveButtonLayout(p.store(), dir / "no-folder" / "layout.kesto"), UserError);
    EXPECT_EQ(p.store().text("edtBL_Name"), "Default Button Layout");

    writeBytes(dir / "short.kesto", "A\r\nB\r\n");
    EXPECT_THROW(loadButtonLayout(p.store(), dir / "short.kesto"), UserError);
    // A file that opens but ends early is applied as far as it goes: the second symbol is taken,
    // the third keeps its default.
    EXPECT_EQ(p.store().text("CurvyEdit2"), "B");
    EXPECT_EQ(p.store().text("CurvyEdit3"), "SPRINT_BTN");
}

TEST(ModSetFile, LoadReplacesTheListAndSwitchesOnItsMods)
{
    TempFolder dir;
    Project p;
    // Gives the load an earlier selection to replace; the exact list expected below shows that mod
    // 2 is gone.
    p.store().click("ledRCode_2");
    writeBytes(dir / "set", "1\r\n8\r\n");
    loadModSet(p, dir / "set");
    EXPECT_EQ(p.store().items("LB_Mods"), (std::vector<std::string>{"1", "8"}));
    EXPECT_TRUE(p.store().on("ledRCode_1"));
    EXPECT_TRUE(p.store().on("ledRCode_8"));
    EXPECT_EQ(p.store().items("LB_SelectMod").size(), 2u);

    saveModSet(p, dir / "copy");  // a name without extension is kept as it is
    EXPECT_EQ(bytesOf(dir / "copy"), "1\r\n8\r\n");

    // An empty file is a valid set of no mods: it clears both lists and does not throw.
    writeBytes(dir / "empty", "");
    loadModSet(p, dir / "empty");
    EXPECT_TRUE(p.store().items("LB_Mods").empty());
    EXPECT_TRUE(p.store().items("LB_SelectMod").empty());
}

TEST(LinesFile, OptionListsWeaponSlotsAndArtRoundTrip)
{
    TempFolder dir;
    Project p;
    Store& s = p.store();
    std::vector<std::string> names = {optionListSetting(56), optionListSetting(57), kAsciiArtSetting,
                                      weaponSlotSetting(1)};
    // Names the store does not have are dropped first, as the loop uses each remaining one as a
    // setting.
    std::erase_if(names, [&](const std::string& n) { return !s.find(n); });
    const std::vector<std::string> lines = {"OFF", "  Fast  ", "", "Grüße=;["};
    // Each pass saves one setting and loads the file into the next, so four names give three
    // passes and show that the settings share one format. Writing i + 1 on the left avoids the
    // unsigned wrap of size() - 1 on an empty list.
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        s.setItems(names[i], lines);
        saveLinesFile(s, names[i], dir / "file.kesto");
        EXPECT_EQ(bytesOf(dir / "file.kesto"), crlfLines(lines));
        s.setItems(names[i + 1], {"old"});
        loadLinesFile(s, names[i + 1], dir / "file.kesto");
        EXPECT_EQ(s.lines(names[i + 1]), lines);
    }
    // Without a final line break, and in the Windows code page.
    writeBytes(dir / "win.txt", "Caf\xE9\r\nlast");
    loadLinesFile(s, kAsciiArtSetting, dir / "win.txt");
    EXPECT_EQ(s.lines(kAsciiArtSetting), (std::vector<std::string>{"Café", "last"}));
    EXPECT_THROW(loadLinesFile(s, kAsciiArtSetting, dir / "missing.txt"), UserError);
    // The failed load must leave the earlier lines in place.
    EXPECT_EQ(s.lines(kAsciiArtSetting), (std::vector<std::string>{"Café", "last"}));
    // This file has just loaded well into another setting, so the error comes from the kind of
    // setting, not from the file.
    EXPECT_THROW(loadLinesFile(s, "EdtAlingText", dir / "win.txt"), InvalidKindError);
}
