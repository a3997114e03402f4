// Random selections and random values of the settings a user reaches in the
// window or with the command line, code texts included: every generation
// either stops with a refusal that names what to fix, or is refused by the
// check with every finding at a control (the user's code text and its line),
// or yields a script the check accepts and the simulated adapter runs.
//
// BRACKWELL_PROPERTY_RUNS and BRACKWELL_PROPERTY_START give a longer run or
// another start on demand; make test runs the fixed default.
#include "ModBlocks.h"
#include "ScriptLines.h"
#include "SimTestSupport.h"
#include "TestBudget.h"

#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "model/Errors.h"
#include "model/FieldForm.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>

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
// brackets and comments left open, a missing ';', control characters.
const std::vector<std::string>& codeLines()
{
    static const std::vector<std::string> pool = {
        "if(get_ival(FIRE_BTN)) set_val(ADS_BTN, 100);", "set_val(PS4_R2, 0);", "// a comment", "",
        "a = 1;", "int user_x;", "combo user_c { wait(10); }", "function user_f() { return 1; }",
        "function save_toggles() { }", "int rapidfire_onoff;", "if(1) {", "}", "/* open", "set_val(PS4_R2, 0)",
        "goto = 1;", "int enum;", "x\r= 1;", "print(0, 0, 0, 1, \"open);", "combo_run(RAPID_FIRE_cmb);",
        "define user_d = 3;", ")", "[", "main { }"};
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

// Runs a script on the simulated adapter as a player first would: power up,
// open the menu, step through it, fire while aiming. Empty when it runs;
// otherwise why it would not compile or where it stopped.
std::string simulationFault(const std::vector<std::string>& script)
{
    using namespace simtest;
    using namespace simtest::ch;
    try {
        Adapter adapter(sim::compileScript(joinLines(script)));
        const std::vector<std::pair<int, std::function<void(Adapter&)>>> inputs = {
            {100, press(L2)},    {150, press(OPTIONS)}, {200, release(OPTIONS)}, {250, release(L2)},
            {400, press(DOWN)},  {450, release(DOWN)},  {600, press(RIGHT)},     {650, release(RIGHT)},
            {800, press(CROSS)}, {850, release(CROSS)}, {1'000, press(L2)},      {1'100, press(R2)},
            {1'800, release(R2)}, {1'900, release(L2)},
        };
        for (const auto& [at, input] : inputs) {
            adapter.runUntil(at);
            input(adapter);
        }
        adapter.runUntil(2'500);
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
        ASSERT_EQ(simulationFault(script), "")
            << "start " << start << ", changes:" << history(random.changes);
    }
    std::cout << "[ property ] " << runs << " runs from start " << first << ": " << accepted << " scripts, " << refused
              << " refusals\n";
    // Most runs must get through, or the property says little.
    EXPECT_GT(accepted, runs / 3) << accepted << " accepted, " << refused << " refused";
}
