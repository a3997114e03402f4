#include "generator/ScriptFindings.h"

#include "description/FieldForm.h"
#include "generator/NameClashes.h"
#include "generator/UnpairedBrackets.h"
#include "sim/Compiler.h"
#include "store/ExistingScript.h"
#include "writer/ScriptContext.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace brackwell {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first control character of a line other than the tab, which the device
// studio may take as a line break where the check does not.
std::optional<Problem> controlCharacter(const std::string& line, int number)
{
    for (size_t at = 0; at < line.size(); ++at) {
        const auto c = static_cast<unsigned char>(line[at]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return Problem{number, static_cast<int>(at) + 1,
                           "the line holds the control character " + quotedForMessage(line.substr(at, 1)) +
                               ", which may break it in two; remove it"};
    }
    return std::nullopt;
}

bool startsItsLine(const std::string& line, int column)
{
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || static_cast<int>(first) + 1 >= column;
}

bool holdsNoCode(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line.compare(first, 2, "//") == 0;
}

// A "line N" that a message of the check names.
struct LineMention {
    size_t at;   // where "line" begins
    size_t end;  // after the number
    int line;
};

std::vector<LineMention> lineMentions(const std::string& message)
{
    std::vector<LineMention> mentions;
    for (size_t at = message.find("line "); at != std::string::npos; at = message.find("line ", at + 1)) {
        if (at > 0 && std::isalnum(static_cast<unsigned char>(message[at - 1])))
            continue;
        size_t end = at + 5;
        while (end < message.size() && isDigit(message[end]))
            ++end;
        if (end > at + 5 && end - at <= 14)
            mentions.push_back({at, end, std::stoi(message.substr(at + 5, end - at - 5))});
    }
    return mentions;
}

// The script with every line of the user's code emptied, its lines where
// they were.
std::vector<std::string> withoutUsersCode(const WrittenScript& script)
{
    std::vector<std::string> lines = script.lines;
    for (size_t i = 0; i < lines.size(); ++i)
        if (script.sources[i].fromUser() && script.texts[static_cast<size_t>(script.sources[i].text)].code)
            lines[i].clear();
    return lines;
}

// Tells the lines of the script as the user knows them.
class Places {
public:
    Places(const Store& store, const WrittenScript& script) : store_(store), script_(script) {}

    const LineSource* source(int line) const
    {
        if (line < 1 || static_cast<size_t>(line) > script_.sources.size())
            return nullptr;
        return &script_.sources[static_cast<size_t>(line) - 1];
    }

    bool fromUser(int line) const
    {
        const LineSource* s = source(line);
        return s && s->fromUser();
    }

    // "User MOD 56, main code, line 3", or "Script, line 812".
    std::string heading(int line) const
    {
        if (fromUser(line))
            return userPlace(*source(line));
        return "Script, line " + std::to_string(line);
    }

    // The check's message with every "line N" it names told as the user
    // knows that line; `here` is told "this line".
    std::string told(const std::string& message, int here = 0) const
    {
        std::string out;
        size_t from = 0;
        for (const LineMention& m : lineMentions(message)) {
            out += message.substr(from, m.at - from);
            if (m.line == here)
                out += "this line";
            else if (fromUser(m.line))
                out += userPlace(*source(m.line));
            else
                out += "line " + std::to_string(m.line) + " of the script";
            from = m.end;
        }
        return out + message.substr(from);
    }

    // The line of the user's text a problem points back to, 0 for none.
    int userLinePointedTo(const Problem& problem) const
    {
        return fromUser(problem.earlierLine) ? problem.earlierLine : 0;
    }

    // A finding at a line of the user's text, told there; and where the
    // window takes the user.
    Finding at(const Problem& problem, std::string message) const
    {
        const LineSource& src = *source(problem.line);
        const UserText& text = script_.texts[static_cast<size_t>(src.text)];
        Finding f{problem, userPlace(src), std::move(message), text.setting, src.line,
                  std::max(1, problem.column - src.margin)};
        if (const auto part = existingPartOf(text.setting)) {
            // The parts are hidden: the user sent them from the pasted script.
            f.setting = "SyMemoCustomScript";
            f.line = pastedScriptLine(store_, *part, src.line);
            if (f.line == 0)
                f.column = 0;
        } else if (const Setting* s = store_.find(text.setting); !s || s->def().hidden) {
            f.setting.clear();
            f.line = f.column = 0;
        }
        return f;
    }

    // The user's line that a problem at the start of a line the generator
    // wrote follows, with only blank or comment lines between; 0 for none.
    int userLineBefore(const Problem& problem) const
    {
        const auto& lines = script_.lines;
        if (!source(problem.line) || !startsItsLine(lines[static_cast<size_t>(problem.line) - 1], problem.column))
            return 0;
        for (int line = problem.line - 1; line >= 1; --line)
            if (!holdsNoCode(lines[static_cast<size_t>(line) - 1]))
                return fromUser(line) ? line : 0;
        return 0;
    }

    // Each text of the user's that the script holds, with the index of its
    // first line.
    std::vector<std::pair<int, size_t>> firstLines() const
    {
        std::vector<std::pair<int, size_t>> firsts;
        for (size_t i = 0; i < script_.sources.size(); ++i) {
            const int text = script_.sources[i].text;
            if (text >= 0 && (i == 0 || script_.sources[i - 1].text != text))
                firsts.emplace_back(text, i);
        }
        return firsts;
    }

private:
    std::string userPlace(const LineSource& src) const
    {
        return script_.texts[static_cast<size_t>(src.text)].title + ", line " + std::to_string(src.line);
    }

    const Store& store_;
    const WrittenScript& script_;
};

} // namespace

std::vector<Finding> checkWrittenScript(const ScriptContext& ctx, const WrittenScript& script)
{
    const Places places(ctx.store, script);
    std::vector<Finding> findings;
    // Each of the user's code texts read by itself: a text that leaves a
    // bracket or a comment open upsets the lines the generator wrote after it.
    for (const auto& [text, first] : places.firstLines()) {
        if (!script.texts[static_cast<size_t>(text)].code)
            continue;
        std::vector<std::string> lines;
        for (size_t i = first; i < script.lines.size() && script.sources[i].text == text; ++i)
            lines.push_back(script.lines[i]);
        for (size_t i = 0; i < lines.size(); ++i)
            if (const auto control = controlCharacter(lines[i], static_cast<int>(first + i) + 1))
                findings.push_back(places.at(*control, control->message));
        if (const auto unpaired = unpairedBracket(lines)) {
            const Problem at{static_cast<int>(first) + unpaired->line, unpaired->column, unpaired->message};
            findings.push_back(places.at(at, at.message));
        }
    }

    const std::vector<Problem> problems = checkScript(script.lines);
    for (const Problem& problem : problems)
        if (places.fromUser(problem.line))
            findings.push_back(places.at(problem, places.told(problem.message)));
    bool toldAtUsersText = !findings.empty();

    // Whether a problem at a line the generator wrote goes away without the
    // user's code: then the user's code caused it (the check lost its way
    // after a fault there), and no setting is to blame.
    std::vector<Problem> withoutUsersText;
    bool checkedWithout = false;
    auto consequence = [&](const Problem& problem) {
        if (script.texts.empty())
            return false;
        if (!std::exchange(checkedWithout, true))
            withoutUsersText = checkScript(withoutUsersCode(script));
        return std::find(withoutUsersText.begin(), withoutUsersText.end(), problem) == withoutUsersText.end();
    };

    const NameClashes clashes(ctx);
    for (const Problem& problem : problems) {
        if (places.fromUser(problem.line)) {
            const Finding f = places.at(problem, problem.message);
            clashes.refuseOldRoleName(problem, f.setting, f.line, f.place);
            continue;
        }
        const std::string found = "line " + std::to_string(problem.line) + " of the script";
        // A name declared twice, the user's line first; a bracket opened there.
        if (const int user = places.userLinePointedTo(problem)) {
            findings.push_back(places.at(Problem{user, 1, problem.message},
                                         places.told(problem.message, user) + " (found at " + found + ")"));
            toldAtUsersText = true;
            continue;
        }
        if (consequence(problem)) {
            // Told at the user's line right before it (a declaration the
            // user left unfinished), or already where the user's text fails.
            if (const int user = places.userLineBefore(problem)) {
                findings.push_back(places.at(Problem{user, 1, problem.message},
                                             places.told(problem.message) + " (found at " + found +
                                                 ", which follows this line)"));
                toldAtUsersText = true;
            } else if (!toldAtUsersText)
                findings.push_back({problem, places.heading(problem.line), places.told(problem.message), {}, 0, 0});
            continue;
        }
        clashes.refuseAtWrittenLine(problem, found + ": " + places.told(problem.message));
        findings.push_back({problem, places.heading(problem.line), places.told(problem.message), {}, 0, 0});
    }
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.problem.line != b.problem.line ? a.problem.line < b.problem.line
                                                : a.problem.column < b.problem.column;
    });
    return findings;
}

std::string findingsReport(const std::vector<Finding>& findings, size_t shown)
{
    std::string text = "The script check found " + std::to_string(findings.size()) +
                       (findings.size() == 1 ? " problem:" : " problems:");
    for (size_t i = 0; i < findings.size() && i < shown; ++i)
        text += "\n" + findings[i].text();
    if (findings.size() > shown)
        text += "\n... and " + std::to_string(findings.size() - shown) + " more";
    return text;
}

} // namespace brackwell
