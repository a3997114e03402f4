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

    void add(Problem problem)
    {
        if (kept_.size() < kKept)
            kept_.push_back(std::move(problem));
        else
            ++dropped_;
    }
    void add(int line, int column, std::string message) { add(Problem{line, column, std::move(message)}); }
    template <typename At>
    void add(const At& at, std::string message)
    {
        add(at.line, at.column, std::move(message));
    }
    // A problem about a name, pointing back to an earlier line if any.
    template <typename At>
    void add(const At& at, std::string message, std::string_view name, int earlierLine = 0)
    {
        Problem p{at.line, at.column, std::move(message), std::string(name)};
        p.earlierLine = earlierLine;
        add(std::move(p));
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
