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

// A check lists at most this many problems, and then one that tells how many
// more there are.
inline constexpr size_t kMaxProblems = 1000;

// The script's lines as one text, each ended by a line break.
std::string joinedLines(const std::vector<std::string>& lines);

// Whether the script declares `name` outside every block, in any form:
// variable, constant, define, function or combo. Comments do not count.
bool declaresGlobally(const std::vector<std::string>& lines, std::string_view name);

} // namespace brackwell
