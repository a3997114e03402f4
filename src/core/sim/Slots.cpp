/*
 * Converts the persistent slots to and from the text lines of a slot file. Loading checks each
 * line that is not blank before it sets a slot, and the first bad line stops the whole load with
 * an error.
 */
#include "sim/Slots.h"

#include "base/Printable.h"
#include "files/TextFile.h"
#include "base/Errors.h"

#include <charconv>
#include <cstdint>

namespace brackwell::sim {

namespace {

bool wholeNumber(std::string_view text, int64_t& value)
{
    // The number must fill the whole text: from_chars takes a minus sign but no plus sign or
    // leading space, and "5x" fails because ptr stops before end.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

Slots Slots::fromLines(const std::vector<std::string>& lines, const std::string& fileName)
{
    Slots slots;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        const size_t equals = line.find('=');
        int64_t slot = 0, value = 0;
        // In "SPVAR_3=-7" the equals sign is at 7, so substr(6, 1) is "3". The prefix holds no
        // equals sign, so equals - 6 cannot wrap around.
        const bool good = line.starts_with("SPVAR_") && equals != std::string_view::npos &&
                          wholeNumber(line.substr(6, equals - 6), slot) && slot >= 1 && slot <= kStorageSlots &&
                          wholeNumber(line.substr(equals + 1), value) && value >= INT32_MIN && value <= INT32_MAX;
        if (!good)
            throw UserError("The slot file " + fileName + " has a line that is not SPVAR_<1 to " +
                            std::to_string(kStorageSlots) + ">=<number> at line " + std::to_string(i + 1) + ": " +
                            printable(line));
        // When a slot is listed twice, the later line wins.
        slots.set(static_cast<int>(slot), static_cast<int32_t>(value));
    }
    return slots;
}

std::vector<std::string> Slots::toLines() const
{
    std::vector<std::string> lines;
    for (int slot = 1; slot <= kStorageSlots; ++slot)
        if (const auto value = get(slot))
            lines.push_back("SPVAR_" + std::to_string(slot) + "=" + std::to_string(*value));
    return lines;
}

Slots Slots::load(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return {};
    return fromLines(readLines(path), path.string());
}

void Slots::save(const std::filesystem::path& path) const
{
    writeLines(path, toLines());
}

} // namespace brackwell::sim
