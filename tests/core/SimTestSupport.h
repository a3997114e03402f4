#pragma once
#include "generator/Generator.h"
#include "sim/Adapter.h"
#include "sim/Compiler.h"
#include "sim/Font.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

// Helpers for running scripts on the simulated adapter in tests.
namespace simtest {

using brackwell::sim::Adapter;
using brackwell::sim::Screen;

inline std::shared_ptr<const brackwell::sim::Program> compiledProject(const brackwell::Project& project)
{
    return brackwell::sim::compileScript(brackwell::joinLines(brackwell::generateScript(project.store(), std::tm{})));
}

// The slots as a script of the program's own layout saved them: `slots`
// with the program's layout mark, so that the program loads them.
inline brackwell::sim::Slots savedByLayoutOf(const brackwell::sim::Program& program, brackwell::sim::Slots slots)
{
    slots.set(64, program.defines.at("SLOTS_LAYOUT"));
    return slots;
}

// The variable that the script's save function stores in each slot, the
// layout mark's slot left out.
inline std::map<int, std::string> savedVariables(const std::vector<std::string>& script)
{
    static const std::regex save(R"(^\s*set_pvar\(SPVAR_(\d+),(\w+)\);)");
    std::map<int, std::string> out;
    std::smatch m;
    for (const std::string& line : script)
        if (std::regex_search(line, m, save) && std::stoi(m[1]) != 64)
            out[std::stoi(m[1])] = m[2];
    return out;
}

// A program that has just started on a device: what its saved variables
// hold after the first cycle, and the slots then.
struct Started {
    std::map<std::string, int32_t> values;
    brackwell::sim::Slots slots;
};
inline Started startedOn(std::shared_ptr<const brackwell::sim::Program> program,
                         const std::map<int, std::string>& savedVariables, brackwell::sim::Slots slots)
{
    Adapter adapter(std::move(program), std::move(slots));
    adapter.runUntil(10);
    Started out{{}, adapter.storage()};
    for (const auto& [slot, variable] : savedVariables)
        out.values[variable] = adapter.variable(variable).value();
    return out;
}

// Whether the cells of `text` in `font` stand on the screen with their
// top-left corner at x, y: every pixel of every cell as the font draws it.
inline bool textAt(const Screen& screen, std::string_view text, int font, int x, int y)
{
    const brackwell::sim::Font& f = *brackwell::sim::screenFont(font);
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < f.height(); ++row)
            for (int column = 0; column < f.width(); ++column) {
                const int px = x + static_cast<int>(i) * f.width() + column;
                if (screen.lit(px, y + row) != f.lit(static_cast<unsigned char>(text[i]), column, row))
                    return false;
            }
    return true;
}

// Whether `text` stands anywhere on the screen in `font`.
inline bool shows(const Screen& screen, std::string_view text, int font)
{
    for (int y = 0; y < Screen::kHeight; ++y)
        for (int x = 0; x < Screen::kWidth; ++x)
            if (textAt(screen, text, font, x, y))
                return true;
    return false;
}

inline constexpr int kSmall = 0, kMedium = 1, kLarge = 2;

// One step of a test: at `at` milliseconds from power-up, something is done
// to the adapter or looked at.
struct Step {
    int at;
    std::function<void(Adapter&)> action;
};

// Runs the adapter through the steps in the order given, each at its time.
inline void play(Adapter& adapter, const std::vector<Step>& steps)
{
    int last = 0;
    for (const Step& s : steps) {
        ASSERT_GE(s.at, last) << "steps go in the order of their times";
        last = s.at;
        adapter.runUntil(s.at);
        SCOPED_TRACE("at " + std::to_string(s.at) + " ms");
        s.action(adapter);
    }
}

inline std::function<void(Adapter&)> set(int channel, int value)
{
    return [=](Adapter& a) { a.setInput(channel, value); };
}
inline std::function<void(Adapter&)> press(int channel) { return set(channel, 100); }
inline std::function<void(Adapter&)> release(int channel) { return set(channel, 0); }
inline std::function<void(Adapter&)> expectShown(std::string text, int font, bool shown = true)
{
    return [=](Adapter& a) { EXPECT_EQ(shows(a.screen(), text, font), shown) << "'" << text << "' on the screen"; };
}
inline std::function<void(Adapter&)> expectVariable(std::string name, int value)
{
    return [=](Adapter& a) { EXPECT_EQ(a.variable(name), value) << name; };
}

// PS4 channel numbers, the default button layout of the generated scripts.
namespace ch {
inline constexpr int OPTIONS = 2, R2 = 4, L1 = 6, L2 = 7, RX = 9, RY = 10, LX = 11, LY = 12, UP = 13, DOWN = 14, LEFT = 15,
                     RIGHT = 16, TRIANGLE = 17, CIRCLE = 18, CROSS = 19, SQUARE = 20;
}

} // namespace simtest
