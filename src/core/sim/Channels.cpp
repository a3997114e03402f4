/*
 * Translates controller identifiers to channel numbers and back, a channel being a position in a
 * console's table. The lookup by name takes the first match, trying PS4 first.
 */
#include "sim/Channels.h"

#include "description/ConsoleTables.h"

namespace brackwell::sim {

std::optional<int> channelOfIdentifier(std::string_view name)
{
    for (Console console : {Console::PS4, Console::XB1, Console::XB360, Console::PS3, Console::Switch}) {
        const auto& table = consoleTable(console);
        for (size_t i = 0; i < table.size(); ++i) {
            // Some table entries carry trailing blanks.
            std::string_view id = table[i];
            // For an entry of blanks alone, npos + 1 wraps to 0 and leaves an empty id.
            id = id.substr(0, id.find_last_not_of(' ') + 1);
            if (id == name)
                return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::string_view channelName(int channel)
{
    const auto& table = consoleTable(Console::PS4);
    return channel >= 0 && static_cast<size_t>(channel) < table.size() ? std::string_view(table[channel])
                                                                         : std::string_view();
}

} // namespace brackwell::sim
