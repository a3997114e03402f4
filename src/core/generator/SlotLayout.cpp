#include "generator/SlotLayout.h"

#include "store/Store.h"
#include "writer/Registry.h"

#include <string_view>

namespace brackwell {

namespace {

// The hidden setting that keeps the mark of the last script copied.
constexpr const char* kLastSlotLayout = "LastSlotLayout";

// FNV-1a over 32 bits: a fixed function of the bytes, unlike std::hash.
uint32_t fnv1a(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A range as the script writes it, without the blanks that only align it:
// ", 1,1000, " and ",1,1000," are the same range.
std::string withoutBlanks(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

// One line per slot: its number, its variable and its ranges.
std::string layoutText(const Registry& registry)
{
    std::string text;
    int slot = 0;
    for (const ModRow& row : registry.mods)
        text += std::to_string(++slot) + " " + row.toggle + " " + withoutBlanks(row.storedLow) + "," +
                withoutBlanks(row.storedHigh) + "\n";
    for (const ValueRow& value : registry.values)
        text += std::to_string(++slot) + " " + value.variable + " " + withoutBlanks(value.rangeText) + " " +
                withoutBlanks(value.low) + "," + withoutBlanks(value.high) + "\n";
    return text;
}

} // namespace

int32_t slotLayoutMark(const Registry& registry)
{
    const uint32_t mark = fnv1a(layoutText(registry)) & 0x7FFFFFFFu;
    return mark == 0 ? 1 : static_cast<int32_t>(mark);
}

std::string slotLayoutNotice(const Store& store, int32_t mark)
{
    if (store.text(kLastSlotLayout) == std::to_string(mark))
        return {};
    return "The slot layout of this script differs from that of the last script copied (other MODs, another "
           "order or other ranges of their values): the device will start it from the values set here, not from "
           "the values saved with the menu before.";
}

void keepSlotLayout(Store& store, int32_t mark)
{
    // the program's record of what it copied, not a change to undo
    const Store::Unrecorded record(store);
    store.setText(kLastSlotLayout, std::to_string(mark));
}

} // namespace brackwell
