#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace brackwell {

class Setting;

// Everything a setting holds, as one value to compare and to put back.
struct SettingState {
    bool on = false;
    std::string text;
    int index = -1;
    std::vector<std::string> items;

    static SettingState of(const Setting& s);
    bool operator==(const SettingState&) const = default;
};

// One step of the journal: the settings it changed, each with its value
// before and after, and what the step was ("Tick All", "change of Hold (ms),
// Rapid Fire").
struct JournalStep {
    struct Entry {
        Setting* setting = nullptr;
        SettingState before;
        SettingState after;
    };
    std::string what;
    const Setting* subject = nullptr;  // the one setting a write began with; null for an action
    std::vector<Entry> entries;
    bool open = false;                 // later writes of `subject` still join it
};

// The changes of a session, step by step, for undo and redo. The store
// tells it of every write; writes made while a step is open (nested steps
// included) belong to it, and the outermost end keeps it. A step that only
// touched what the window shows of itself (a caption, a list's chosen row)
// is no step of the player's and is not kept.
class Journal {
public:
    static constexpr std::size_t kKeptSteps = 250;

    explicit Journal(std::size_t kept = kKeptSteps) : kept_(kept) {}

    // A step begins; `subject` is the setting a single write changes.
    void begin(std::string what, const Setting* subject);
    // The setting is about to change: its value before the step is kept.
    void before(Setting& s);
    // The step ends; the outermost end keeps it and returns true.
    bool end();

    // While set, the writes that begin with this setting join one step,
    // until it is set to another setting or to none.
    void editing(const Setting* s);

    // Writes made while paused are not recorded (undo and redo themselves,
    // the program's own records).
    void pause() { ++paused_; }
    void resume() { --paused_; }

    bool canUndo() const { return !undo_.empty() && depth_ == 0; }
    bool canRedo() const { return !redo_.empty() && depth_ == 0; }
    // "Undo Tick All", "Redo change of Hold (ms), Rapid Fire"; empty when there is none.
    std::string undoText() const;
    std::string redoText() const;
    std::size_t steps() const { return undo_.size(); }

    // The step to undo (or to redo), moved to the other side.
    std::optional<JournalStep> takeUndo();
    std::optional<JournalStep> takeRedo();

    // Every step dropped, as at the start of a session; an open step keeps
    // only what is written after.
    void forget();

private:
    void keep(JournalStep step);
    bool merge(JournalStep& step);
    JournalStep take(std::deque<JournalStep>& from, std::deque<JournalStep>& to);

    std::size_t kept_;
    std::deque<JournalStep> undo_;
    std::deque<JournalStep> redo_;
    JournalStep pending_;
    int depth_ = 0;
    int paused_ = 0;
    const Setting* editing_ = nullptr;
};

} // namespace brackwell
