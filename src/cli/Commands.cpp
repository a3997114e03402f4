/*
 * Defines the options that change settings and recovers the order in which they were written, even
 * across different options. The parser groups values by option, so orderedChanges walks the parse
 * order and takes an option's next value each time that option comes up. The order matters because
 * callers apply the changes one after another.
 */
#include "Commands.h"

#include <map>

namespace brackwell::cli {

void addChangeOptions(CLI::App& command)
{
    // Each use takes one value, and TakeAll lets repeated uses add up instead of being refused.
    command.add_option("--click", "The user's click on a switch (a mod switch adds the mod)")
        ->type_name("NAME")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    command.add_option("--set", "Write a setting: switch on/off, text, or index")
        ->type_name("NAME=VALUE")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    command.add_option("--set-file", "Set a multi-line setting from a file, one line per line or item")
        ->type_name("NAME=PATH")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    command.add_option("--mods", "Load a mod set file as \"Load MODs\" does")
        ->type_name("FILE")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
}

std::vector<Change> orderedChanges(CLI::App& command)
{
    const std::map<std::string, Change::Kind> kinds = {
        {"--click", Change::Click}, {"--set", Change::Set}, {"--set-file", Change::SetFile}, {"--mods", Change::Mods}};
    std::map<CLI::Option*, size_t> used;
    std::vector<Change> changes;
    for (CLI::Option* opt : command.parse_order()) {
        auto kind = kinds.find(opt->get_name());
        if (kind == kinds.end())
            continue;
        // For "--set A=1 --click B --set C=2" the counter of --set gives 0, then 1, so the result
        // is A=1, B, C=2.
        size_t i = used[opt]++;
        const auto& results = opt->results();
        if (i < results.size())
            changes.push_back({kind->second, results[i]});
    }
    return changes;
}

} // namespace brackwell::cli
