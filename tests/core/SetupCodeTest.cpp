// Setup codes: a code of one project applied to a fresh one gives the same
// script and the same saved settings, over random setups; a damaged or
// foreign code is refused and changes nothing; a code of another version
// applies what this one knows and names the rest.
//
// BRACKWELL_SETUP_RUNS gives a longer run of the round trip,
// BRACKWELL_SETUP_START another start number.
#include "ScriptLines.h"
#include "TempFolder.h"
#include "TestBudget.h"

#include "Version.h"
#include "base/Errors.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "files/IniFile.h"
#include "formats/SettingsFile.h"
#include "generator/Generator.h"
#include "share/Base64Url.h"
#include "share/Deflate.h"
#include "share/SetupCode.h"
#include "share/SetupFrame.h"
#include "store/SelectedMods.h"

#include <gtest/gtest.h>

#include <random>

using namespace brackwell;

namespace {

// Texts that test the code's own escapes and the files' forms alike.
const std::vector<std::string> kTexts = {
    "",   "0",        "-5",   " 12 ", "30000", "My \"Big\" Mod", "back\\slash", "tab\there", "line\nbreak",
    "\r", "\\t",      "x=y",  "[s]",  "Ünïcödé ✓", std::string("nul\0in", 6), std::string(300, 'W'), "\\",
};

// Draws every choice from one generator, so a start number fixes the whole setup. A draw added or
// removed shifts all later ones, and a reported start number then stands for a different setup.
class RandomSetup {
public:
    explicit RandomSetup(unsigned start) : rng_(start) {}

    void change(Project& p)
    {
        Store& store = p.store();
        if (chance(0.7))
            store.setOn("led_SaveSelctedMODS", true);
        // Zero to five draws. The same MOD may come up twice and is then clicked twice; one
        // without a visible switch uses up its draw and changes nothing.
        for (int n = below(6); n > 0; --n) {
            const ModEntry& mod = modCatalogue()[static_cast<size_t>(below(static_cast<int>(modCatalogue().size())))];
            if (Setting* s = store.find(modSwitchName(mod.code), Kind::Switch); s && !s->def().hidden)
                store.click(*s);
        }
        // Drawn once for the whole setup, not per setting: one setup in five changes about 30 in
        // 100 settings, the others about 3 in 100, so both crowded and sparse codes are tried.
        const double rate = chance(0.2) ? 0.3 : 0.03;
        for (const auto& owned : store.all()) {
            Setting& s = *owned;
            // Selection settings are passed over because the clicks above already set them. The
            // chance stands last, so only settings that can take part use up a draw.
            if (inSetup(s) && !isSelectionSetting(s.name()) && chance(rate))
                changeValue(p, s);
        }
    }

private:
    // Texts go in without a look at the setting's form, so a setup may hold values that the
    // generator or the save refuses. scriptOf and savedFiles turn such a refusal into a result
    // that can be compared.
    void changeValue(Project& p, Setting& s)
    {
        Store& store = p.store();
        switch (s.kind()) {
        case Kind::Switch: store.setOn(s, !s.on()); break;
        case Kind::TextField:
        case Kind::PlainField:
        case Kind::NameField:
        case Kind::Caption:
            // Seven times in ten this label gets a number from 0 to 29; otherwise it takes one of
            // the awkward texts like the rest.
            store.setText(s, s.name() == "lblMODCharacters" && chance(0.7) ? std::to_string(below(30)) : pick());
            break;
        case Kind::ChoiceList:
        case Kind::ColourChoice:
        case Kind::PlainChoice:
        case Kind::OptionGroup: {
            // Both ends belong to the range: with low -1 and high 3, below(5) gives 0 to 4 and the
            // index lands on -1 to 3.
            const auto [low, high] = indexRange(s.def(), s.items().size());
            store.setIndex(s, low + below(high - low + 1));
            // Comes after setIndex, so the store already holds the new index when the project
            // hears of the choice.
            p.indexChosen(s.name());
            break;
        }
        // The remaining kinds get zero to three lines. None at all empties the setting, and a
        // single line may itself contain a line break or a tab.
        default: {
            std::vector<std::string> lines;
            for (int n = below(4); n > 0; --n)
                lines.push_back(pick());
            store.setItems(s, lines);
        }
        }
    }

    // Gives 0 to n - 1. n must be at least 1, since the distribution does not allow an upper bound
    // below its lower one.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    const std::string& pick() { return kTexts[static_cast<size_t>(below(static_cast<int>(kTexts.size())))]; }

    std::mt19937 rng_;
};

// The script, or the sentence that refused it.
std::string scriptOf(const Store& store)
{
    // The fixed time keeps the clock out of the script, so two runs can be compared. Two setups
    // refused with the same sentence count as equal; an exception other than UserError still fails
    // the test.
    try {
        return joinLines(generateScript(store, scripttest::fixedTime()));
    } catch (const UserError& e) {
        return std::string("refused: ") + e.what();
    }
}

// Every file the save wrote, by name, with its bytes; or the sentence that
// refused the save (a control character that no text file keeps).
std::map<std::string, std::string> savedFiles(const Project& p, const TempFolder& dir)
{
    try {
        saveSettings(p, settingsAt(dir / "brackwell.ini"));
    } catch (const UserError& e) {
        std::string message = e.what();
        // the refusal names the folder, which differs between the two sides
        if (const size_t at = message.find(dir.path().string()); at != std::string::npos)
            message.erase(at, dir.path().string().size());
        // A single entry under "refused" cannot equal a set of saved files, so a save refused on
        // one side only shows up as a difference.
        return {{"refused", message}};
    }
    // The map sorts by file name, so the order in which the folder lists its files does not
    // matter.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().extension() != ".lock")
            files[entry.path().filename().string()] = bytesOf(entry.path());
    return files;
}

// A project as the window opens it without a settings file.
struct FreshProject {
    // Declared before the project, so the folder exists when the constructor loads from it and
    // goes only after the project is gone. Each project has a folder of its own, which keeps the
    // saves of two sides apart.
    TempFolder dir;
    Project project;
    FreshProject() { loadSettings(project, settingsAt(dir / "brackwell.ini")); }
};

// Wraps any text in a code with a matching checksum, so a test gets past the damage checks and
// reaches the reading of the text itself.
std::string codeOfText(const std::string& text) { return packSetupCode(text, deflateRaw(text)); }

} // namespace

TEST(SetupCode, ACodeAppliedToAFreshProjectGivesTheSameScriptAndSavedSettings)
{
    for (const unsigned start : testbudget::startNumbers("BRACKWELL_SETUP_RUNS", 30, "BRACKWELL_SETUP_START", 20261219)) {
        FreshProject from, to;
        RandomSetup(start).change(from.project);
        const std::string code = setupCodeOf(from.project);
        // Only letters, digits, "-" and "_" may occur, so a code can stand in a link without
        // escapes.
        ASSERT_TRUE(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") ==
                    std::string::npos) << code;

        const SetupChange change = readSetupCode(to.project, code);
        // Both sides are the same version, so nothing may be left over. This check lets the run go
        // on, while the ASSERT lines below end the test at the first start number that fails.
        EXPECT_TRUE(change.notApplied.empty()) << describeSetupChange(change) << "\nstart " << start;
        applySetupChange(to.project, change);

        ASSERT_EQ(scriptOf(to.project.store()), scriptOf(from.project.store())) << "start " << start;
        ASSERT_EQ(savedFiles(to.project, to.dir), savedFiles(from.project, from.dir)) << "start " << start;
        // One setup, one code: the copy gives the code back.
        ASSERT_EQ(setupCodeOf(to.project), code) << "start " << start;
    }
}

TEST(SetupCode, TellsWhatItChangesBeforeItIsApplied)
{
    FreshProject from, to;
    from.project.store().setOn("led_SaveSelctedMODS", true);
    from.project.store().click("ledRCode_1");
    from.project.store().click("ledRCode_8");
    from.project.store().setText("edtMOD_1", "Rapido");
    to.project.store().setText("edtTimeOut", "9000");  // the code gives it back its default

    const SetupChange change = readSetupCode(to.project, setupCodeOf(from.project));
    // The selected MODs' switches are not listed here; they are told apart in mods. edtTimeOut is
    // listed although the first project never touched it, because a code also resets what differs
    // from its own values.
    EXPECT_EQ(change.changed, (std::vector<std::string>{"led_SaveSelctedMODS", "edtMOD_1", "edtTimeOut"}));
    EXPECT_EQ(change.mods, (std::vector<int>{1, 8}));
    // "Rapido" is the name the code brings for MOD 1; the receiving project does not hold it yet
    // at this point.
    EXPECT_EQ(describeSetupChange(change),
              "The setup code changes 3 settings and selects 2 MODs: Rapido, Antirecoil.");
    EXPECT_EQ(to.project.store().text("edtTimeOut"), "9000");  // nothing is changed before the apply

    applySetupChange(to.project, change);
    EXPECT_EQ(to.project.mods().codes(), (std::vector<int>{1, 8}));
    EXPECT_TRUE(to.project.store().on("ledRCode_8"));
    EXPECT_EQ(to.project.store().text("edtTimeOut"), from.project.store().text("edtTimeOut"));
}

TEST(SetupCode, ADamagedOrForeignCodeIsRefusedAndChangesNothing)
{
    FreshProject from;
    from.project.store().click("ledRCode_1");
    from.project.store().setItems("smUserMOD1_Main", {"set_val(PS4_R2, 0);"});
    const std::string code = setupCodeOf(from.project);
    const std::string text = setupText(from.project);
    std::string flipped = code;
    // Picks a character that surely differs from the one there: "A" becomes "B", anything else
    // becomes "A".
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    // The checksum is made from the first argument and the packed bytes from the second, so the
    // text unpacks well but does not match its sum.
    std::string wrongSum = packSetupCode(text + "x", deflateRaw(text));

    // Each message is a fragment looked for in the refusal, not the whole sentence. The newer
    // format gives its length of 8 explicitly, as the string would otherwise end at the first zero
    // byte.
    const struct {
        const char* what;
        std::string code;
        const char* message;
    } cases[] = {
        {"a flipped character", flipped, "damaged"},
        {"a cut code", code.substr(0, code.size() - 5), "damaged"},
        {"a code cut to its header", code.substr(0, 9), "damaged"},
        {"a character outside the alphabet", code.substr(0, 20) + "+" + code.substr(21), "damaged"},
        {"a checksum that does not match", wrongSum, "damaged"},
        {"another program's text", "{\"mods\": [1, 8], \"version\": 3}", "not a Brackwell setup code"},
        {"an empty text", "  \n", "empty"},
        {"a newer format", "BRK" + toBase64Url(std::string("\x02\0\0\0\0xyz", 8)), "newer Brackwell"},
        {"a setup text that is none", codeOfText("Brackwell setup 10\nname-without-part\n"), "no setup"},
    };
    for (const auto& c : cases) {
        FreshProject to;
        // Script and setup text together stand for the project's state; they are taken again after
        // the refusal and must be the same.
        const std::string before = scriptOf(to.project.store()) + setupText(to.project);
        try {
            readSetupCode(to.project, c.code);
            ADD_FAILURE() << c.what << " was read";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(scriptOf(to.project.store()) + setupText(to.project), before) << c.what;
    }
}

TEST(SetupCode, APastedLinkOrACodeBrokenOverLinesIsRead)
{
    FreshProject from, to;
    from.project.store().setText("edtMOD_1", "Rapido");
    const std::string code = setupCodeOf(from.project);
    const std::string broken = code.substr(0, 10) + "\r\n  " + code.substr(10);
    // Reading alone changes nothing, so one receiving project serves both forms and reports the
    // same single change each time.
    for (const std::string& pasted : {"https://example.org/brackwell/index.html#setup=" + code, broken})
        EXPECT_EQ(readSetupCode(to.project, pasted).changed, (std::vector<std::string>{"edtMOD_1"})) << pasted;
}

TEST(SetupCode, ACodeOfAnotherVersionAppliesWhatThisOneKnows)
{
    FreshProject to;
    // The fresh project's own setup, as a later version writes it, with more.
    const std::string own = setupText(to.project);
    // The cut starts at the line break itself, so only the first line is replaced and all the
    // settings after it stay.
    const std::string text = "Brackwell setup 11.2.0.0" + own.substr(own.find('\n')) +
                             "edtMOD_1\tt\tRapido\n"
                             "edtMOD_999\tt\tFuture\n"          // a setting this version lacks
                             "RGroupRF\ti\t42\n"                 // an index beyond this version's options
                             "led_MOD1_OnOff\tt\tnot a switch\n" // another kind of value
                             "LB_Mods\tl\t1\t99\t8\n";            // a MOD this version lacks
    const SetupChange change = readSetupCode(to.project, codeOfText(text));
    // MOD 99 drops out of 1, 99, 8 and the other two keep their order.
    EXPECT_EQ(change.mods, (std::vector<int>{1, 8}));
    EXPECT_EQ(change.changed, (std::vector<std::string>{"edtMOD_1"}));
    const std::string told = describeSetupChange(change);
    for (const char* named : {"Brackwell 11.2.0.0", "MOD 99", "edtMOD_999", "RGroupRF", "led_MOD1_OnOff"})
        EXPECT_NE(told.find(named), std::string::npos) << named << " in: " << told;
    applySetupChange(to.project, change);
    EXPECT_EQ(to.project.store().text("edtMOD_1"), "Rapido");
    // The refused index 42 leaves the option at its default instead of being cut down to the
    // nearest valid one.
    EXPECT_EQ(to.project.store().index("RGroupRF"), to.project.store().at("RGroupRF").def().index);
}

TEST(SetupCode, Base64UrlRoundTripsAnyBytes)
{
    std::mt19937 rng(7);
    // Five byte strings for each run asked for, 150 by default. Lengths from 0 to 70 cover the
    // empty string and every remainder of a division by three, where the last Base64 group
    // differs.
    for (int run = 0; run < testbudget::fromEnvironment("BRACKWELL_SETUP_RUNS", 30) * 5; ++run) {
        std::string bytes(std::uniform_int_distribution<size_t>(0, 70)(rng), '\0');
        for (char& b : bytes)
            b = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        const std::string text = toBase64Url(bytes);
        ASSERT_EQ(fromBase64Url(text), bytes);
        // The second argument is the most it may unpack to; exactly that size must still pass.
        ASSERT_EQ(inflateRaw(deflateRaw(bytes), bytes.size()), bytes);
    }
    // The 16 bits fall into 111110, 111111 and 1111 filled up with two zeros: 62, 63 and 60,
    // written "-", "_" and "8". A "9" would be 61, with a filler bit set.
    EXPECT_EQ(toBase64Url("\xfb\xff"), "-_8");
    EXPECT_FALSE(fromBase64Url("-_9"));  // bits beyond the last byte
    // One character carries six bits, too few for a byte.
    EXPECT_FALSE(fromBase64Url("A"));
    EXPECT_FALSE(inflateRaw(deflateRaw(std::string(1000, 'a')), 999));  // more than it may unpack to
}
