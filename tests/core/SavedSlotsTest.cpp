// The slots outlive a script: a new script on the simulated adapter finds
// what the last one saved, and loads it only when that script had its own
// slot layout.
#include "SimTestSupport.h"

#include "ScriptLines.h"

#include <map>

using namespace brackwell;
using namespace simtest;

namespace {

using Program = std::shared_ptr<const sim::Program>;

struct Script {
    Program program;
    std::map<int, std::string> slots;
};

Script scriptOf(const Project& project)
{
    const auto lines = generateScript(project.store(), std::tm{});
    return {sim::compileScript(joinLines(lines)), savedVariables(lines)};
}

int32_t markOf(const Script& s) { return s.program->defines.at("SLOTS_LAYOUT"); }

std::map<std::string, int32_t> started(const Script& s, const sim::Slots& slots)
{
    return startedOn(s.program, s.slots, slots).values;
}

const std::vector<Step> kNoticeThenTitle = {
    {10, expectShown("NEW SCRIPT", kMedium)},
    {10, expectShown("SAVES RESET", kMedium)},
    {1'900, expectShown("NEW SCRIPT", kMedium)},
    {2'100, expectShown("NEW SCRIPT", kMedium, false)},
    {2'100, expectShown("My Script", kMedium)},
};

} // namespace

// The player's rapid fire script saved rapid fire on, hold 50 and release 50.
// Generated again with other values in the window it keeps the player's;
// with anti-recoil added before it, the new script reads none of them, though
// anti-recoil's toggle and vertical strength would take the 1 and the 50 that
// lie in their slots.
TEST(SavedSlots, TheSameSelectionKeepsThePlayersValuesAnotherStartsFromTheWindow)
{
    Project first;
    first.store().click("ledRCode_1");
    const Script rapidFire = scriptOf(first);
    sim::Slots saved = savedByLayoutOf(*rapidFire.program, {});
    saved.set(1, 1);
    saved.set(2, 50);
    saved.set(3, 50);

    first.store().setText("edt_hold", "25");
    const Script again = scriptOf(first);
    EXPECT_EQ(markOf(again), markOf(rapidFire));
    EXPECT_EQ(started(again, saved), (std::map<std::string, int32_t>{{"rapidfire_onoff", 1}, {"RF_hold", 50}, {"RF_release", 50}}));
    Adapter keeps(again.program, saved);
    play(keeps, {{10, expectShown("My Script", kMedium)}, {10, expectShown("NEW SCRIPT", kMedium, false)}});

    Project second;
    second.store().click("ledRCode_8");
    second.store().click("ledRCode_1");
    const Script both = scriptOf(second);
    ASSERT_NE(markOf(both), markOf(rapidFire));
    const Started fresh = startedOn(both.program, both.slots, saved);
    EXPECT_EQ(fresh.values,
              (std::map<std::string, int32_t>{{"antirecoil_onoff", 1}, {"rapidfire_onoff", 0}, {"AR_vertical", 20},
                                              {"AR_horizontal", 0}, {"RF_hold", 30}, {"RF_release", 30}}));
    // Stored at once under the new mark: the next power-up keeps them.
    EXPECT_EQ(fresh.slots.get(64), markOf(both));
    EXPECT_EQ(fresh.slots.get(3), 20);
    Adapter notice(both.program, saved);
    play(notice, kNoticeThenTitle);
}

// Each fixture saves values that the second script's get_pvar ranges accept:
// only the layout mark keeps the second script from taking them.
TEST(SavedSlots, ValuesWithinTheNewRangesAreNotReadAcrossLayouts)
{
    struct Fixture {
        const char* what;
        std::function<void(Project&)> saver, reader;
        std::map<int, int32_t> saved;  // slot -> value, as the player saved them
    };
    const auto mods = [](std::vector<int> codes) { return [=](Project& p) { scripttest::select(p, codes); }; };
    const auto userRange = [](const char* high) {
        return [=](Project& p) {
            p.store().setText("edtVarMax", high);
            p.store().setText("edtVarDefault", "100");
            scripttest::select(p, {61});
        };
    };
    const Fixture fixtures[] = {
        {"a mod added before the others", mods({1}), mods({8, 1}), {{1, 1}, {2, 2}, {3, 50}}},
        {"a mod taken out before the others", mods({52, 53}), mods({53}), {{1, 1}, {2, 1}, {3, 40}}},
        {"the same mods in another order", mods({2, 4}), mods({4, 2}), {{1, 1}, {2, 0}}},
        {"a value's range narrowed", userRange("200"), userRange("100"), {{1, 1}, {2, 50}}},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.what);
        Project saverProject, readerProject;
        f.saver(saverProject);
        f.reader(readerProject);
        const Script saver = scriptOf(saverProject), reader = scriptOf(readerProject);
        ASSERT_NE(markOf(saver), markOf(reader));
        sim::Slots saved = savedByLayoutOf(*saver.program, {});
        for (const auto& [slot, value] : f.saved)
            saved.set(slot, value);

        const auto window = started(reader, {});
        EXPECT_EQ(started(reader, saved), window);
        // The hidden case: under the reader's own mark the same values would
        // all be taken.
        sim::Slots own = savedByLayoutOf(*reader.program, saved);
        const auto taken = started(reader, own);
        for (const auto& [slot, value] : f.saved)
            EXPECT_EQ(taken.at(reader.slots.at(slot)), value) << "slot " << slot;
        EXPECT_NE(taken, window);
    }
}

// A device that held a script written before the slots had a mark.
TEST(SavedSlots, SlotsWithoutAMarkAreAnotherLayout)
{
    Project p;
    p.store().click("ledRCode_1");
    const Script s = scriptOf(p);
    sim::Slots unmarked;
    unmarked.set(1, 3);
    unmarked.set(2, 500);
    unmarked.set(3, 500);
    const Started fresh = startedOn(s.program, s.slots, unmarked);
    EXPECT_EQ(fresh.values, (std::map<std::string, int32_t>{{"rapidfire_onoff", 0}, {"RF_hold", 30}, {"RF_release", 30}}));
    EXPECT_EQ(fresh.slots.get(64), markOf(s));
    EXPECT_EQ(fresh.slots.get(2), 30);
}

// The notice holds back the title; a menu opened meanwhile keeps the screen.
TEST(SavedSlots, TheMenuOpenedDuringTheNoticeStaysOpen)
{
    using namespace simtest::ch;
    Project p;
    p.store().click("ledRCode_1");
    Adapter adapter(scriptOf(p).program);
    play(adapter, {
        {100, press(L2)},
        {150, press(OPTIONS)},
        {250, release(OPTIONS)},
        {250, release(L2)},
        {300, expectShown("Rapid Fire", kMedium)},
        {2'500, expectShown("Rapid Fire", kMedium)},
        {2'500, expectVariable("ModMenu", 1)},
    });
}
