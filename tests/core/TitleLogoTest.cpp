/*
 * Checks the built-in logos, the decoding of picture data and the title settings that depend on
 * them. The BuiltInLogos tests go from a logo's lines through decodePicture to single pixels and
 * compare the lines with the picture files. The TitleLogoTest tests change settings in the store
 * of a fresh Project, by setting values, clicking switches or calling the apply functions, and
 * then read the dependent settings. Captions and warnings the project reports on the way are
 * collected by the fixture.
 */
#include "base/Errors.h"
#include "description/Description.h"
#include "description/Logos.h"
#include "files/TextFile.h"
#include "store/Project.h"
#include "store/TitleLogo.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brackwell;

namespace {

// The order of the members matters: the two lists come before p because its callbacks write to
// them, and s refers to the store inside p. They are destroyed in reverse, so the lists outlive
// the project.
struct TitleLogoTest : ::testing::Test {
    std::vector<std::string> captions, warnings;
    Project p{ProjectEvents{[this](const std::string& c) { captions.push_back(c); },
                            [this](const std::string& w) { warnings.push_back(w); }}};
    Store& s = p.store();
};

} // namespace

TEST(BuiltInLogos, EachPictureHasItsSizeAndWordCount)
{
    const auto& logos = builtInLogos();
    ASSERT_EQ(logos.size(), 11u);
    for (size_t i = 0; i < logos.size(); ++i) {
        const BuiltInLogo& logo = logos[i];
        const Picture picture = decodePicture(builtInLogoLines(static_cast<int>(i)));
        EXPECT_EQ(picture.width, logo.width) << logo.item;
        EXPECT_EQ(picture.height, logo.height) << logo.item;
        // The pixels are packed 16 to a word across row ends, and adding 15 rounds a partly filled
        // last word up.
        EXPECT_EQ(picture.words.size(), (static_cast<size_t>(logo.width * logo.height) + 15) / 16) << logo.item;
        // A drawn picture: some pixels lit, most of them dark.
        int lit = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                lit += picture.lit(x, y);
        EXPECT_GT(lit, picture.width * 2) << logo.item;
        EXPECT_LT(lit, picture.width * picture.height / 2) << logo.item;
    }
    // 6604 pixels fill 412 words and part of another. Rows padded to whole words would take 8 x 52
    // = 416 instead.
    EXPECT_EQ(decodePicture(builtInLogoLines(4)).words.size(), 413u);  // WARZONE, 127 x 52
    // An index past either end of the list gives no lines and does not throw.
    EXPECT_TRUE(builtInLogoLines(11).empty());
    EXPECT_TRUE(builtInLogoLines(-1).empty());
}

TEST(BuiltInLogos, LinesAreThoseOfThePictureFiles)
{
    // The program carries the pictures packed and writes their lines again:
    // the script gets them exactly as the files hold them.
    const std::filesystem::path folder = BRACKWELL_LOGO_FILES;
    const auto& logos = builtInLogos();
    for (size_t i = 0; i < logos.size(); ++i) {
        // Empty lines at the end of a file are dropped before comparing, since the built-in lines
        // do not carry them.
        std::vector<std::string> lines = readLines(folder / logos[i].file);
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        EXPECT_EQ(builtInLogoLines(static_cast<int>(i)), lines) << logos[i].file;
    }
}

TEST(BuiltInLogos, PictureDataIsCheckedWhenDecoded)
{
    // Rows are not padded: 3 x 6 pixels fit in two words, the second one half used.
    const Picture small = decodePicture({"3,6,", "0xA000,", "0x8000"});
    // The highest bit of a word is its leftmost pixel: 0xA000 starts with the bits 101, so pixels
    // 0 and 2 of the first row are lit.
    EXPECT_TRUE(small.lit(0, 0));
    EXPECT_FALSE(small.lit(1, 0));
    EXPECT_TRUE(small.lit(2, 0));
    // Pixel (1, 5) is number 5 x 3 + 1 = 16, the first one of the second word, 0x8000.
    EXPECT_TRUE(small.lit(1, 5));
    // In turn: a word too few, a word too many, a digit that is not hexadecimal, a word without
    // 0x, too great a width, a width that is no number, and no data. The 129 pixels come with the
    // nine words they need, so it is the width alone that is refused.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"3,6,0xA000"}, {"3,6,0xA000,0x8000,0x0000"}, {"3,6,0xA000,0xG000"}, {"3,6,0xA000,12"},
             {"129,1,0x0000,0x0000,0x0000,0x0000,0x0000,0x0000,0x0000,0x0000,0x0000"}, {"x,1,0x0000"}, {""}})
        EXPECT_THROW(decodePicture(bad), UserError) << bad.front();
}

TEST_F(TitleLogoTest, PictureChoiceFillsTheDataAndName)
{
    // The list entry and the picture's own name differ: choosing DIVISION2 shows TheDivision2
    // below.
    EXPECT_EQ(s.items("ComboBox1").at(5), "DIVISION2");
    EXPECT_EQ(s.text("lblPicture"), "Default KESTO Logo");
    EXPECT_EQ(s.lines("SyntaxMemo2"), builtInLogoLines(0));
    s.setIndex("ComboBox1", 5);
    applyLogoChoice(s);
    EXPECT_EQ(s.text("lblPicture"), "TheDivision2");
    EXPECT_EQ(s.lines("SyntaxMemo2"), builtInLogoLines(5));
    // Choosing a picture does not switch the display over to it.
    EXPECT_FALSE(s.on("led_UsePicTitle"));
}

TEST_F(TitleLogoTest, PictureFileReplacesTheDataOrLeavesIt)
{
    const auto folder = std::filesystem::temp_directory_path() / "brackwell-title-logo-test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "my logo.vantic";
    // 2 x 8 pixels fill exactly one word, the smallest data that passes the word count for this
    // size.
    writeLines(file, {"2,8,", "0xFFFF"});
    loadLogoFile(s, file);
    EXPECT_EQ(s.lines("SyntaxMemo2"), (std::vector<std::string>{"2,8,", "0xFFFF"}));
    EXPECT_EQ(s.text("lblPicture"), "my logo.vantic");
    try {
        loadLogoFile(s, folder / "missing.vantic");
        FAIL() << "a missing file loads";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Error : can not load the file !");
    }
    EXPECT_EQ(s.text("lblPicture"), "my logo.vantic");
    std::filesystem::remove_all(folder);
}

TEST_F(TitleLogoTest, TitleIsCutToElevenCharactersWithAWarning)
{
    s.setText("LMDEdtTitle", "Night Raid");
    EXPECT_EQ(s.text("edtOLEDTitle"), "Night Raid");
    EXPECT_EQ(s.text("LMDLblCharacterCount"), "10");
    EXPECT_TRUE(warnings.empty());

    // These are 12 characters. The cut after the eleventh leaves the blank at the end, which is
    // kept, counted and seen as a double blank in the caption.
    s.setText("LMDEdtTitle", "Night Raid X");
    EXPECT_EQ(s.text("LMDEdtTitle"), "Night Raid ");
    EXPECT_EQ(s.text("edtOLEDTitle"), "Night Raid ");
    EXPECT_EQ(s.text("LMDLblCharacterCount"), "11");
    // One warning in all: storing the shortened title must not raise a second one.
    EXPECT_EQ(warnings, std::vector<std::string>{"The text have more than 11 characters !"});
    ASSERT_FALSE(captions.empty());
    EXPECT_NE(captions.back().find("[ MOD : Night Raid  : 11 chars ]"), std::string::npos) << captions.back();
}

TEST_F(TitleLogoTest, StartUpCheckAndRecordedChoice)
{
    // The switch is set against the recorded choice on purpose, to show that RGroupTitle decides
    // at start-up: 0 for the text title, 1 for the picture.
    s.setOn("led_UsePicTitle", true);
    s.setIndex("RGroupTitle", 0);
    EXPECT_EQ(applyTitleAtStartUp(s), "");
    EXPECT_TRUE(s.on("led_UseTitle"));
    EXPECT_FALSE(s.on("led_UsePicTitle"));

    s.setIndex("RGroupTitle", 1);
    EXPECT_EQ(applyTitleAtStartUp(s), "");
    EXPECT_TRUE(s.on("led_UsePicTitle"));
    EXPECT_FALSE(s.on("led_UseTitle"));

    // A title longer than the limit, as a settings file may hold it: the
    // store without behaviours keeps it until the check.
    Store bare(settingsDescription());
    bare.setText("LMDEdtTitle", "A Very Long Title");
    // The check returns its message to the caller. The first eleven of the 17 characters remain.
    EXPECT_EQ(applyTitleAtStartUp(bare), "Maximum 11 characters in the Title !");
    EXPECT_EQ(bare.text("LMDEdtTitle"), "A Very Long");
    EXPECT_EQ(bare.text("LMDLblCharacterCount"), "11");
    EXPECT_TRUE(bare.on("led_UseTitle"));
}

TEST_F(TitleLogoTest, DisplaySwitchesRecordTheChoice)
{
    s.click("led_UsePicTitle");
    EXPECT_EQ(s.index("RGroupTitle"), 1);
    // Switching to the text title has to write the display text anew, so this value must not
    // survive the click.
    s.setText("edtOLEDTitle", "stale");
    s.click("led_UseTitle");
    EXPECT_EQ(s.index("RGroupTitle"), 0);
    EXPECT_EQ(s.text("edtOLEDTitle"), "My Script");
}

TEST_F(TitleLogoTest, MenuFontSetsItsFourValues)
{
    struct Font {
        int index;
        const char *width, *size, *nameLength, *line;
    };
    // -1 (nothing chosen) changes nothing: the values of the small font stay.
    for (const Font& f : {Font{1, "OLED_FONT_SMALL_WIDTH", "OLED_FONT_SMALL", "17", "8"},
                          Font{-1, "OLED_FONT_SMALL_WIDTH", "OLED_FONT_SMALL", "17", "8"},
                          Font{0, "OLED_FONT_MEDIUM_WIDTH", "OLED_FONT_MEDIUM", "11", "3"}}) {
        s.setIndex("ComboBox2", f.index);
        applyMenuFont(s);
        EXPECT_EQ(s.text("edtFontWith"), f.width) << f.index;
        EXPECT_EQ(s.text("edtFontSize"), f.size) << f.index;
        EXPECT_EQ(s.text("lblMODCharacters"), f.nameLength) << f.index;
        EXPECT_EQ(s.text("edtYprint"), f.line) << f.index;
    }
}

TEST_F(TitleLogoTest, LedIndicationGivesProfilesWithoutColourTheirDefaults)
{
    // Index 0 stands for no colour, and such a profile gets its own number: profile 1 gets 1.
    // Profile 3 already has colour 5 and keeps it.
    s.setIndex("ProfileColor1", 0);
    s.setIndex("ProfileColor3", 5);
    s.click("LED_Indication");
    EXPECT_EQ(s.index("ProfileColor1"), 1);
    EXPECT_EQ(s.index("ProfileColor2"), 2);
    EXPECT_EQ(s.index("ProfileColor3"), 5);
    EXPECT_EQ(s.index("ProfileColor4"), 4);
    s.setIndex("ProfileColor2", -1);
    s.click("LED_Indication");  // switched off: nothing changes
    EXPECT_EQ(s.index("ProfileColor2"), -1);
}
