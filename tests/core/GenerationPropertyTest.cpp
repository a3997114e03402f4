// Random selections and random values of the settings a user reaches in the
// window or with the command line, code texts included: every generation
// either stops with a refusal that names what to fix, or is refused by the
// check with every finding at a control (the user's code text and its line),
// or yields a script the check accepts and the simulated adapter runs: its
// menu opens with its buttons and shows the first mod, and a minute of random
// play does not stop it.
//
// Pairs of random generations share one device's slots: no script reads the
// values that a script of another slot layout saved.
//
// BRACKWELL_PROPERTY_RUNS and BRACKWELL_PROPERTY_START give a longer run or
// another start on demand, BRACKWELL_PLAY_SECONDS a longer play; make test
// runs the fixed default.
#include "ModBlocks.h"
#include "ScriptLines.h"
#include "SimTestSupport.h"
#include "TestBudget.h"

#include "base/Errors.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "generator/Generator.h"
#include "generator/SlotLayout.h"
#include "sim/InputPlan.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>

using namespace brackwell;

namespace {

// Texts a user might leave in a field: numbers in and out of range, empty
// fields, quotes, names that clash with the script's or the device's own,
// reserved words, control characters.
const std::vector<std::string>& texts()
{
    static const std::vector<std::string> pool = {
        "", "abc", "0", "7", "-5", " 12 ", "40", "1000", "30000", "2147483647", "-2147483648", "99999999999",
        "4O", "\"q\"", "My \"Big\"", "x y", "Kilo-141", "AK47 ", "_", "int", "main", "FIRE_BTN", "ADS_BTN",
        "rapidfire_onoff", "ModMenu", "abs", "PS4_R2", "OLED_FONT_SMALL", std::string(60, 'W'), "var_mod56_onoff",
        "goto", "enum", "switch", "a\nb", "40\r", "x\ty", std::string("nul\0", 4), "\x7f"};
    return pool;
}

// Lines a user might paste into a code text: code that works, names that are
// not declared or renamed by the switchable layout, declarations that clash,
// brackets and comments left open, a missing ';', control characters, and
// what the adapter's compiler refuses.
const std::vector<std::string>& codeLines()
{
    static const std::vector<std::string> pool = {
        "if(get_ival(FIRE_BTN)) set_val(ADS_BTN, 100);", "set_val(PS4_R2, 0);", "// a comment", "",
        "a = 1;", "int user_x;", "combo user_c { wait(10); }", "function user_f() { return 1; }",
        "function save_toggles() { }", "int rapidfire_onoff;", "if(1) {", "}", "/* open", "set_val(PS4_R2, 0)",
        "goto = 1;", "int enum;", "x\r= 1;", "print(0, 0, 0, 1, \"open);", "combo_run(RAPID_FIRE_cmb);",
        "define user_d = 3;", ")", "[", "main { }",
        // constructs the adapter's compiler refuses
        "function user_r() { return user_r(); }", "int user_t[0];", "int user_m[2][2][2];", "int user_h = 1.5;",
        "set_val(PS4_R2, 1.5);", "user_x = sizeof(5);", "const string USER_S;", "event_release;", "PS4_R2 = 3;",
        "switch (get_val(PS4_R2)) { }", "remap PS4_R2 -> PS4_L2;", "#define USER_X 1"};
    return pool;
}

class Randomiser {
public:
    explicit Randomiser(unsigned start) : rng_(start) {}

    // The changes made, in order, so that a failing run can be read back.
    std::vector<std::string> changes;

    void select(Project& p)
    {
        const auto& catalogue = modCatalogue();
        const int count = 1 + below(6);
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(std::to_string(catalogue[static_cast<size_t>(below(static_cast<int>(catalogue.size())))].code));
        if (chance(0.5)) {
            // As a mod set or the settings file would load it: excluded pairs,
            // repeats and all.
            p.mods().load(entries);
            changes.push_back("load " + join(entries));
            return;
        }
        for (const std::string& code : entries) {
            Setting* s = p.store().find(modSwitchName(std::stoi(code)), Kind::Switch);
            if (s && !s->def().hidden) {
                p.store().click(*s);
                changes.push_back("click " + s->name());
            }
        }
    }

    void settings(Project& p)
    {
        static const double rates[] = {0.0, 0.003, 0.01, 0.05};
        const double rate = rates[below(4)];
        Store& s = p.store();
        for (const auto& setting : s.all()) {
            // Code texts are few: they change more often, or the user's code
            // would hardly ever meet a selected mod.
            const bool text = setting->kind() == Kind::CodeText || setting->kind() == Kind::PlainText;
            if (!setting->def().hidden && chance(text && rate > 0 ? 0.2 : rate))
                change(p, *setting);
        }
    }

private:
    void change(Project& p, Setting& s)
    {
        Store& store = p.store();
        switch (s.kind()) {
        case Kind::Switch:
            if (!s.name().starts_with("ledRCode_")) {
                store.click(s);
                changes.push_back("click " + s.name());
            }
            break;
        case Kind::TextField:
        case Kind::PlainField:
        case Kind::NameField: {
            std::string text = chance(0.3) ? std::to_string(below(2000) - 200) : pick(texts());
            changes.push_back("set " + s.name() + "=" + text);
            store.setText(s, std::move(text));
            break;
        }
        case Kind::ChoiceList:
        case Kind::PlainChoice:
        case Kind::OptionGroup:
        case Kind::ColourChoice: {
            const auto [low, high] = indexRange(s.def(), s.items().size());
            const int index = low + below(high - low + 1);
            store.setIndex(s, index);
            p.indexChosen(s.name());
            changes.push_back("set " + s.name() + "=" + std::to_string(index));
            break;
        }
        case Kind::ItemList:
            if (s.name().starts_with("lb_OptionsM")) {
                std::vector<std::string> names;
                for (int n = below(5); n > 0; --n)
                    names.push_back(pick(texts()));
                changes.push_back("set " + s.name() + "=" + join(names));
                store.setItems(s, std::move(names));
            }
            break;
        case Kind::CodeText:
        case Kind::PlainText: {
            std::vector<std::string> lines;
            for (int n = 1 + below(3); n > 0; --n)
                lines.push_back(pick(codeLines()));
            changes.push_back("set " + s.name() + "=" + join(lines));
            store.setItems(s, std::move(lines));
            break;
        }
        default:
            break;  // captions and tables are not the user's to set
        }
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    const std::string& pick(const std::vector<std::string>& from) { return from[static_cast<size_t>(below(static_cast<int>(from.size())))]; }
    static std::string join(const std::vector<std::string>& parts)
    {
        std::string out;
        for (const std::string& p : parts)
            out += (out.empty() ? "" : ",") + p;
        return out;
    }

    std::mt19937 rng_;
};

std::string history(const std::vector<std::string>& changes)
{
    std::string out;
    for (const std::string& c : changes)
        out += "\n    " + c;
    return out;
}

// How the script opens its menu: the button held and the button pressed,
// as the script names them on the line after its "EDIT MENU ON/OFF" mark.
struct MenuOpening {
    std::string held, pressed;
};

std::optional<MenuOpening> menuOpening(const std::vector<std::string>& script)
{
    const auto mark = std::find_if(script.begin(), script.end(),
                                   [](const std::string& l) { return l.find("EDIT MENU ON/OFF") != std::string::npos; });
    if (mark == script.end() || mark + 1 == script.end())
        return std::nullopt;
    static const std::regex opening(R"(get_ival\((\w+)\)\s*&&\s*event_press\((\w+)\))");
    std::smatch m;
    if (!std::regex_search(*(mark + 1), m, opening))
        return std::nullopt;
    return MenuOpening{m[1], m[2]};
}

// The text the menu shows first: the name of the mod at index 0.
std::optional<std::string> firstModName(const std::vector<std::string>& script)
{
    static const std::regex shown(R"(if\(modName_idx == 0\)display_mod\(.*,(\w+)\[0\],)");
    std::smatch m;
    for (const std::string& line : script)
        if (std::regex_search(line, m, shown)) {
            const std::regex declared("const string " + m[1].str() + R"re(\s*= "((?:[^"]|"")*)")re");
            std::smatch d;
            for (const std::string& l : script)
                if (std::regex_search(l, d, declared))
                    return std::regex_replace(d[1].str(), std::regex("\"\""), "\"");
        }
    return std::nullopt;
}

const int kPlaySeconds = testbudget::fromEnvironment("BRACKWELL_PLAY_SECONDS", 60);

// What a player's hands and the game do, at random: buttons pressed and
// held, sticks and triggers pushed, the console's rumble, each for a while.
void randomPlay(sim::Adapter& adapter, unsigned start, int64_t until)
{
    std::mt19937 rng(start);
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    struct Release {
        int64_t at;
        int channel;  // a channel, or -1 - motor for the rumble
    };
    std::vector<Release> releases;
    for (int64_t next = adapter.now(); adapter.now() < until;) {
        if (adapter.now() >= next) {
            const int kind = between(0, 9);
            const int64_t end = adapter.now() + between(10, kind < 6 ? 1500 : 3000);
            if (kind < 6) {
                const int channel = between(0, sim::kChannels - 1);
                adapter.setInput(channel, sim::channelMin(channel) < 0 || channel == 4 || channel == 7
                                              ? between(sim::channelMin(channel), 100)
                                              : 100);
                releases.push_back({end, channel});
            } else {
                const int motor = between(0, sim::kRumbleMotors - 1);
                adapter.setConsoleRumble(motor, between(0, 100));
                releases.push_back({end, -1 - motor});
            }
            next = adapter.now() + between(10, 400);
        }
        for (auto r = releases.begin(); r != releases.end();) {
            if (r->at > adapter.now()) {
                ++r;
                continue;
            }
            if (r->channel >= 0)
                adapter.setInput(r->channel, 0);
            else
                adapter.setConsoleRumble(-1 - r->channel, 0);
            r = releases.erase(r);
        }
        adapter.step();
    }
}

// Runs a script on the simulated adapter as a player would: power up, open
// the menu with its buttons (it must show the first mod's name), then play
// for a minute at random. Empty when all went well; otherwise what did not.
// The menu's font as one of the window's two font choices sets it: the
// font, its width for centring and the row. Typed in otherwise, the name may
// fall on the menu's frame or off the screen, as the player chose.
std::optional<int> menuFont(const Store& store)
{
    struct Choice {
        const char* width;
        const char* size;
        const char* row;
        int font;
    };
    static const Choice kChoices[] = {{"OLED_FONT_MEDIUM_WIDTH", "OLED_FONT_MEDIUM", "3", simtest::kMedium},
                                      {"OLED_FONT_SMALL_WIDTH", "OLED_FONT_SMALL", "8", simtest::kSmall}};
    for (const Choice& c : kChoices)
        if (store.text("edtFontWith") == c.width && store.text("edtFontSize") == c.size && store.text("edtYprint") == c.row)
            return c.font;
    return std::nullopt;
}

// The text in its font, drawn white on black or, on a white background,
// black on white.
bool showsInEitherColour(const sim::Screen& screen, const std::string& text, int font)
{
    if (simtest::shows(screen, text, font))
        return true;
    sim::Screen inverted;
    for (int y = 0; y < sim::Screen::kHeight; ++y)
        for (int x = 0; x < sim::Screen::kWidth; ++x)
            inverted.pixel(x, y, !screen.lit(x, y));
    return simtest::shows(inverted, text, font);
}

std::string simulationFault(const std::vector<std::string>& script, const Store& store, unsigned start)
{
    using namespace simtest;
    try {
        const auto program = sim::compileScript(joinLines(script));
        Adapter adapter(program);
        if (const auto opening = menuOpening(script)) {
            adapter.runUntil(100);
            // A role is a define, or a variable where the in-game layout can
            // switch (it holds the channel once the script has started).
            const auto channel = [&](const std::string& name) {
                if (const auto v = adapter.variable(name))
                    return *v;
                return sim::controlNamed(*program, name).number;
            };
            const int held = channel(opening->held);
            const int pressed = channel(opening->pressed);
            adapter.setInput(held, 100);
            adapter.runUntil(150);
            adapter.setInput(pressed, 100);
            // Watched cycle by cycle: the player may have set the menu to
            // close again after a moment.
            const auto name = firstModName(script);
            const auto font = menuFont(store);
            // A name wider than the frame shows only in part.
            const bool nameToSee = name && font && name->size() * sim::screenFont(*font)->width() < 126;
            bool opened = false, shown = false;
            while (adapter.now() < 400) {
                adapter.step();
                if (adapter.now() >= 200) {
                    adapter.setInput(pressed, 0);
                    adapter.setInput(held, 0);
                }
                opened = opened || adapter.variable("ModMenu") != 0;
                shown = shown || (nameToSee && showsInEitherColour(adapter.screen(), *name, *font));
            }
            if (!opened)
                return "the menu did not open with " + opening->held + " and " + opening->pressed;
            if (nameToSee && !shown)
                return "the menu does not show the first mod's name '" + *name + "'";
        }
        randomPlay(adapter, start, 500 + int64_t{kPlaySeconds} * 1000);
    } catch (const sim::ScriptStopped& e) {
        const auto at = static_cast<size_t>(e.line() - 1);
        return e.what() + std::string("\n    ") + (at < script.size() ? script[at] : std::string());
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(GenerationProperty, EveryGenerationIsRefusedOrPassesTheCheck)
{
    const int runs = testbudget::fromEnvironment("BRACKWELL_PROPERTY_RUNS", 300);
    const unsigned first = static_cast<unsigned>(testbudget::fromEnvironment("BRACKWELL_PROPERTY_START", 20261214));
    int accepted = 0, refused = 0;
    for (int run = 0; run < runs; ++run) {
        const unsigned start = first + static_cast<unsigned>(run);
        Randomiser random(start);
        Project p;
        random.select(p);
        random.settings(p);
        std::vector<std::string> script;
        try {
            CheckedScript checked = generateCheckedScript(p.store(), scripttest::fixedTime());
            // The check refuses the script: every finding names the control
            // that holds the line.
            for (const Finding& f : checked.findings)
                ASSERT_NE(p.store().find(f.setting), nullptr)
                    << f.text() << "\nstart " << start << ", changes:" << history(random.changes);
            if (!checked.findings.empty()) {
                ++refused;
                continue;
            }
            script = std::move(checked.lines);
        } catch (const SettingRefused& e) {
            EXPECT_NE(p.store().find(e.setting()), nullptr) << e.what();
            ++refused;
            continue;
        } catch (const UserError&) {
            ++refused;  // nothing selected
            continue;
        }
        ++accepted;
        const std::string findings = modtest::checkerFindings(script);
        ASSERT_EQ(findings, "") << "start " << start << ", changes:" << history(random.changes);
        ASSERT_EQ(simulationFault(script, p.store(), start), "")
            << "start " << start << ", changes:" << history(random.changes);
    }
    std::cout << "[ property ] " << runs << " runs from start " << first << ": " << accepted << " scripts, " << refused
              << " refusals\n";
    // Most runs must get through, or the property says little.
    EXPECT_GT(accepted, runs / 3) << accepted << " accepted, " << refused << " refused";
}

namespace {

// A script of a random project that the check accepts, or nothing.
struct Accepted {
    std::shared_ptr<const sim::Program> program;
    std::map<int, std::string> saved;  // slot -> variable
    int32_t mark = 0;
};

std::optional<Accepted> acceptedScript(const Project& p)
{
    try {
        CheckedScript checked = generateCheckedScript(p.store(), scripttest::fixedTime());
        if (!checked.findings.empty())
            return std::nullopt;
        Accepted out{sim::compileScript(joinLines(checked.lines)), simtest::savedVariables(checked.lines),
                     checked.layoutMark};
        // A selection that registers nothing saves nothing and has no mark.
        if (out.saved.empty())
            return std::nullopt;
        EXPECT_EQ(out.program->defines.at("SLOTS_LAYOUT"), out.mark);
        return out;
    } catch (const UserError&) {
        return std::nullopt;
    }
}

// Values a player might have saved: mostly small, as toggles and options
// are, so that they lie within the next script's ranges.
sim::Slots playersValues(const Accepted& script, sim::Slots slots, std::mt19937& rng)
{
    for (const auto& [slot, variable] : script.saved) {
        const bool small = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
        slots.set(slot, small ? std::uniform_int_distribution<int>(0, 3)(rng)
                              : std::uniform_int_distribution<int>(-100, 1000)(rng));
    }
    return slots;
}

} // namespace

// Pairs of random generations on one device: the first script saved the
// player's values, the second starts on its slots. Of another slot layout it
// starts exactly as on an empty device and stores its own values and mark;
// of the same layout it loads them and stores nothing. Half the pairs keep
// the first one's selection, half of those its settings as well.
TEST(GenerationProperty, NoScriptReadsTheSlotsOfAnotherLayout)
{
    const int runs = testbudget::fromEnvironment("BRACKWELL_PROPERTY_RUNS", 300) / 2;
    const unsigned first = static_cast<unsigned>(testbudget::fromEnvironment("BRACKWELL_PROPERTY_START", 20261214));
    int pairs = 0, sameLayout = 0;
    for (int run = 0; run < runs; ++run) {
        const unsigned start = first + static_cast<unsigned>(run);
        Project saverProject, readerProject;
        Randomiser saverChanges(start), readerChanges(start + 1'000'003);
        saverChanges.select(saverProject);
        saverChanges.settings(saverProject);
        // 0, 1: another selection; 2: the same selection, other settings; 3:
        // the same selection and settings, generated again.
        const int kind = run % 4;
        Randomiser same(start);
        Randomiser& reading = kind < 2 ? readerChanges : same;
        reading.select(readerProject);
        (kind == 3 ? same : readerChanges).settings(readerProject);
        const auto saver = acceptedScript(saverProject);
        const auto reader = acceptedScript(readerProject);
        if (!saver || !reader)
            continue;
        ++pairs;
        std::vector<std::string> readerHistory = same.changes;
        readerHistory.insert(readerHistory.end(), readerChanges.changes.begin(), readerChanges.changes.end());
        const std::string trace = "start " + std::to_string(start) + ", first script:" + history(saverChanges.changes) +
                                  "\nsecond script:" + history(readerHistory);
        std::mt19937 rng(start);
        try {
            const sim::Slots saved =
                playersValues(*saver, simtest::startedOn(saver->program, saver->saved, {}).slots, rng);
            const simtest::Started read = simtest::startedOn(reader->program, reader->saved, saved);
            if (saver->mark == reader->mark) {
                ++sameLayout;
                // It loads them: nothing is stored at its start.
                ASSERT_EQ(reader->saved, saver->saved) << trace;
                EXPECT_EQ(read.slots, saved) << trace;
                continue;
            }
            const simtest::Started fresh = simtest::startedOn(reader->program, reader->saved, {});
            ASSERT_EQ(read.values, fresh.values) << trace;
            EXPECT_EQ(read.slots.get(kLayoutMarkSlot), reader->mark) << trace;
            for (const auto& [slot, variable] : reader->saved)
                ASSERT_EQ(read.slots.get(slot), fresh.slots.get(slot)) << variable << "\n" << trace;
        } catch (const sim::ScriptStopped& e) {
            FAIL() << e.what() << "\n" << trace;
        }
    }
    std::cout << "[ property ] " << pairs << " pairs of scripts, " << sameLayout << " of the same slot layout\n";
    EXPECT_GT(pairs, runs / 4);
    EXPECT_GT(sameLayout, 0);
}
