#pragma once
#include "description/Catalogue.h"
#include "generator/SectionTable.h"
#include "mods/InGameToggle.h"
#include "sim/Compiler.h"
#include "store/Project.h"
#include "writer/Registry.h"
#include "writer/ScriptContext.h"

#include "TrimmedLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Helpers for the tests of the mod writers: the lines one writer writes, as
// the script lists them without their indentation and trailing blanks.
namespace modtest {

using trimmedlines::Lines;
using trimmedlines::count;

inline Lines bare(const Lines& lines) { return trimmedlines::trimmed(lines); }

// A writer is tested on its own as if the selected list held every mod whose
// switch is on.
inline std::vector<int> switchedOnMods(const brackwell::Store& store)
{
    std::vector<int> codes;
    for (const brackwell::ModEntry& mod : brackwell::modCatalogue())
        if (store.modOn(mod.code))
            codes.push_back(mod.code);
    return codes;
}

inline Lines written(const brackwell::Store& store, brackwell::BlockWriter writer)
{
    brackwell::Registry registry;
    brackwell::ScriptWriter out;
    brackwell::ScriptContext ctx{store, registry, out, switchedOnMods(store), brackwell::roleSymbols(store)};
    writer(ctx);
    Lines lines = out.take();
    return bare(lines);
}

inline Lines concat(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline bool contains(const Lines& lines, const std::string& part)
{
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

// `n` lines from the first equal to `first`; empty when there is none.
inline Lines from(const Lines& lines, const std::string& first, size_t n)
{
    const auto at = std::find(lines.begin(), lines.end(), first);
    if (at == lines.end())
        return {};
    return Lines(at, at + static_cast<long>(std::min<size_t>(n, static_cast<size_t>(lines.end() - at))));
}

// The writer at a row of a section table.
inline brackwell::BlockWriter rowWriter(const std::vector<brackwell::BlockRow>& table, int number)
{
    for (const auto& row : table)
        if (row.number == number)
            return row.write;
    return nullptr;
}

// The banner that opens a mod's block.
inline Lines banner(const std::string& middle)
{
    const std::string sep = "//===========================================";
    return {sep, middle, sep};
}

// Each code alone, then beside each later one the catalogue lets it go with.
inline std::vector<std::vector<int>> singlesAndAllowedPairs(const std::vector<int>& codes)
{
    std::vector<std::vector<int>> selections;
    for (size_t i = 0; i < codes.size(); ++i) {
        selections.push_back({codes[i]});
        const auto& excluded = brackwell::findMod(codes[i])->excludes;
        for (size_t j = i + 1; j < codes.size(); ++j)
            if (std::find(excluded.begin(), excluded.end(), codes[j]) == excluded.end())
                selections.push_back({codes[i], codes[j]});
    }
    return selections;
}

// What the checker finds in a script, each with the line it points at;
// empty when it finds nothing.
inline std::string checkerFindings(const std::vector<std::string>& script)
{
    std::string found;
    for (const brackwell::Problem& problem : brackwell::checkScript(script)) {
        found += "\n  line " + std::to_string(problem.line) + ": " + problem.message;
        if (problem.line >= 1 && static_cast<size_t>(problem.line) <= script.size())
            found += "\n    " + script[static_cast<size_t>(problem.line - 1)];
    }
    return found;
}

// A mod with an in-game toggle: its two writers, its switches and its flag.
struct ToggleFlagCase {
    int code;
    brackwell::BlockWriter main, combos;
    const char* toggleSwitch;
    const char* defaultSwitch;
    const char* flag;
    brackwell::FlagRule rule;
};

// Under every setting of the toggle switch and the default-state switch, the
// main block flips the flag only while the toggle switch is on, and the
// combos declare it once with the start value its rule gives.
inline void expectFlagRule(const ToggleFlagCase& c)
{
    using brackwell::FlagRule;
    for (bool toggle : {false, true}) {
        for (bool startOn : {false, true}) {
            brackwell::Project p;
            brackwell::Store& s = p.store();
            s.setOn("ledRCode_" + std::to_string(c.code), true);
            s.setOn(c.toggleSwitch, toggle);
            if (*c.defaultSwitch)
                s.setOn(c.defaultSwitch, startOn);
            const bool expected = c.rule == FlagRule::R3   ? true
                                  : c.rule == FlagRule::R2 ? startOn
                                                           : (!toggle || startOn);
            const std::string flag = c.flag;
            SCOPED_TRACE(flag + (toggle ? " toggle on" : " toggle off") + (startOn ? ", starts on" : ""));
            EXPECT_EQ(count(written(s, c.main), flag + " = !" + flag + ";"), toggle ? 1 : 0);
            EXPECT_EQ(count(written(s, c.combos), "int " + flag + " = " + (expected ? "TRUE" : "FALSE") + ";"), 1);
        }
    }
}

} // namespace modtest
