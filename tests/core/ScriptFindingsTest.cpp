// What the check finds in a generated script is told where the player can
// mend it: at the field and the line of the player's own text, or as a
// refusal of the field whose name explains it.
#include "ModBlocks.h"
#include "ScriptLines.h"
#include "TempFolder.h"

#include "base/Errors.h"
#include "files/TextFile.h"
#include "generator/Generator.h"
#include "generator/UnpairedBrackets.h"
#include "store/ExistingScript.h"
#include "store/TitleLogo.h"

#include <gtest/gtest.h>

using namespace brackwell;
using Lines = std::vector<std::string>;

namespace {

struct FindingsTest : ::testing::Test {
    Project p;
    Store& s = p.store();

    CheckedScript generate() { return generateCheckedScript(s, scripttest::fixedTime()); }

    // The refusal a generation throws; fails the test when there is none.
    SettingRefused refusal()
    {
        try {
            generate();
        } catch (const SettingRefused& e) {
            return e;
        }
        ADD_FAILURE() << "the generation was not refused";
        return SettingRefused("", "");
    }
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST_F(FindingsTest, AFindingInTheUsersCodeIsToldAtItsFieldAndLine)
{
    s.click("ledRCode_56");
    s.setItems("smUserMOD1_Main", {"// mine", "set_val(PS4_R2, 0);", "  nobody = 1;"});
    const CheckedScript script = generate();
    ASSERT_EQ(script.findings.size(), 1u);
    const Finding& f = script.findings.front();
    EXPECT_EQ(f.text(), "User MOD 56, main code, line 3: 'nobody' is not declared");
    EXPECT_EQ(f.setting, "smUserMOD1_Main");
    EXPECT_EQ(f.line, 3);
    EXPECT_EQ(f.column, 3);  // the script's indentation is not the user's
    EXPECT_EQ(script.lines.at(static_cast<size_t>(f.problem.line) - 1), "\t\t          nobody = 1;");

    // A weapon slot's own lines are the user's code too.
    s.setItems("smUserMOD1_Main", {});
    s.click("ledRCode_80");
    s.setOn("led_Weapon2", true);
    s.setItems("syProfile2", {"x = 2;"});
    const CheckedScript weapons = generate();
    ASSERT_EQ(weapons.findings.size(), 1u);
    EXPECT_EQ(weapons.findings.front().text(), "Weapon 2, code, line 1: 'x' is not declared");
}

// A line the generator wrote fails because of a line of the user's: told at
// the user's line, with the line of the script it was found at.
TEST_F(FindingsTest, AFaultTheUsersLineCausesFurtherOnIsToldAtThatLine)
{
    s.click("ledRCode_57");
    const struct {
        const char* setting;
        Lines code;
        int line;
        const char* says;
    } cases[] = {
        // the next token after the user's text is the generator's
        {"smUserMOD2_Funct", {"int mine =", "// the end"}, 1, "which follows this line"},
        // the user declares a name that the script declares later
        {"smUserMOD2_Funct", {"int mine;", "function save_toggles() { }"}, 2,
         "'save_toggles' is declared twice; the first declaration is at this line"},
        // a bracket left open upsets everything after it
        {"smUserMOD2_Main", {"if(1) {", "set_val(PS4_R2, 0);"}, 1, "'{' is not closed in this text: '}' is missing"},
        {"smUserMOD2_Funct", {"}"}, 1, "'}' closes a bracket that this text did not open"},
        {"smUserMOD2_Funct", {"/* a comment", "that goes on"}, 1, "'/*' is not closed by '*/' in this text"},
    };
    for (const auto& c : cases) {
        s.setItems("smUserMOD2_Main", {});
        s.setItems("smUserMOD2_Funct", {});
        s.setItems(c.setting, c.code);
        const CheckedScript script = generate();
        ASSERT_FALSE(script.findings.empty()) << c.says;
        for (const Finding& f : script.findings)
            EXPECT_EQ(f.setting, c.setting) << f.text();
        const auto told = std::find_if(script.findings.begin(), script.findings.end(),
                                       [&c](const Finding& f) { return has(f.message, c.says); });
        ASSERT_NE(told, script.findings.end()) << script.findings.front().text();
        EXPECT_EQ(told->line, c.line) << told->text();
    }
}

// Switching the layout mod on renames the roles: code written with the old
// names is refused at its line, with the name to write.
TEST_F(FindingsTest, ARoleNameTheLayoutRenamedIsRefusedWithTheNewName)
{
    s.click("ledRCode_56");
    s.setItems("smUserMOD1_Main", {"", "if(get_ival(ADS_BTN)) set_val(FIRE_BTN, 100);"});
    EXPECT_TRUE(generate().findings.empty());
    s.click("ledRCode_81");
    const SettingRefused e = refusal();
    EXPECT_EQ(e.setting(), "smUserMOD1_Main");
    EXPECT_EQ(e.line(), 2);
    EXPECT_TRUE(has(e.what(), "User MOD 56, main code, line 2 names the button ADS 'ADS_BTN', but this script "
                              "names it 'BTN_AIM' (the switchable in-game button layout, MOD 81, renames the "
                              "buttons). Write BTN_AIM there instead"))
        << e.what();
    s.setItems("smUserMOD1_Main", {"if(get_ival(BTN_AIM)) set_val(BTN_FIRE, 100);"});
    EXPECT_TRUE(generate().findings.empty());

    // In the merged existing script the refusal takes the user to the line
    // of the pasted script.
    s.setOn("led_ExistingScript", true);
    s.setItems("SyMemoCustomScript", {"main {", "    set_val(FIRE_BTN, 0);", "}"});
    setExistingPart(s, ExistingPart::MainBlock, "    set_val(FIRE_BTN, 0);");
    const SettingRefused pasted = refusal();
    EXPECT_EQ(pasted.setting(), "SyMemoCustomScript");
    EXPECT_EQ(pasted.line(), 2);
    EXPECT_TRUE(has(pasted.what(), "Existing script, part added to Main Block, line 1 names the button FIRE"))
        << pasted.what();
}

// The merged existing script: its parts are hidden, so a finding there takes
// the user to the line of the pasted script the part was sent from.
TEST_F(FindingsTest, AFindingInTheExistingScriptGoesToThePastedScript)
{
    s.click("ledRCode_1");
    s.setOn("led_ExistingScript", true);
    s.setItems("SyMemoCustomScript", {"int a;", "main {", "    a = 1;", "    b = 2;", "}"});
    setExistingPart(s, ExistingPart::MainBlock, "    a = 1;\n    b = 2;");
    setExistingPart(s, ExistingPart::Variables, "int a;");
    const CheckedScript script = generate();
    ASSERT_EQ(script.findings.size(), 1u);
    const Finding& f = script.findings.front();
    EXPECT_EQ(f.text(), "Existing script, part added to Main Block, line 2: 'b' is not declared");
    EXPECT_EQ(f.setting, "SyMemoCustomScript");
    EXPECT_EQ(f.line, 4);

    // A slot whose define the parts lack is refused at the existing script,
    // naming the slot.
    setExistingPart(s, ExistingPart::MainBlock, "    a = 1;");
    sendToExistingSlot(s, 1, "MY_FIRE");
    const SettingRefused e = refusal();
    EXPECT_EQ(e.setting(), "SyMemoCustomScript");
    EXPECT_TRUE(has(e.what(), "The button \"FIRE\" is taken from the existing script as 'MY_FIRE', but the parts "
                              "added from that script do not define it"))
        << e.what();
}

// A clash between two fields names the one the user changed, and the other.
TEST_F(FindingsTest, AClashNamesTheFieldTheUserChanged)
{
    s.click("ledRCode_1");
    s.setText("CurvyEdit16", "FIRE_BTN");
    const SettingRefused e = refusal();
    EXPECT_EQ(e.setting(), "CurvyEdit16");
    EXPECT_TRUE(has(e.what(), "The name 'FIRE_BTN' in \"RY\""));
    EXPECT_TRUE(has(e.what(), "is also the name in \"FIRE\""));
}

// Every name typed into a field is refused when it is a word of the language,
// and every one-line field refuses line breaks and other control characters.
TEST_F(FindingsTest, TypedNamesAndOneLineFieldsAreRefusedAtTheirField)
{
    const std::string word = "not a word of the language";
    const std::string oneLine = "one line without line breaks, tabs or other control characters";
    const struct {
        int mod;
        const char* field;
        std::string text;
        const std::string& says;
    } cases[] = {
        {1, "CurvyEdit3", "goto", word},
        {56, "edtUserMOD1", "enum", word},
        {61, "edtVarName", "goto", word},
        {68, "edtAFK_KS_Toggle", "switch", word},
        {1, "edtMOD_1", "Rapid\nFire", oneLine},
        {1, "edtMOD_1", "Rapid\rFire", oneLine},
        {1, "edt_hold", "40\r", oneLine},
        {1, "LMDEdtTitle", "My\tTitle", oneLine},
        {56, "edtMOD_56", "MOD\x7f", oneLine},
    };
    for (const auto& c : cases) {
        Project project;
        Store& store = project.store();
        store.click(modSwitchName(c.mod));
        if (c.mod == 68)
            store.setOn("led_OnOffInGame68", true);
        store.setText(c.field, c.text);
        try {
            generateScript(store, scripttest::fixedTime());
            ADD_FAILURE() << c.field << " took '" << printable(c.text) << "'";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), c.field) << e.what();
            EXPECT_TRUE(has(e.what(), c.says)) << e.what();
        }
    }
    // The option names of a user mod go into strings of the script as well.
    s.click("ledRCode_56");
    s.setOn("led_OptM56", true);
    s.setItems("lb_OptionsM56", {"Off", "Fast\rer"});
    EXPECT_EQ(refusal().setting(), "lb_OptionsM56");
}

TEST_F(FindingsTest, UnpairedBracketsOfATextReadByItself)
{
    const struct {
        Lines text;
        int line, column;
    } unpaired[] = {
        {{"if(a) {", "  b = (1;", "}"}, 3, 1},
        {{"if(a) {", "  b = (1);"}, 1, 7},
        {{"a = 1; }"}, 1, 8},
        {{"x[1) = 2;"}, 1, 4},
        {{"/* open", "still"}, 1, 1},
    };
    for (const auto& c : unpaired) {
        const auto found = unpairedBracket(c.text);
        ASSERT_TRUE(found) << c.text.front();
        EXPECT_EQ(found->line, c.line) << found->message;
        EXPECT_EQ(found->column, c.column) << found->message;
    }
    // Brackets inside strings, characters and comments do not count.
    EXPECT_FALSE(unpairedBracket({"print(0, 0, 0, 1, \"(\"\"{\");  // )", "a = ')'; /* { */ b = 1;", "/*", "}*/"}));
}

// A picture file that holds no picture (a script, say) is refused when it is
// loaded; picture data that is none stops the generation at the picture.
TEST_F(FindingsTest, PictureDataThatIsNoPictureIsRefused)
{
    TempFolder folder;
    const auto file = folder / "script.vantic";
    writeLines(file, {"main {", "    set_val(PS4_R2, 0);", "}"});
    const Lines before = s.items("SyntaxMemo2");
    try {
        loadLogoFile(s, file);
        FAIL() << "a script was taken as a picture";
    } catch (const UserError& e) {
        EXPECT_TRUE(has(e.what(), "\"script.vantic\" holds no picture")) << e.what();
    }
    EXPECT_EQ(s.items("SyntaxMemo2"), before);

    s.click("ledRCode_1");
    s.setOn("led_UsePicTitle", true);
    s.setItems("SyntaxMemo2", {"16, 1, 0xFFFF, 0x0000"});
    EXPECT_EQ(refusal().setting(), "ComboBox1");
}
