#pragma once
#include "sim/DeviceNames.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brackwell::sim {

// The adapter's persistent slots SPVAR_1 to SPVAR_64. A slot that was
// never written holds no value, so that get_pvar gives the script's default
// for it: on a new device every mod starts as the settings chose, even where
// 0 would lie within the slot's range.
class Slots {
public:
    std::optional<int32_t> get(int slot) const
    {
        return valid(slot) ? values_[static_cast<size_t>(slot - 1)] : std::nullopt;
    }
    void set(int slot, int32_t value)
    {
        if (valid(slot))
            values_[static_cast<size_t>(slot - 1)] = value;
    }
    static bool valid(int slot) { return slot >= 1 && slot <= kStorageSlots; }
    bool operator==(const Slots&) const = default;

    // The slot file: one line "SPVAR_<n>=<value>" for each slot written.
    // Reading a file that does not exist gives empty slots; a line that is
    // not of this form is an error naming the file and the line.
    static Slots fromLines(const std::vector<std::string>& lines, const std::string& fileName);
    std::vector<std::string> toLines() const;
    static Slots load(const std::filesystem::path& path);
    void save(const std::filesystem::path& path) const;

private:
    std::array<std::optional<int32_t>, kStorageSlots> values_{};
};

} // namespace brackwell::sim
