// Generated scripts running on the simulated adapter, driven as a player
// would drive the device.
#include "SimTestSupport.h"

#include "description/Catalogue.h"

using namespace brackwell;
using namespace simtest;
using namespace simtest::ch;

namespace {

struct SimulatedAdapterTest : ::testing::Test {
    Project project;
    Store& store = project.store();
};

// Opens the menu with ADS held and the menu button, and leaves it showing
// the first mod.
const std::vector<Step> kOpenMenu = {
    {100, press(L2)},
    {150, press(OPTIONS)},
    {200, release(OPTIONS)},
    {250, release(L2)},
    {300, expectShown("Rapid Fire", kMedium)},
};

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The output of a channel in each cycle from `from` to `to` milliseconds.
std::vector<int> outputs(Adapter& adapter, int channel, int from, int to)
{
    adapter.runUntil(from);
    std::vector<int> values;
    while (adapter.now() < to) {
        adapter.step();
        values.push_back(adapter.output(channel));
    }
    return values;
}

} // namespace

TEST_F(SimulatedAdapterTest, TitleShowsAtStartAndTheScreenGoesDarkAfterTheIntroTime)
{
    store.click("ledRCode_1");
    store.setText("LMDEdtTitle", "Brackwell");
    const auto program = compiledProject(project);
    Adapter adapter(program, savedByLayoutOf(*program, {}));
    play(adapter, {
        {10, expectShown("Brackwell", kMedium)},
        {29'900, expectShown("Brackwell", kMedium)},
        {30'000, [](Adapter& a) { EXPECT_TRUE(a.screen().blank()); }},
    });
}

// Steps to the second mod, switches it off, raises one of its values past
// the limit, saves and exits; after a restart with the same slots the menu
// shows the saved state and the value holds.
TEST_F(SimulatedAdapterTest, MenuSwitchesAModEditsAValueAndSavesThemAcrossARestart)
{
    store.click("ledRCode_1");
    store.click("ledRCode_8");
    const auto program = compiledProject(project);
    Adapter adapter(program);
    play(adapter, kOpenMenu + std::vector<Step>{
        {300, press(DOWN)},
        {350, release(DOWN)},
        {400, expectShown("Antirecoil", kMedium)},
        {400, expectShown("ON", kLarge)},
        {400, press(LEFT)},
        {450, release(LEFT)},
        {500, expectShown("OFF", kLarge)},
        // The edit menu shows the mod's first value, the vertical strength.
        {500, press(CROSS)},
        {550, release(CROSS)},
        {600, expectShown("AR Vertical", kSmall)},
        {600, expectShown("20", kLarge)},
        {600, press(L2)},
        {650, press(RIGHT)},
        {700, release(RIGHT)},
        {750, expectVariable("AR_vertical", 21)},
        // Held, the button repeats up to the limit and stays there.
        {750, press(UP)},
        {2'750, expectVariable("AR_vertical", 99)},
        {2'750, expectShown("99", kLarge)},
        {2'750, release(UP)},
        {2'800, release(L2)},
        // Leaving the edit menu, then the menu, saves.
        {2'850, press(CIRCLE)},
        {2'900, release(CIRCLE)},
        {2'950, expectShown("Antirecoil", kMedium)},
        {2'950, press(CIRCLE)},
        {3'000, release(CIRCLE)},
        {3'100, expectShown("SETTINGS", kMedium)},
        {3'100, expectShown("WAS SAVED", kMedium)},
    });

    Adapter restarted(program, adapter.storage());
    play(restarted, kOpenMenu + std::vector<Step>{
        {300, press(DOWN)},
        {350, release(DOWN)},
        {400, expectShown("Antirecoil", kMedium)},
        {400, expectShown("OFF", kLarge)},
        {400, expectVariable("AR_vertical", 99)},
    });
}

TEST_F(SimulatedAdapterTest, MenuOpensWithTheKeyboardKeyTheSettingsName)
{
    store.click("ledRCode_1");
    store.click("led_Kb");
    store.setIndex("KeyboardBtn_2", 0);  // KEY_A
    Adapter adapter(compiledProject(project));
    constexpr int keyA = 4;
    play(adapter, {
        {100, [](Adapter& a) { a.setKey(keyA, true); }},
        {150, [](Adapter& a) { a.setKey(keyA, false); }},
        {200, expectShown("Rapid Fire", kMedium)},
        {200, expectVariable("ModMenu", 1)},
    });
}

TEST_F(SimulatedAdapterTest, RapidFirePulsesWithItsHoldAndReleaseTimesAndOtherwiseFollowsTheInput)
{
    store.click("ledRCode_1");
    store.setIndex("RGroupRF", 3);  // on fire
    store.setText("edt_hold", "40");
    store.setText("edt_rest", "30");
    Adapter adapter(compiledProject(project));
    play(adapter, {{1'000, press(R2)}});
    const std::vector<int> pulse = {100, 100, 100, 100, 0, 0, 0};
    std::vector<int> expected;
    for (int period = 0; period < 10; ++period)
        expected.insert(expected.end(), pulse.begin(), pulse.end());
    EXPECT_EQ(outputs(adapter, R2, 1'000, 1'700), expected);

    // Released mid-pulse, the pulse ends and the trigger's own value goes
    // through.
    play(adapter, {{1'720, release(R2)}});
    EXPECT_EQ(outputs(adapter, R2, 1'720, 1'800), (std::vector<int>{100, 100, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SimulatedAdapterTest, AntiRecoilPushesTheRightStickWhileAimAndFireAreHeld)
{
    store.click("ledRCode_8");
    store.setText("edt_vertical", "25");
    store.setText("edt_horizontal", "-5");
    Adapter adapter(compiledProject(project));
    struct Case {
        bool aim, fire;
        int stickY, stickX;
        int outY, outX;
    };
    const Case cases[] = {
        {true, true, 0, 0, 25, -5},
        {true, true, 10, 20, 35, 15},
        {true, true, -40, 0, -40, 0},  // pulled hard: the player's own aim wins
        {true, false, 10, 20, 10, 20},
        {false, true, 10, 20, 10, 20},
    };
    int at = 1'000;
    for (const Case& c : cases) {
        SCOPED_TRACE("aim " + std::to_string(c.aim) + " fire " + std::to_string(c.fire) + " stick " +
                     std::to_string(c.stickY));
        adapter.setInput(L2, c.aim ? 100 : 0);
        adapter.setInput(R2, c.fire ? 100 : 0);
        adapter.setInput(RY, c.stickY);
        adapter.setInput(RX, c.stickX);
        adapter.runUntil(at += 100);
        EXPECT_EQ(adapter.output(RY), c.outY);
        EXPECT_EQ(adapter.output(RX), c.outX);
    }
}

TEST_F(SimulatedAdapterTest, InGameToggleFlipsItsModAndShowsTheModStatus)
{
    store.click("ledRCode_1");
    store.setIndex("RGroupRF", 3);
    store.click("led_RF_OnOff");
    Adapter adapter(compiledProject(project));
    const auto flip = [](int at) {
        return std::vector<Step>{{at, press(CROSS)}, {at + 50, press(UP)}, {at + 100, release(UP)},
                                 {at + 100, release(CROSS)}};
    };
    play(adapter, std::vector<Step>{{100, expectVariable("KS_RapidFire", 0)}} + flip(100) + std::vector<Step>{
        {200, expectVariable("KS_RapidFire", 1)},
        {200, expectShown("Rapid Fire", kMedium)},
        {200, expectShown("ON", kLarge)},
        {200, [](Adapter& a) { EXPECT_EQ(a.rumble(0), 100); }},
        {2'000, [](Adapter& a) { EXPECT_TRUE(a.screen().blank()); }},
    } + flip(2'000) + std::vector<Step>{
        {2'100, expectVariable("KS_RapidFire", 0)},
        {2'100, expectShown("OFF", kLarge)},
    });
    // Switched off in game, fire goes through untouched.
    play(adapter, {{2'500, press(R2)}});
    EXPECT_EQ(outputs(adapter, R2, 2'500, 2'600), std::vector<int>(10, 100));
}

// Every mod the catalogue offers, alone, makes a script that runs.
TEST_F(SimulatedAdapterTest, EveryModsScriptRunsWithoutStopping)
{
    for (const ModEntry& mod : modCatalogue()) {
        Project single;
        if (!single.store().find(modSwitchName(mod.code)))
            continue;
        single.store().click(modSwitchName(mod.code));
        SCOPED_TRACE("mod " + std::to_string(mod.code));
        std::shared_ptr<const sim::Program> program;
        try {
            program = compiledProject(single);
        } catch (const NothingToGenerate&) {
            continue;  // a mod without a script of its own
        }
        Adapter adapter(program);
        play(adapter, {{500, press(R2)}, {600, press(L2)}, {1'000, release(R2)}, {1'200, release(L2)}});
        EXPECT_NO_THROW(adapter.runUntil(2'000));
    }
}

// The polar view addresses a stick as 7 + POLAR_RS and 8 + POLAR_RS: steady
// aim turns the right stick to its nearest step and leaves the aim trigger
// and the stick's button alone.
TEST_F(SimulatedAdapterTest, SteadyAimTurnsTheRightStickAndLeavesTheAimTriggerAlone)
{
    store.click("ledRCode_20");
    sim::Slots on;
    on.set(1, 1);
    const auto program = compiledProject(project);
    Adapter adapter(program, savedByLayoutOf(*program, on));
    adapter.runUntil(100);
    adapter.setInput(L2, 100);
    adapter.setInput(RX, 70);
    adapter.setInput(RY, 21);
    adapter.runUntil(200);
    EXPECT_EQ(adapter.output(L2), 100);
    EXPECT_EQ(adapter.output(RX), 71);
    EXPECT_EQ(adapter.output(RY), 15);
    EXPECT_EQ(adapter.output(8), 0);  // L3
}
