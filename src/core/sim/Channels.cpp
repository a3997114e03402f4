#include "sim/Channels.h"

#include "description/ConsoleTables.h"

#include <algorithm>

namespace brackwell::sim {

ChannelKind channelKind(int channel)
{
    if (channel == 4 || channel == 7)
        return ChannelKind::Trigger;
    if (channel >= 9 && channel <= 12)
        return ChannelKind::Axis;
    if ((channel >= 21 && channel <= 26) || channel == 28 || channel == 29)
        return ChannelKind::Motion;
    return ChannelKind::Button;
}

int channelMin(int channel)
{
    const ChannelKind kind = channelKind(channel);
    return kind == ChannelKind::Axis || kind == ChannelKind::Motion ? -100 : 0;
}

int clampToChannel(int channel, int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, channelMin(channel), channelMax(channel)));
}

std::optional<int> channelOfIdentifier(std::string_view name)
{
    for (Console console : {Console::PS4, Console::XB1, Console::XB360, Console::PS3, Console::Switch}) {
        const auto& table = consoleTable(console);
        for (size_t i = 0; i < table.size(); ++i) {
            // Some table entries carry trailing blanks.
            std::string_view id = table[i];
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
