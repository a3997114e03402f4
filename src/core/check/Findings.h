#pragma once
#include "check/ScriptCheck.h"

#include <string>
#include <vector>

namespace brackwell::check {

// The problems the phases of reading find, kept up to a bound and counted
// beyond it: a file of random bytes holds millions, and listing them would
// cost more than reading it.
class Findings {
public:
    static constexpr size_t kKept = 2 * kMaxProblems;

    void add(int line, int column, std::string message)
    {
        if (kept_.size() < kKept)
            kept_.push_back({line, column, std::move(message)});
        else
            ++dropped_;
    }
    template <typename At>
    void add(const At& at, std::string message)
    {
        add(at.line, at.column, std::move(message));
    }
    size_t count() const { return kept_.size() + dropped_; }

    // The problems in text order, the first kMaxProblems of them and, when
    // there were more, one more at the first left out that tells how many.
    std::vector<Problem> list() &&;

private:
    std::vector<Problem> kept_;
    size_t dropped_ = 0;
};

} // namespace brackwell::check
