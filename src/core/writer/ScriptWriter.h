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

// Where a line of the script came from: a line of a text the user typed
// (code, a merged script, picture data, art), or the generator itself.
struct LineSource {
    int text = -1;  // index into WrittenScript::texts; -1: a line the generator wrote
    int line = 0;   // the line within that text, from 1
    int margin = 0; // characters the writer put before the user's line

    bool fromUser() const { return text >= 0; }
};

// A text of the user that lines of the script were copied from.
struct UserText {
    std::string setting;  // the setting that holds it
    std::string title;    // as the user knows it: "User MOD 56, main code"
    bool code = true;     // false: it stands inside a comment of the script
};

// A finished script with the source of every line.
struct WrittenScript {
    std::vector<std::string> lines;
    std::vector<LineSource> sources;  // one per line
    std::vector<UserText> texts;
};

// The line sink of a generation: templates in, script lines out.
class ScriptWriter {
public:
    explicit ScriptWriter(int alignWidth = 50) : alignWidth_(alignWidth) {}

    void line(std::string text);
    void lines(const std::vector<std::string>& text);
    // The lines of a text the user typed, copied as they stand after
    // `margin`: each remembers the setting and line it came from, so that
    // what the check finds there is told as that text's line.
    void userText(std::string setting, std::string title, const std::vector<std::string>& text,
                  const std::string& margin = {});
    // The same for a text that the script holds inside a comment.
    void userComment(std::string setting, std::string title, const std::vector<std::string>& text);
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

    const std::vector<std::string>& script() const { return written_.lines; }
    std::vector<std::string> take() { return takeWritten().lines; }
    WrittenScript takeWritten();

private:
    void push(std::string text, LineSource source = {});

    int alignWidth_;
    WrittenScript written_;
};

// A text of the user inside a script string: a double quote is written twice.
std::string doubledQuotes(std::string_view text);
// The text as a script string literal, in double quotes.
std::string stringLiteral(std::string_view text);

// The lines of a template after margin removal, before substitution: views
// into the template.
std::vector<std::string_view> templateLines(std::string_view templ);

inline const std::string kSlashes77(77, '/');

} // namespace brackwell
