#pragma once
#include "generator/Generator.h"
#include "store/Project.h"
#include "writer/Blocks.h"
#include "writer/Registry.h"
#include "writer/ScriptContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

// Helpers for tests that read generated script text.
namespace scripttest {

using Lines = std::vector<std::string>;

inline std::tm fixedTime()
{
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 4;
    t.tm_hour = 9;
    return t;
}

inline Lines generate(const brackwell::Store& store) { return brackwell::generateScript(store, fixedTime()); }

// Position of the first line equal to `text`, or -1.
inline long find(const Lines& lines, const std::string& text, long from = 0)
{
    auto it = std::find(lines.begin() + std::min<long>(from, static_cast<long>(lines.size())), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

inline bool has(const Lines& lines, const std::string& text) { return find(lines, text) >= 0; }

// `count` lines starting at the first line equal to `first`; empty when absent.
inline Lines block(const Lines& lines, const std::string& first, size_t count)
{
    const long at = find(lines, first);
    if (at < 0)
        return {};
    const auto begin = lines.begin() + at;
    return Lines(begin, begin + static_cast<long>(std::min(count, lines.size() - static_cast<size_t>(at))));
}

// The lines from the first equal to `first` up to and including the next
// equal to `last`; empty when either is absent.
inline Lines between(const Lines& lines, const std::string& first, const std::string& last)
{
    const long a = find(lines, first);
    const long b = a < 0 ? -1 : find(lines, last, a);
    if (b < 0)
        return {};
    return Lines(lines.begin() + a, lines.begin() + b + 1);
}

// A project whose selected list is `codes`, loaded as a mod set would be.
inline void select(brackwell::Project& p, const std::vector<int>& codes)
{
    std::vector<std::string> entries;
    for (int c : codes)
        entries.push_back(std::to_string(c));
    p.mods().load(entries);
}

// Registration of `codes` alone, outside a whole generation: the registry's
// rows and the lines written meanwhile.
struct Registered {
    brackwell::ScriptWriter out;
    brackwell::Registry registry;

    Registered(const brackwell::Store& store, const std::vector<int>& codes)
    {
        brackwell::ScriptContext ctx{store, registry, out, codes, brackwell::roleSymbols(store)};
        for (int code : codes)
            brackwell::writeRegistration(ctx, code);
    }
    const Lines& lines() const { return out.script(); }
};

} // namespace scripttest
