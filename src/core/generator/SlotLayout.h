#pragma once
#include <cstdint>
#include <string>

namespace brackwell {

class Store;
struct Registry;

// The persistent slots outlive a script: a new script finds what the last
// one saved. So every script keeps, in a slot beyond those its toggles and
// values can take, a mark of its slot layout, and loads the saved slots only
// when they carry its own mark.
inline constexpr int kLayoutMarkSlot = 64;

// The mark of the layout that the registry gives the slots: which variable,
// with which range, in which slot. A whole number from 1 to 2147483647, the
// same on every platform; 0 is left out, as an empty slot may read 0.
int32_t slotLayoutMark(const Registry& registry);

// Told after a generation whose layout is not that of the last script copied
// (or of none): the device then starts it from the window's values. Empty
// when the layouts are the same.
std::string slotLayoutNotice(const Store& store, int32_t mark);
// Keeps the mark of the script that was copied, for the next notice.
void keepSlotLayout(Store& store, int32_t mark);

} // namespace brackwell
