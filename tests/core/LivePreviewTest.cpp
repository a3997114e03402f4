// The live preview that the window and the web page share: the key map, the
// controller worked with keys and the mouse, the slots kept across restarts
// and the clock that drives the adapter.
#include "SimTestSupport.h"

#include "TempFolder.h"
#include "files/TextFile.h"
#include "preview/ControllerKeys.h"
#include "preview/LivePreview.h"

#include <set>

using namespace brackwell;
using namespace brackwell::preview;
using namespace simtest::ch;

namespace {

constexpr int KEY_M = 16;

// Counts its power-ups in slot 1 and reads the keyboard's M.
const char* const kCountingScript = R"(
    int m;
    init { set_pvar(SPVAR_1, get_pvar(SPVAR_1, 0, 1000, 0) + 1); }
    main { m = get_keyboard(KEY_M); }
)";

int powerUps(const LivePreview& live) { return live.adapter()->storage().get(1).value_or(0); }

} // namespace

TEST(LivePreviewTest, KeysNotInTheMapAreTheAdaptersKeyboard)
{
    struct Case {
        const char* key;
        std::optional<int> adapterKey;
    };
    const Case cases[] = {
        {"M", KEY_M}, {"1", std::nullopt} /* L1 */, {"2", 31}, {"0", 39}, {"Esc", 41}, {"Tab", 43},
        {"F1", 58},   {"F12", 69},                  {"F13", std::nullopt}, {"E", std::nullopt} /* fire */,
        {"m", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adapterKeyboardKey(c.key), c.adapterKey) << c.key;
    // Every key of the map works one channel, and no key is mapped twice.
    std::set<std::string_view> seen;
    for (const KeyBinding& k : controllerKeys()) {
        EXPECT_TRUE(seen.insert(k.key).second) << k.key;
        EXPECT_GE(k.channel, 0);
        EXPECT_LT(k.channel, sim::kChannels);
    }
}

TEST(LivePreviewTest, KeysHoldChannelsAndOpposedKeysCancel)
{
    ControllerInput input;
    EXPECT_TRUE(input.keyDown("E"));
    EXPECT_EQ(input.value(R2), 100);
    EXPECT_TRUE(input.keyDown("W"));
    EXPECT_EQ(input.value(LY), -100);
    EXPECT_TRUE(input.keyDown("S"));
    EXPECT_EQ(input.value(LY), 0);
    EXPECT_TRUE(input.keyUp("W"));
    EXPECT_EQ(input.value(LY), 100);
    EXPECT_FALSE(input.keyDown("%"));

    EXPECT_TRUE(input.keyDown("M"));
    EXPECT_TRUE(input.adapterKeyHeld(KEY_M));
    input.releaseAll();
    EXPECT_FALSE(input.adapterKeyHeld(KEY_M));
    EXPECT_EQ(input.value(R2), 0);
    EXPECT_EQ(input.value(LY), 0);
}

// A left drag springs back; a right drag stays where it ends. The mouse
// overrides the keyboard on the channels it holds.
TEST(LivePreviewTest, SticksFollowTheMouseAndSpringBackUnlessKept)
{
    const ControllerPart* left = partAt(140, 170);
    ASSERT_TRUE(left && left->shape == ControllerPart::Stick);
    ControllerInput input;
    input.keyDown("A");
    input.press(140, 170, ControllerInput::MouseButton::Hold);
    input.move(140 + 15, 170 - 60);  // half right, beyond the top
    EXPECT_EQ(input.value(LX), 50);
    EXPECT_EQ(input.value(LY), -100);
    input.release(ControllerInput::MouseButton::Hold);
    EXPECT_EQ(input.value(LX), -100);  // the key again
    EXPECT_EQ(input.value(LY), 0);

    input.press(140, 170, ControllerInput::MouseButton::Keep);
    input.move(140, 170 + 30);
    input.release(ControllerInput::MouseButton::Keep);
    EXPECT_EQ(input.value(LY), 100);
}

TEST(LivePreviewTest, SlotsOutlastRestartsAndTheProgramUntilCleared)
{
    TempFolder folder;
    const auto file = folder / "brackwell_slots.txt";
    {
        LivePreview live(file);
        live.load(kCountingScript);
        EXPECT_TRUE(live.advance(10));
        EXPECT_EQ(powerUps(live), 1);
        live.restart();
        EXPECT_TRUE(live.advance(10));
        EXPECT_EQ(powerUps(live), 2);
        EXPECT_FALSE(live.advance(10)) << "unchanged slots are not written again";
    }
    LivePreview again(file);
    again.load(kCountingScript);
    again.advance(10);
    EXPECT_EQ(powerUps(again), 3);
    again.clearSlots();
    again.advance(10);
    EXPECT_EQ(powerUps(again), 1);
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"SPVAR_1=1"}));
}

TEST(LivePreviewTest, AnUnreadableSlotFileIsLeftAloneAndTheStatusSaysWhy)
{
    TempFolder folder;
    const auto file = folder / "brackwell_slots.txt";
    writeBytes(file, "not a slot\n");
    LivePreview live(file);
    EXPECT_TRUE(live.fault());
    EXPECT_NE(live.status().find("brackwell_slots.txt"), std::string::npos) << live.status();
    live.load(kCountingScript);
    live.advance(10);
    EXPECT_EQ(powerUps(live), 1);
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"not a slot"}));
}

TEST(LivePreviewTest, TheControllerReachesTheAdapterAndALongPauseIsNotCaughtUp)
{
    LivePreview live;
    live.load(kCountingScript);
    live.controller().keyDown("M");
    live.advance(10);
    EXPECT_EQ(live.adapter()->variable("m"), 1);
    live.advance(60'000);
    EXPECT_LE(live.adapter()->now(), 10 + LivePreview::kLongestCatchUpMs + 10);
    EXPECT_GE(live.adapter()->now(), LivePreview::kLongestCatchUpMs);
}

TEST(LivePreviewTest, ARejectedScriptListsItsProblemsAndDoesNotRun)
{
    LivePreview live;
    live.load("main { nobody_declared_me = 1; }");
    EXPECT_EQ(live.adapter(), nullptr);
    ASSERT_EQ(live.problems().size(), 1u);
    EXPECT_TRUE(live.fault());
    EXPECT_FALSE(live.advance(10));
}

// The preview's slots behave as the device's: the same mods run again find
// the values saved in the menu; another selection starts from the window's
// values, says so on the screen and keeps its own mark in the slot file.
TEST(LivePreviewTest, AnotherSelectionOfModsDoesNotReadTheSlotsOfTheLast)
{
    TempFolder folder;
    const auto file = folder / "brackwell_slots.txt";
    Project project;
    project.store().click("ledRCode_1");
    LivePreview live(file);
    live.runSettings(project.store());
    EXPECT_TRUE(live.advance(10));
    const std::string mark = "SPVAR_64=" + std::to_string(live.adapter()->program().defines.at("SLOTS_LAYOUT"));
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"SPVAR_1=0", "SPVAR_2=30", "SPVAR_3=30", mark}));

    // As the menu saves them: rapid fire on for fire only, hold 1 ms.
    writeLines(file, {"SPVAR_1=1", "SPVAR_2=1", "SPVAR_3=30", mark});
    live.reloadSlots();
    live.runSettings(project.store());
    live.advance(10);
    EXPECT_EQ(live.adapter()->variable("rapidfire_onoff"), 1);
    EXPECT_EQ(live.adapter()->variable("RF_hold"), 1);
    EXPECT_FALSE(simtest::shows(live.adapter()->screen(), "NEW SCRIPT", simtest::kMedium));

    project.store().click("ledRCode_12");  // aim abuse: its toggle (0 or 1) takes slot 2
    live.runSettings(project.store());
    live.advance(10);
    EXPECT_EQ(live.adapter()->variable("rapidfire_onoff"), 0);
    EXPECT_EQ(live.adapter()->variable("aim_abuse_onoff"), 0);
    EXPECT_TRUE(simtest::shows(live.adapter()->screen(), "NEW SCRIPT", simtest::kMedium));
    const std::vector<std::string> kept = readLines(file);
    EXPECT_EQ(kept.back(), "SPVAR_64=" + std::to_string(live.adapter()->program().defines.at("SLOTS_LAYOUT")));
    EXPECT_NE(kept.back(), mark);
}
