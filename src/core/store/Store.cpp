/*
 * Holds the current value of every described setting and passes each change on to listeners and to
 * the undo journal. A write records the old state, assigns the new one, reports it through changed
 * and, for text writes and clicks, runs the attached handlers, all inside one open journal step.
 * Writes made by those handlers or listeners therefore belong to the step that caused them. Undo
 * and redo take a step from the journal, copy its states straight into the settings and report
 * them with recording paused.
 */
#include "store/Store.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <algorithm>

namespace brackwell {

std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::Switch: return "switch";
    case Kind::TextField: return "text field";
    case Kind::PlainField: return "plain field";
    case Kind::NameField: return "name field";
    case Kind::ChoiceList: return "choice list";
    case Kind::ColourChoice: return "colour choice";
    case Kind::PlainChoice: return "plain choice";
    case Kind::OptionGroup: return "option group";
    case Kind::CodeText: return "code text";
    case Kind::PlainText: return "plain text";
    case Kind::ItemList: return "item list";
    case Kind::PlainList: return "plain list";
    case Kind::Caption: return "caption";
    }
    return "setting";
}

Setting::Setting(const SettingDef& def) : def_(def) {}

// One public write of a setting, with all it brings about, as one step.
class Store::Write {
public:
    // Must be constructed before the field is assigned, since before(s) has to see the old value.
    // The setters construct it after their equality test, so a write that changes nothing opens no
    // step.
    Write(Store& store, Setting& s) : store_(store)
    {
        store_.journal_.begin({}, &s);
        store_.journal_.before(s);
    }
    // Runs on every way out of the setter, exceptions included, so begin and end stay paired.
    // Being a local, it closes the step only after the listeners and handlers have run.
    ~Write()
    {
        if (store_.journal_.end())
            store_.stepsChanged();
    }
    Write(const Write&) = delete;
    Write& operator=(const Write&) = delete;

private:
    Store& store_;
};

std::string Setting::selectedItem() const
{
    if (index_ < 0 || static_cast<size_t>(index_) >= items_.size())
        return {};
    return items_[static_cast<size_t>(index_)];
}

Store::Store(const std::vector<SettingDef>& description)
{
    settings_.reserve(description.size());
    for (const SettingDef& def : description) {
        auto key = toLower(def.name);
        // Keys are lower case, so two names that differ only in letter case count as the same
        // setting and stop construction.
        if (byName_.count(key))
            throw std::logic_error("setting described twice: " + def.name);
        auto s = std::make_unique<Setting>(def);
        assignDefault(*s);
        // The map keeps a plain pointer; it stays valid because the Setting lives on the heap and
        // only its owning pointer moves into settings_.
        byName_.emplace(std::move(key), s.get());
        settings_.push_back(std::move(s));
    }
}

void Store::assignDefault(Setting& s)
{
    s.on_ = s.def_.on;
    s.text_ = s.def_.text;
    s.index_ = s.def_.index;
    s.items_ = s.def_.items;
}

void Store::resetToDefaults()
{
    // One step spans the whole loop, so a single undo brings back every setting.
    const ChangeStep step(*this);
    for (auto& s : settings_) {
        journal_.before(*s);
        assignDefault(*s);
        changed(*s, Change::Items);
    }
}

Setting* Store::find(std::string_view name)
{
    auto it = byName_.find(toLower(name));
    return it == byName_.end() ? nullptr : it->second;
}

const Setting* Store::find(std::string_view name) const
{
    return const_cast<Store*>(this)->find(name);
}

Setting* Store::find(std::string_view name, Kind kind)
{
    Setting* s = find(name);
    // A missing name passes through as null; only an existing setting of another kind throws.
    if (s && s->kind() != kind)
        throw InvalidKindError("The setting '" + s->name() + "' is a " + std::string(kindName(s->kind())) +
                               ", not a " + std::string(kindName(kind)) + ".");
    return s;
}

const Setting* Store::find(std::string_view name, Kind kind) const
{
    return const_cast<Store*>(this)->find(name, kind);
}

Setting* Store::numbered(std::string_view prefix, int n, Kind kind)
{
    return find(std::string(prefix) + std::to_string(n), kind);
}

const Setting* Store::numbered(std::string_view prefix, int n, Kind kind) const
{
    return const_cast<Store*>(this)->numbered(prefix, n, kind);
}

Setting& Store::at(std::string_view name)
{
    Setting* s = find(name);
    if (!s)
        throw UnknownSettingError(std::string(name));
    return *s;
}

const Setting& Store::at(std::string_view name) const { return const_cast<Store*>(this)->at(name); }

bool Store::on(std::string_view name) const { return at(name).on(); }
const std::string& Store::text(std::string_view name) const { return at(name).text(); }
int Store::index(std::string_view name) const { return at(name).index(); }
const std::vector<std::string>& Store::items(std::string_view name) const { return at(name).items(); }
std::string Store::selectedItem(std::string_view name) const { return at(name).selectedItem(); }

bool Store::isOn(std::string_view name) const
{
    const Setting* s = find(name);
    return s && s->kind() == Kind::Switch && s->on();
}

// For code 8 this reads "ledRCode_8"; a missing setting or one that is not a switch counts as off.
bool Store::modOn(int code) const { return isOn("ledRCode_" + std::to_string(code)); }

void Store::setOn(Setting& s, bool on)
{
    if (s.on_ == on)
        return;
    const Write write(*this, s);
    s.on_ = on;
    changed(s, Change::Value);
    // Group 0 means no group. With A on in group 3, turning B of that group on reports B first,
    // then turns A off and reports it; turning a switch off leaves the others alone.
    if (on && s.def_.group != 0) {
        for (auto& other : settings_) {
            if (other.get() != &s && other->kind() == Kind::Switch && other->def_.group == s.def_.group &&
                other->on_) {
                // Write recorded only s, so each switch turned off here needs its own old state
                // recorded for undo to turn it on again.
                journal_.before(*other);
                other->on_ = false;
                changed(*other, Change::Value);
            }
        }
    }
}

void Store::setText(Setting& s, std::string text)
{
    // This also ends the recursion when a text handler writes back the text the field already
    // holds.
    if (s.text_ == text)
        return;
    const Write write(*this, s);
    s.text_ = std::move(text);
    changed(s, Change::Value);
    auto it = textHandlers_.find(&s);
    if (it != textHandlers_.end()) {
        auto handlers = it->second;  // a handler may write the field again
        for (auto& h : handlers)
            h(s);
    }
}

void Store::setIndex(Setting& s, int index)
{
    if (s.index_ == index)
        return;
    const Write write(*this, s);
    s.index_ = index;
    // The text follows the selected item before listeners hear of the change. It is assigned
    // directly, so text handlers do not run; an index outside the items leaves the text empty.
    if (s.kind() == Kind::PlainChoice)
        s.text_ = s.selectedItem();
    changed(s, Change::Value);
}

void Store::setItems(Setting& s, std::vector<std::string> items)
{
    // There is no equality test, so an identical list is still reported. The index stays as it
    // was, even if the new list is shorter.
    const Write write(*this, s);
    s.items_ = std::move(items);
    changed(s, Change::Items);
}

void Store::click(Setting& s)
{
    if (s.kind() != Kind::Switch)
        throw InvalidKindError("The setting '" + s.name() + "' is a " + std::string(kindName(s.kind())) +
                               ", not a switch.");
    // Clicking a grouped switch that is already on also skips its click handlers.
    if (s.def_.group != 0 && s.on_)
        return;
    // setOn opens a step of its own inside this one; this outer one stays open so that the
    // handlers' writes join the click.
    const Write write(*this, s);
    setOn(s, !s.on_);
    auto it = clickHandlers_.find(&s);
    if (it != clickHandlers_.end()) {
        // Iterates a copy, so a handler may attach another to the same switch; the new one first
        // runs on the next click.
        auto handlers = it->second;
        for (auto& h : handlers)
            h(s);
    }
}

void Store::onClick(std::string_view name, ClickHandler handler)
{
    clickHandlers_[&at(name)].push_back(std::move(handler));
}

void Store::onTextChange(std::string_view name, ClickHandler handler)
{
    textHandlers_[&at(name)].push_back(std::move(handler));
}

int Store::listen(ChangeHandler handler)
{
    listeners_.emplace_back(nextListener_, std::move(handler));
    return nextListener_++;
}

void Store::unlisten(int id)
{
    // Both kinds of listener draw ids from nextListener_, so an id matches in one list at most.
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    std::erase_if(stepListeners_, [id](const auto& l) { return l.first == id; });
}

std::vector<Setting*> Store::ofKind(Kind kind) const
{
    std::vector<Setting*> out;
    for (auto& s : settings_)
        if (s->kind() == kind)
            out.push_back(s.get());
    return out;
}

void Store::beginStep(std::string what) { journal_.begin(std::move(what), nullptr); }

void Store::endStep()
{
    if (journal_.end())
        stepsChanged();
}

void Store::forgetSteps()
{
    journal_.forget();
    stepsChanged();
}

int Store::listenSteps(std::function<void()> handler)
{
    stepListeners_.emplace_back(nextListener_, std::move(handler));
    return nextListener_++;
}

void Store::stepsChanged()
{
    for (auto& [id, handler] : stepListeners_)
        handler();
}

bool Store::undo() { return replay(false); }

bool Store::redo() { return replay(true); }

bool Store::replay(bool redo)
{
    const std::optional<JournalStep> step = redo ? journal_.takeRedo() : journal_.takeUndo();
    if (!step)
        return false;
    restore(*step, redo);
    stepsChanged();
    return true;
}

void Store::restore(const JournalStep& step, bool after)
{
    // Every value first, then the listeners, so that a listener that reads
    // other settings finds the whole step put back.
    for (const JournalStep::Entry& e : step.entries) {
        // Switches turned off by their group have their own entries in the step, so no group rule
        // is applied here.
        const SettingState& state = after ? e.after : e.before;
        Setting& s = *e.setting;
        s.on_ = state.on;
        s.text_ = state.text;
        s.index_ = state.index;
        s.items_ = state.items;
    }
    // Writes that listeners make in response would otherwise be recorded as new changes while a
    // step is being put back.
    const Unrecorded quiet(*this);
    for (const JournalStep::Entry& e : step.entries)
        changed(*e.setting, e.before.items == e.after.items ? Change::Value : Change::Items);
}

void Store::changed(Setting& s, Change what)
{
    for (auto& [id, handler] : listeners_)
        handler(s, what);
}

} // namespace brackwell
