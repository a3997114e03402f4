// Searches for the selection of mods whose script is the largest the
// generator writes and the check accepts, with every other setting at its
// design default: two greedy fills that take, step by step, the mod adding
// the most bytes, or the most bytes per storage slot it takes, each followed
// by swaps of one mod for another while a swap makes the script larger; the
// larger of the two wins. The benchmarks keep the
// result in largest-selection.txt:
//
//     build/find_largest_selection > bench/largest-selection.txt
//
// The search finds a local best; run it again when the generator's text or
// its mods change.
#include "LargestScript.h"

#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "sim/Compiler.h"

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace brackwell;

namespace {

struct Size {
    size_t bytes = 0;
    size_t slots = 0;
};

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The size of the selection's script; nothing when the selection is refused
// or its script is not accepted.
std::optional<Size> sizeOf(const std::vector<int>& codes)
{
    try {
        Project project;
        bench::select(project, codes);
        const std::vector<std::string> lines = generateScript(project.store(), std::tm{});
        if (!checkScript(lines).empty())
            return std::nullopt;
        const std::string text = joinLines(lines);
        return Size{text.size(), count(text, "set_pvar(SPVAR_")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<int> inCatalogueOrder(std::vector<int> codes)
{
    std::vector<int> ordered;
    for (const ModEntry& mod : modCatalogue())
        if (std::find(codes.begin(), codes.end(), mod.code) != codes.end())
            ordered.push_back(mod.code);
    return ordered;
}

std::vector<int> greedyFill(bool perSlot)
{
    std::vector<int> chosen;
    Size now;
    for (;;) {
        std::optional<int> best;
        double bestGain = 0;
        Size bestSize;
        for (const ModEntry& mod : modCatalogue()) {
            if (std::find(chosen.begin(), chosen.end(), mod.code) != chosen.end())
                continue;
            std::vector<int> tried = chosen;
            tried.push_back(mod.code);
            const auto size = sizeOf(inCatalogueOrder(tried));
            if (!size || size->bytes <= now.bytes)
                continue;
            const double slots = perSlot ? double(std::max<size_t>(size->slots - now.slots, 1)) : 1.0;
            const double gain = double(size->bytes - now.bytes) / slots;
            if (gain > bestGain) {
                best = mod.code;
                bestGain = gain;
                bestSize = *size;
            }
        }
        if (!best)
            return inCatalogueOrder(chosen);
        chosen.push_back(*best);
        now = bestSize;
    }
}

// Swaps of one chosen mod for one left out, or an added one, while any makes
// the script larger.
std::vector<int> improve(std::vector<int> chosen)
{
    size_t bytes = sizeOf(chosen)->bytes;
    for (bool better = true; better;) {
        better = false;
        for (const ModEntry& mod : modCatalogue()) {
            if (std::find(chosen.begin(), chosen.end(), mod.code) != chosen.end())
                continue;
            std::vector<std::vector<int>> moves{chosen};
            moves.front().push_back(mod.code);
            for (size_t out = 0; out < chosen.size(); ++out) {
                moves.push_back(chosen);
                moves.back()[out] = mod.code;
            }
            for (const std::vector<int>& move : moves) {
                const auto size = sizeOf(inCatalogueOrder(move));
                if (size && size->bytes > bytes) {
                    chosen = inCatalogueOrder(move);
                    bytes = size->bytes;
                    better = true;
                    std::fprintf(stderr, "%zu bytes, %zu mods\n", bytes, chosen.size());
                    break;
                }
            }
        }
    }
    return chosen;
}

} // namespace

int main()
{
    const std::vector<int> bySize = improve(greedyFill(false));
    const std::vector<int> bySlot = improve(greedyFill(true));
    const bool firstWins = sizeOf(bySize)->bytes >= sizeOf(bySlot)->bytes;
    const std::vector<int>& chosen = firstWins ? bySize : bySlot;
    const Size size = *sizeOf(chosen);
    std::printf("# The largest script found by find_largest_selection: %zu bytes, %zu mods, %zu storage slots.\n",
                size.bytes, chosen.size(), size.slots);
    for (int code : chosen)
        std::printf("%d\n", code);
}
