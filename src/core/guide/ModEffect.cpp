#include "guide/ModEffect.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "generator/SlotLayout.h"
#include "sim/Adapter.h"
#include "sim/Compiler.h"
#include "store/Project.h"

#include <algorithm>
#include <functional>

namespace brackwell {

namespace {

// The button slots of the button layout whose buttons the inputs use.
constexpr int kFire = 1, kAim = 2, kSprint = 3, kProne = 4, kJump = 5, kRightX = 15, kRightY = 16, kLeftY = 18;

// One change of the player's input: at `at` ms the slot's button or axis
// takes `value`.
struct InputChange {
    int at;
    int slot;
    int value;
};

// The usual inputs of a player, each two seconds long. The guide draws each
// MOD with the one it changes most.
struct InputPlan {
    const char* words;
    std::vector<InputChange> changes;
};

const std::vector<InputPlan>& inputPlans()
{
    static const std::vector<InputPlan> plans = [] {
        std::vector<InputPlan> p = {
            {"the left stick pushed forward from 0.1 s to 1.95 s, aim held from 0.3 s and fire from 0.5 s to 1.7 s, "
             "then jump pressed at 1.75 s and prone at 1.85 s",
             {{100, kLeftY, -70}, {300, kAim, 100}, {500, kFire, 100}, {1700, kFire, 0}, {1700, kAim, 0},
              {1750, kJump, 100}, {1800, kJump, 0}, {1850, kProne, 100}, {1900, kProne, 0}, {1950, kLeftY, 0}}},
            {"aim held from 0.2 s to 1.8 s, the right stick pushed up and right from 0.6 s to 1.4 s, fire held from "
             "0.9 s to 1.8 s",
             {{200, kAim, 100}, {600, kRightX, 40}, {600, kRightY, -30}, {900, kFire, 100}, {1400, kRightX, 0},
              {1400, kRightY, 0}, {1800, kFire, 0}, {1800, kAim, 0}}},
            {"the left stick pushed fully forward from 0.05 s to 1.95 s, and the buttons sprint, prone, jump, switch "
             "weapon, reload, melee, tactical and grenade pressed in turn for 0.15 s each from 0.1 s",
             {{50, kLeftY, -100}, {1950, kLeftY, 0}}},
            {"aim and fire pressed lightly (30 of 100) from 0.3 s to 1.7 s, and both sticks pushed a little (8 of "
             "100) from 0.2 s to 1.8 s",
             {{200, kLeftY, 8}, {200, kRightX, 8}, {300, kAim, 30}, {300, kFire, 30}, {1700, kAim, 0},
              {1700, kFire, 0}, {1800, kLeftY, 0}, {1800, kRightX, 0}}},
        };
        const auto inTurn = [](InputPlan& plan, int first, int last, int length) {
            for (int slot = first; slot <= last; ++slot) {
                const int at = 100 + (slot - first) * (length + 80);
                plan.changes.push_back({at, slot, 100});
                plan.changes.push_back({at + length, slot, 0});
            }
            std::sort(plan.changes.begin(), plan.changes.end(),
                      [](const InputChange& a, const InputChange& b) { return a.at < b.at; });
        };
        inTurn(p[2], kSprint, 10, 150);
        return p;
    }();
    return plans;
}

// The channel a button slot's choice names: the choice holds its position
// in the console's table, which is the adapter's channel number.
int channelOf(const Store& store, int slot) { return store.index("LMDListComboBox" + std::to_string(slot)); }

} // namespace

std::vector<const Setting*> modPanel(const Store& store, int code)
{
    const Setting* modSwitch = store.find(modSwitchName(code), Kind::Switch);
    std::vector<const Setting*> panel;
    if (!modSwitch || modSwitch->def().place.panel.empty())
        return panel;
    const Place& at = modSwitch->def().place;
    for (const auto& s : store.all())
        if (s.get() != modSwitch && !s->def().hidden && s->def().place.tab == at.tab &&
            s->def().place.page == at.page && s->def().place.panel == at.panel)
            panel.push_back(s.get());
    return panel;
}

namespace {

// A MOD whose start option is "Disable" does nothing until the player
// chooses one in game: each of its other options is tried.
std::vector<int> optionsToTry(const Setting* group)
{
    if (!group)
        return {-1};
    std::vector<int> options;
    for (int i = 1; i < static_cast<int>(group->items().size()); ++i)
        options.push_back(i);
    return options;
}

const Setting* disabledStart(const std::vector<const Setting*>& panel)
{
    for (const Setting* s : panel)
        if (s->kind() == Kind::OptionGroup && s->index() == 0 && !s->items().empty() && s->items()[0] == "Disable")
            return s;
    return nullptr;
}

struct Run {
    std::vector<ChannelTrace> traces;  // every channel
    long score = 0;                     // cycles of every channel whose output differs from its input
};

// What the player chose in the adapter's menu before, as its first slot
// holds it: nothing saved (the MOD starts as the settings say), switched
// on, or its second option.
constexpr int kMenuChoices[] = {0, 1, 2};

sim::Slots savedChoice(const sim::Program& program, int choice)
{
    sim::Slots slots;
    if (choice > 0) {
        slots.set(1, choice);  // the toggle of the first MOD of the menu
        // saved by this very script: under its own layout mark
        if (const auto mark = program.defines.find("SLOTS_LAYOUT"); mark != program.defines.end())
            slots.set(kLayoutMarkSlot, mark->second);
    }
    return slots;
}

std::string choiceWords(int choice)
{
    return choice == 1 ? "the MOD switched ON in the adapter's menu" : "its second option chosen in the adapter's menu";
}

Run run(const Store& store, const std::shared_ptr<const sim::Program>& program, const InputPlan& plan, int choice)
{
    sim::Adapter adapter(program, savedChoice(*program, choice));
    Run r;
    for (int c = 0; c < sim::kChannels; ++c)
        r.traces.push_back({c, {}, {}});
    size_t next = 0;
    while (adapter.now() < kEffectMs) {
        for (; next < plan.changes.size() && plan.changes[next].at <= adapter.now(); ++next)
            adapter.setInput(channelOf(store, plan.changes[next].slot), plan.changes[next].value);
        adapter.step();
        for (ChannelTrace& t : r.traces) {
            t.input.push_back(adapter.input(t.channel));
            t.output.push_back(adapter.output(t.channel));
            r.score += t.input.back() != t.output.back();
        }
    }
    return r;
}

// The screen with the menu just opened: aim held and the menu's button
// pressed, as the script's menu asks.
sim::Screen menuScreen(const Project& project)
{
    const Store& store = project.store();
    sim::Adapter adapter(sim::compileScript(joinLines(generateScript(store, std::tm{}))));
    adapter.runUntil(100);
    adapter.setInput(channelOf(store, kAim), 100);
    adapter.runUntil(150);
    adapter.setInput(store.index("LMDListComboBox24"), 100);
    adapter.runUntil(200);
    adapter.setInput(store.index("LMDListComboBox24"), 0);
    adapter.setInput(channelOf(store, kAim), 0);
    adapter.runUntil(400);
    return adapter.screen();
}

// The run that changes most, over the options of a MOD that starts
// disabled, the choices saved in the menu and the inputs.
struct Best {
    Run run;
    const InputPlan* plan = nullptr;
    std::vector<std::string> setup;  // what the run was given, in words
};

Best bestRun(Store& store, const Setting* group)
{
    Best best;
    int bestOption = -1, bestChoice = 0;
    for (int option : optionsToTry(group)) {
        if (option >= 0)
            store.setIndex(group->name(), option);
        const auto program = sim::compileScript(joinLines(generateScript(store, std::tm{})));
        for (int choice : kMenuChoices)
            for (const InputPlan& plan : inputPlans()) {
                Run r = run(store, program, plan, choice);
                if (!best.plan || r.score > best.run.score) {
                    best.run = std::move(r);
                    best.plan = &plan;
                    bestOption = option;
                    bestChoice = choice;
                }
            }
    }
    // The project is left as the best run had it, for the menu's screen.
    if (group && bestOption >= 0) {
        store.setIndex(group->name(), bestOption);
        best.setup.push_back(group->def().caption + ": " + group->items()[static_cast<size_t>(bestOption)]);
    }
    if (bestChoice > 0 && best.run.score > 0)
        best.setup.push_back(choiceWords(bestChoice));
    return best;
}

// The channels whose output differs from their input, most changed first.
std::vector<ChannelTrace> changedChannels(Run run)
{
    const auto differing = [](const ChannelTrace& t) {
        long n = 0;
        for (size_t i = 0; i < t.input.size(); ++i)
            n += t.input[i] != t.output[i];
        return n;
    };
    std::vector<ChannelTrace> changed;
    for (ChannelTrace& t : run.traces)
        if (t.input != t.output)
            changed.push_back(std::move(t));
    std::stable_sort(changed.begin(), changed.end(),
                     [&](const ChannelTrace& a, const ChannelTrace& b) { return differing(a) > differing(b); });
    return changed;
}

} // namespace

ModEffect modEffect(int code)
{
    ModEffect effect;
    Project project;
    Store& store = project.store();
    Setting* modSwitch = store.find(modSwitchName(code), Kind::Switch);
    if (!modSwitch) {
        effect.problem = "This MOD has no switch of its own in this version.";
        return effect;
    }
    store.click(*modSwitch);
    for (const Setting* s : modPanel(store, code))
        if (s->kind() == Kind::Switch && s->def().caption == "ON at start")
            store.setOn(s->name(), true);
    try {
        Best best = bestRun(store, disabledStart(modPanel(store, code)));
        effect.input = best.plan->words;
        effect.setup = std::move(best.setup);
        effect.changed = changedChannels(std::move(best.run));
        if (effect.changed.empty())
            effect.menu = menuScreen(project);
    } catch (const UserError& e) {
        effect.problem = e.what();  // nothing to generate, or the script stopped
    }
    return effect;
}

} // namespace brackwell
