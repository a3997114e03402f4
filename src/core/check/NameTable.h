#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwell::check {

// A hash of a name, eight characters at a time: the names of a script are
// looked up tens of thousands of times in one check.
inline uint64_t nameHash(std::string_view name)
{
    uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, name.data() + i, 8);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // The last one to seven characters, read as two pieces that may overlap.
    const size_t left = name.size() - i;
    const char* tail = name.data() + i;
    uint64_t rest = 0;
    if (left >= 4) {
        uint32_t first, last;
        std::memcpy(&first, tail, 4);
        std::memcpy(&last, tail + left - 4, 4);
        rest = first | (uint64_t{last} << 32);
    } else if (left > 0) {
        rest = static_cast<unsigned char>(tail[0]) | (uint64_t{static_cast<unsigned char>(tail[left / 2])} << 8) |
               (uint64_t{static_cast<unsigned char>(tail[left - 1])} << 16);
    }
    h = (h ^ rest) * 0x94D049BB133111EBull;
    return h ^ (h >> 29);
}

// Whether two names are spelled alike, compared where they stand: they are
// short, and names with the same hash almost always are the same.
inline bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            return false;
    }
    for (; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Values by name: the names and values one after another in one array, and
// an array of places in it to find them by, instead of one allocation per
// name. A place keeps a part of its name's hash, so that looking a name up
// reads only the entries whose hash matches. The names are views of text
// that must outlive the table: the script's, mostly. Adding a name may move
// every value: a pointer or reference to a value stays good only until the
// next name is added.
template <typename V>
class NameTable {
public:
    V* find(std::string_view name) { return find(name, nameHash(name)); }
    const V* find(std::string_view name) const { return find(name, nameHash(name)); }
    // With the name's hash already worked out, for a name looked up in
    // several tables in turn.
    V* find(std::string_view name, uint64_t hash)
    {
        return const_cast<V*>(std::as_const(*this).find(name, hash));
    }
    const V* find(std::string_view name, uint64_t hash) const
    {
        if (entries_.empty())
            return nullptr;
        const uint32_t tag = tagOf(hash);
        for (size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Slot slot = slots_[i];
            if (slot.at == kFree)
                return nullptr;
            if (slot.tag != tag)
                continue;
            const Entry& e = entries_[slot.at];
            if (e.hash == hash && sameName(e.name, name))
                return &e.value;
        }
    }
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    V& at(std::string_view name)
    {
        if (V* v = find(name))
            return *v;
        throw std::out_of_range("no such name in the table");
    }

    // The value of `name`, added as V() if the name is new; and whether it is.
    std::pair<V*, bool> tryEmplace(std::string_view name) { return tryEmplace(name, nameHash(name)); }
    std::pair<V*, bool> tryEmplace(std::string_view name, uint64_t hash)
    {
        if ((entries_.size() + 1) * 4 > slots_.size() * 3)
            spread(slots_.empty() ? kFirstSlots : slots_.size() * 2);
        const uint32_t tag = tagOf(hash);
        for (size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Slot slot = slots_[i];
            if (slot.at == kFree) {
                slots_[i] = {static_cast<uint32_t>(entries_.size()), tag};
                return {&entries_.emplace_back(Entry{name, hash, V()}).value, true};
            }
            if (slot.tag != tag)
                continue;
            Entry& e = entries_[slot.at];
            if (e.hash == hash && sameName(e.name, name))
                return {&e.value, false};
        }
    }
    V& operator[](std::string_view name) { return *tryEmplace(name).first; }

    // Room for `count` names without growing.
    void reserve(size_t count)
    {
        if (count == 0)
            return;
        entries_.reserve(count);
        size_t slots = slots_.empty() ? kFirstSlots : slots_.size();
        while (count * 4 > slots * 3)
            slots *= 2;
        if (slots > slots_.size())
            spread(slots);
    }

private:
    struct Entry {
        std::string_view name;
        uint64_t hash;
        V value;
    };
    struct Slot {
        uint32_t at;   // the entry's place, kFree for none
        uint32_t tag;  // the high half of the entry's hash
    };
    static constexpr uint32_t kFree = UINT32_MAX;
    static constexpr size_t kFirstSlots = 8;

    static uint32_t tagOf(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    size_t mask() const { return slots_.size() - 1; }

    // Lays the places out again over `count` slots.
    void spread(size_t count)
    {
        slots_.assign(count, Slot{kFree, 0});
        for (size_t at = 0; at < entries_.size(); ++at) {
            size_t i = entries_[at].hash & mask();
            while (slots_[i].at != kFree)
                i = (i + 1) & mask();
            slots_[i] = {static_cast<uint32_t>(at), tagOf(entries_[at].hash)};
        }
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
};

} // namespace brackwell::check
