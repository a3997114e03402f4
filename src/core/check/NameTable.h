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
    uint64_t rest = 0;
    for (; i < name.size(); ++i)
        rest = (rest << 8) | static_cast<unsigned char>(name[i]);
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

// Values by name, in one array of slots instead of one allocation per name.
// The names are views of the script's text, which must outlive the table.
// Adding a name may move every value: a pointer or reference to a value
// stays good only until the next name is added.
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
        if (slots_.empty())
            return nullptr;
        for (size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.used)
                return nullptr;
            if (s.hash == hash && sameName(s.name, name))
                return &s.value;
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
    std::pair<V*, bool> tryEmplace(std::string_view name)
    {
        if ((size_ + 1) * 4 > slots_.size() * 3)
            grow();
        const uint64_t h = nameHash(name);
        for (size_t i = h & mask();; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.used) {
                s = Slot{name, h, true, V()};
                ++size_;
                return {&s.value, true};
            }
            if (s.hash == h && sameName(s.name, name))
                return {&s.value, false};
        }
    }
    V& operator[](std::string_view name) { return *tryEmplace(name).first; }

    // Room for `count` names without growing.
    void reserve(size_t count)
    {
        while (count * 4 > slots_.size() * 3)
            grow();
    }

private:
    struct Slot {
        std::string_view name;
        uint64_t hash = 0;
        bool used = false;
        V value{};
    };

    size_t mask() const { return slots_.size() - 1; }

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (Slot& s : old) {
            if (!s.used)
                continue;
            size_t i = s.hash & mask();
            while (slots_[i].used)
                i = (i + 1) & mask();
            slots_[i] = std::move(s);
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

} // namespace brackwell::check
