#pragma once
#include "generator/Registry.h"
#include "generator/ScriptContext.h"
#include "generator/SectionTable.h"
#include "model/Project.h"

#include "TrimmedLines.h"

#include <algorithm>
#include <string>
#include <vector>

// Helpers for the tests of the mod writers: the lines one writer writes, as
// the script lists them without their indentation and trailing blanks.
namespace modtest {

using trimmedlines::Lines;
using trimmedlines::count;

inline Lines bare(const Lines& lines) { return trimmedlines::trimmed(lines); }

inline Lines written(const brackwell::Store& store, brackwell::BlockWriter writer)
{
    brackwell::Registry registry;
    brackwell::ScriptWriter out;
    brackwell::ScriptContext ctx{store, registry, out, {}, brackwell::roleSymbols(store)};
    writer(ctx);
    return bare(out.script());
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

} // namespace modtest
