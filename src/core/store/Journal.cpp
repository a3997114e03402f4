#include "store/Journal.h"

#include "description/SettingLabels.h"
#include "store/Store.h"

#include <algorithm>

namespace brackwell {

namespace {

// Whether a change is one the player made: a caption and the chosen row
// of a list only show where the player is.
bool counts(const JournalStep::Entry& e)
{
    const Kind kind = e.setting->kind();
    if (kind == Kind::Caption)
        return false;
    if (kind == Kind::ItemList || kind == Kind::PlainList)
        return e.before.items != e.after.items;
    return true;
}

std::string describe(const JournalStep& step)
{
    if (!step.what.empty())
        return step.what;
    const Setting* named = step.subject ? step.subject : step.entries.front().setting;
    if (step.subject || step.entries.size() == 1)
        return "change of " + settingTitle(named->def());
    return "change of " + std::to_string(step.entries.size()) + " settings";
}

} // namespace

SettingState SettingState::of(const Setting& s) { return {s.on(), s.text(), s.index(), s.items()}; }

void Journal::begin(std::string what, const Setting* subject)
{
    if (depth_++ == 0) {
        pending_ = JournalStep{};
        pending_.subject = subject;
    } else if (!pending_.subject && pending_.what.empty() && pending_.entries.empty()) {
        pending_.subject = subject;  // a step that is only this write, wrapped
    }
    if (pending_.what.empty())
        pending_.what = std::move(what);
}

void Journal::before(Setting& s)
{
    if (paused_ > 0 || depth_ == 0)
        return;
    const bool known = std::any_of(pending_.entries.begin(), pending_.entries.end(),
                                   [&](const JournalStep::Entry& e) { return e.setting == &s; });
    if (!known)
        pending_.entries.push_back({&s, SettingState::of(s), {}});
}

bool Journal::end()
{
    if (--depth_ > 0)
        return false;
    JournalStep step = std::move(pending_);
    pending_ = JournalStep{};
    for (JournalStep::Entry& e : step.entries)
        e.after = SettingState::of(*e.setting);
    std::erase_if(step.entries, [](const JournalStep::Entry& e) { return e.before == e.after; });
    keep(std::move(step));
    return true;
}

void Journal::keep(JournalStep step)
{
    if (merge(step))
        return;
    if (std::none_of(step.entries.begin(), step.entries.end(), counts))
        return;
    if (!undo_.empty())
        undo_.back().open = false;
    step.open = step.subject && step.subject == editing_;
    step.what = describe(step);
    undo_.push_back(std::move(step));
    redo_.clear();
    while (undo_.size() > kept_)
        undo_.pop_front();
}

// A write of the setting being edited joins the step of its earlier writes.
bool Journal::merge(JournalStep& step)
{
    if (undo_.empty() || !undo_.back().open || !step.subject || step.subject != undo_.back().subject)
        return false;
    JournalStep& last = undo_.back();
    for (JournalStep::Entry& e : step.entries) {
        auto same = std::find_if(last.entries.begin(), last.entries.end(),
                                 [&](const JournalStep::Entry& x) { return x.setting == e.setting; });
        if (same == last.entries.end())
            last.entries.push_back(std::move(e));
        else
            same->after = std::move(e.after);
    }
    std::erase_if(last.entries, [](const JournalStep::Entry& e) { return e.before == e.after; });
    if (std::none_of(last.entries.begin(), last.entries.end(), counts))
        undo_.pop_back();  // typed back to what it was
    return true;
}

void Journal::editing(const Setting* s)
{
    if (s == editing_)
        return;
    editing_ = s;
    if (!undo_.empty())
        undo_.back().open = false;
}

std::string Journal::undoText() const { return canUndo() ? "Undo " + undo_.back().what : std::string(); }

std::string Journal::redoText() const { return canRedo() ? "Redo " + redo_.back().what : std::string(); }

std::optional<JournalStep> Journal::takeUndo()
{
    return canUndo() ? std::optional(take(undo_, redo_)) : std::nullopt;
}

std::optional<JournalStep> Journal::takeRedo()
{
    return canRedo() ? std::optional(take(redo_, undo_)) : std::nullopt;
}

JournalStep Journal::take(std::deque<JournalStep>& from, std::deque<JournalStep>& to)
{
    editing(nullptr);
    JournalStep step = std::move(from.back());
    from.pop_back();
    to.push_back(step);
    return step;
}

void Journal::forget()
{
    pending_.entries.clear();  // an open step keeps only what is written from now on
    undo_.clear();
    redo_.clear();
    editing_ = nullptr;
}

} // namespace brackwell
