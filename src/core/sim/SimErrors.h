#pragma once
#include "check/ScriptCheck.h"
#include "base/Errors.h"

#include <string>
#include <vector>

namespace brackwell::sim {

// The script cannot run: the check found problems, or it uses something the
// simulated adapter does not know. Fronts list the problems.
class ScriptRejected : public UserError {
public:
    explicit ScriptRejected(std::vector<Problem> problems)
        : UserError(summary(problems)), problems_(std::move(problems)) {}
    const std::vector<Problem>& problems() const { return problems_; }

private:
    static std::string summary(const std::vector<Problem>& problems)
    {
        if (problems.empty())
            return "The script cannot run.";
        const Problem& first = problems.front();
        std::string text = "The script cannot run: line " + std::to_string(first.line) + ": " + first.message;
        if (problems.size() > 1)
            text += " (and " + std::to_string(problems.size() - 1) + " more problems)";
        return text;
    }
    std::vector<Problem> problems_;
};

inline ScriptRejected rejectedAt(int line, int column, std::string message)
{
    return ScriptRejected({Problem{line, column, std::move(message)}});
}

// The running script was stopped by the adapter: a loop that ran past a
// cycle, or calls nested beyond the adapter's stack.
class ScriptStopped : public UserError {
public:
    ScriptStopped(int line, int64_t timeMs, std::string reason)
        : UserError("The script stopped at line " + std::to_string(line) + " after " + std::to_string(timeMs) +
                    " ms: " + reason),
          line_(line), timeMs_(timeMs), reason_(std::move(reason))
    {
    }
    int line() const { return line_; }
    int64_t timeMs() const { return timeMs_; }
    const std::string& reason() const { return reason_; }

private:
    int line_;
    int64_t timeMs_;
    std::string reason_;
};

} // namespace brackwell::sim
