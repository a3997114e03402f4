#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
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

// The values one template is filled with: a block's own values, looked up
// before the values shared by every block (the role symbols), so that the two
// are never merged into a copy. The maps must outlive the holes.
class Holes {
public:
    explicit Holes(const Vars& own);
    Holes(const Vars& own, const Vars& shared);

    // False when every key is an "@hole": a line without '@' is then kept as
    // it stands.
    bool fillsNames() const { return fillsNames_; }
    // The value of a token, or null when neither map holds it.
    const std::string* find(std::string_view token) const;

private:
    void markKeys(const Vars& vars);

    const Vars* own_;
    const Vars* shared_;
    // First characters and lengths of the keys (lengths from 64 on share the
    // last bit): most tokens of a line are told apart from every key by these,
    // without a look-up.
    std::array<bool, 256> firstChars_{};
    std::uint64_t lengths_ = 0;
    bool fillsNames_ = false;
};

// Substitutes whole tokens of one line.
std::string substitute(std::string_view line, const Vars& vars);
// The same, the result added to the end of `out`.
void appendSubstituted(std::string& out, std::string_view line, const Holes& holes);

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
    explicit ScriptWriter(int alignWidth = 50);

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
    void emitFilled(std::string_view templ, const Holes& holes);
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

    // Room for the lines of a script with many mods, so that the lines are
    // seldom moved while the script grows.
    static constexpr size_t kExpectedLines = 4096;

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

// Calls `take` with each of the template's lines, as `templateLines` gives
// them, without gathering them first.
template <class Take>
void eachTemplateLine(std::string_view templ, Take&& take);

inline const std::string kSlashes77(77, '/');

namespace templatetext {

// Whole lines of `text` (split at line breaks; "" is one empty line).
template <class Take>
void eachLine(std::string_view text, Take&& take)
{
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            take(text.substr(start));
            return;
        }
        take(text.substr(start, end - start));
        start = end + 1;
    }
}

inline bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The template's lines without a blank first and a blank last line; false
// when none are left.
inline bool keptLines(std::string_view templ, std::string_view& kept)
{
    if (templ.empty())
        return false;
    const size_t firstEnd = templ.find('\n');
    if (blank(templ.substr(0, firstEnd))) {
        if (firstEnd == std::string_view::npos)
            return false;
        templ.remove_prefix(firstEnd + 1);
    }
    const size_t lastBreak = templ.rfind('\n');
    if (blank(lastBreak == std::string_view::npos ? templ : templ.substr(lastBreak + 1))) {
        if (lastBreak == std::string_view::npos)
            return false;
        templ = templ.substr(0, lastBreak);
    }
    kept = templ;
    return true;
}

} // namespace templatetext

template <class Take>
void eachTemplateLine(std::string_view templ, Take&& take)
{
    std::string_view kept;
    if (!templatetext::keptLines(templ, kept))
        return;
    size_t margin = std::string_view::npos;
    templatetext::eachLine(kept, [&](std::string_view l) { margin = std::min(margin, l.find_first_not_of(' ')); });
    if (margin == std::string_view::npos)
        margin = 0;
    templatetext::eachLine(kept, [&](std::string_view l) { take(l.size() >= margin ? l.substr(margin) : std::string_view()); });
}

} // namespace brackwell
