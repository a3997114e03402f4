#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// Values for the named holes of a template. A key that is an identifier
// replaces that identifier wherever it stands as a whole token outside string
// literals (role symbols such as FIRE_BTN); a key "@name" replaces the token
// "@name" anywhere, strings included (setting texts, numbers).
using Vars = std::map<std::string, std::string, std::less<>>;

// Substitutes whole tokens of one line.
std::string substitute(std::string_view line, const Vars& vars);

// The line sink of a generation: templates in, script lines out.
class ScriptWriter {
public:
    explicit ScriptWriter(int alignWidth = 50) : alignWidth_(alignWidth) {}

    void line(std::string text);
    void lines(const std::vector<std::string>& text);
    // Lines of the user's own code, copied as they stand: marked so that
    // what the check finds in them can be told apart (takeUserCodeMarks).
    void userCode(const std::vector<std::string>& text, const std::string& margin = {});
    // A block of script lines as written in the source: the common left margin
    // and the first and last empty lines of the raw string are dropped, every
    // line is substituted with `vars`.
    void emit(std::string_view templ, const Vars& vars = {});
    // "//====...", "//    TITLE", "//====..." (63 equals signs).
    void banner(std::string_view title);
    // Three lines: a row of 77 slashes, the title, the row again.
    void slashBanner(std::string_view title);

    // Pads to the alignment width of the project.
    std::string pad(std::string_view text) const;
    int alignWidth() const { return alignWidth_; }

    const std::vector<std::string>& script() const { return lines_; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    int alignWidth_;
    std::vector<std::string> lines_;
};

// Removes the marks of the user's own code lines; true at the lines that
// carried one.
std::vector<bool> takeUserCodeMarks(std::vector<std::string>& script);

// A text of the user inside a script string: a double quote is written twice.
std::string doubledQuotes(std::string_view text);
// The text as a script string literal, in double quotes.
std::string stringLiteral(std::string_view text);

// The lines of a template after margin removal, before substitution.
std::vector<std::string> templateLines(std::string_view templ);

inline const std::string kSlashes77(77, '/');

} // namespace brackwell
