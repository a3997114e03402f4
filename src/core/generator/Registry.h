#pragma once

namespace brackwell {

// The per-generation tables of menu entries, values and light rows, filled by
// registering the selected codes in list order. Lives for one generation.
class Registry {
public:
    void reset() { modCount_ = 0; }
    int modCount() const { return modCount_; }

private:
    int modCount_ = 0;
};

} // namespace brackwell
