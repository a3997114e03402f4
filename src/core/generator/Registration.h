#pragma once
#include "writer/Registry.h"

#include <string_view>

namespace brackwell {

class Store;

// What the device and the menu's tables hold at most.
inline constexpr int kStorageSlots = 50;
inline constexpr int kMaxOwnOptionNames = 101;

// A registry text with its "@name" and "#name" holes filled from the settings.
std::string fillFromSettings(const Store& store, std::string_view text);

// Throws a SettingRefused naming the selected list, or the option list, when
// the registered selection needs more storage slots or table rows than the
// device offers.
void checkCapacity(const Store& store, const Registry& registry);

} // namespace brackwell
