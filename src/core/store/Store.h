#pragma once
#include "description/SettingDef.h"
#include "store/Journal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brackwell {

class Store;

// One named setting: its design description and current value.
class Setting {
public:
    explicit Setting(const SettingDef& def);

    const SettingDef& def() const { return def_; }
    const std::string& name() const { return def_.name; }
    Kind kind() const { return def_.kind; }

    bool on() const { return on_; }
    const std::string& text() const { return text_; }
    int index() const { return index_; }
    const std::vector<std::string>& items() const { return items_; }
    const std::vector<std::string>& lines() const { return items_; }

    // The item at the selected index; empty when the index lies outside the items.
    std::string selectedItem() const;

private:
    friend class Store;
    SettingDef def_;
    bool on_ = false;
    std::string text_;
    int index_ = -1;
    std::vector<std::string> items_;
};

// What changed, for listeners that mirror the store (the window).
enum class Change { Value, Items };

// The named settings of a project. Lookups ignore letter case. Writes made here
// are programmatic: they raise change events but never a switch's click
// behaviour, which only `click` runs.
class Store {
public:
    using ClickHandler = std::function<void(Setting&)>;
    using ChangeHandler = std::function<void(Setting&, Change)>;

    explicit Store(const std::vector<SettingDef>& description);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Null when no setting bears the name.
    Setting* find(std::string_view name);
    const Setting* find(std::string_view name) const;
    // Null when no setting bears the name; InvalidKindError when it is of another kind.
    Setting* find(std::string_view name, Kind kind);
    const Setting* find(std::string_view name, Kind kind) const;
    // A numbered family member: prefix + decimal number.
    Setting* numbered(std::string_view prefix, int n, Kind kind);
    const Setting* numbered(std::string_view prefix, int n, Kind kind) const;
    // Throws UnknownSettingError when missing.
    Setting& at(std::string_view name);
    const Setting& at(std::string_view name) const;

    // Typed reads of existing settings (UnknownSettingError when missing).
    bool on(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    int index(std::string_view name) const;
    const std::vector<std::string>& items(std::string_view name) const;
    const std::vector<std::string>& lines(std::string_view name) const { return items(name); }
    std::string selectedItem(std::string_view name) const;
    // On when a switch of that name exists and is on; false when there is none.
    bool isOn(std::string_view name) const;
    bool modOn(int code) const;

    // Programmatic writes.
    void setOn(Setting& s, bool on);
    void setText(Setting& s, std::string text);
    void setIndex(Setting& s, int index);
    void setItems(Setting& s, std::vector<std::string> items);
    void setOn(std::string_view name, bool on) { setOn(at(name), on); }
    void setText(std::string_view name, std::string text) { setText(at(name), std::move(text)); }
    void setIndex(std::string_view name, int index) { setIndex(at(name), index); }
    void setItems(std::string_view name, std::vector<std::string> items) { setItems(at(name), std::move(items)); }

    // The user's click on a switch: a grouped switch that is on stays on;
    // otherwise the value flips; then the click behaviour runs.
    void click(Setting& s);
    void click(std::string_view name) { click(at(name)); }

    // Behaviour attached to one setting's click, or to its text changes.
    void onClick(std::string_view name, ClickHandler handler);
    void onTextChange(std::string_view name, ClickHandler handler);
    // Listener for every change (used by fronts to mirror values).
    int listen(ChangeHandler handler);
    void unlisten(int id);

    // All settings in design order, or those of one kind.
    const std::vector<std::unique_ptr<Setting>>& all() const { return settings_; }
    std::vector<Setting*> ofKind(Kind kind) const;

    // Every value back to its design default.
    void resetToDefaults();

    // Undo and redo. Every write above is recorded in the session's journal:
    // one write with all it brings about is one step, and so is everything
    // done while a ChangeStep lives. Undo and redo put back the values
    // before or after a step as they were, without click or text behaviour,
    // and tell the listeners. Both do nothing while a step is open.
    bool undo();
    bool redo();
    // What undo and redo would do ("Undo Tick All"); empty when nothing.
    std::string undoText() const { return journal_.undoText(); }
    std::string redoText() const { return journal_.redoText(); }
    // A step of many writes, named by `what` (an action's caption); empty
    // takes the name of an outer step, or names what was changed.
    void beginStep(std::string what = {});
    void endStep();
    // Typing: the writes of this setting join one step from now until
    // another setting is edited or `editDone` (the field lost the focus).
    void editing(const Setting& s) { journal_.editing(&s); }
    void editDone() { journal_.editing(nullptr); }
    // A new session's journal: nothing to undo (after the start-up's reading).
    void forgetSteps();
    // Listener for the journal: run after every step, undo, redo or forgetting,
    // when undoText and redoText may read anew. `unlisten` ends it.
    int listenSteps(std::function<void()> handler);

    // While it lives, the store's writes are the program's own records, not
    // the player's changes, and are not recorded.
    class Unrecorded {
    public:
        explicit Unrecorded(Store& store) : store_(store) { store_.journal_.pause(); }
        ~Unrecorded() { store_.journal_.resume(); }
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;

    private:
        Store& store_;
    };

private:
    class Write;
    void changed(Setting& s, Change what);
    void assignDefault(Setting& s);
    bool replay(bool redo);
    void restore(const JournalStep& step, bool after);
    void stepsChanged();

    std::vector<std::unique_ptr<Setting>> settings_;
    std::unordered_map<std::string, Setting*> byName_;
    std::unordered_map<const Setting*, std::vector<ClickHandler>> clickHandlers_;
    std::unordered_map<const Setting*, std::vector<ClickHandler>> textHandlers_;
    std::vector<std::pair<int, ChangeHandler>> listeners_;
    std::vector<std::pair<int, std::function<void()>>> stepListeners_;
    int nextListener_ = 1;
    Journal journal_;
};

// Everything written while it lives is one undoable step, named `what`.
// Steps nest: the outermost one is kept.
class ChangeStep {
public:
    explicit ChangeStep(Store& store, std::string what = {}) : store_(store) { store_.beginStep(std::move(what)); }
    ~ChangeStep() { store_.endStep(); }
    ChangeStep(const ChangeStep&) = delete;
    ChangeStep& operator=(const ChangeStep&) = delete;

private:
    Store& store_;
};

} // namespace brackwell
