#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwell {

// One thing wrong with a script, at a 1-based line and column (columns count
// characters; a tab is one).
struct Problem {
    Problem() = default;
    Problem(int line, int column, std::string message, std::string name = {})
        : line(line), column(column), message(std::move(message)), name(std::move(name))
    {
    }

    int line = 0;
    int column = 0;
    std::string message;

    // What the problem is about, for whoever acts on it rather than shows
    // it: the name it concerns, whether that name is declared nowhere, and
    // the line it points back to (a first declaration, a brace left open).
    std::string name;
    bool undeclared = false;
    int earlierLine = 0;

    // Two problems are the same when they are told the same at one place.
    bool operator==(const Problem& other) const
    {
        return line == other.line && column == other.column && message == other.message;
    }
};

// Reads a script in the device language and lists what the device maker's
// studio would reject: syntax errors, names that nothing declares, names
// declared twice, combos and functions used as the other, a second data
// segment and storage slots beyond the device's. Problems come in the order
// of their places in the text: the first kMaxProblems of them and, when
// there are more, one more at the first left out that tells how many.
std::vector<Problem> checkScript(std::string_view text);
std::vector<Problem> checkScript(const std::vector<std::string>& lines);

inline constexpr size_t kMaxProblems = 1000;

// Whether the script declares `name` outside every block, in any form:
// variable, constant, define, function or combo. Comments do not count.
bool declaresGlobally(const std::vector<std::string>& lines, std::string_view name);

} // namespace brackwell
