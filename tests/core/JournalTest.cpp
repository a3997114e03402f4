// Undo and redo through the store's journal. The random sequences start from
// a fixed number, so a failure repeats; BRACKWELL_PROPERTY_RUNS gives more
// runs, BRACKWELL_PROPERTY_START another start number.
#include "TempFolder.h"
#include "TestBudget.h"

#include "base/Errors.h"
#include "description/FieldForm.h"
#include "store/Project.h"
#include "description/SettingLabels.h"
#include "formats/SettingsFile.h"
#include "share/SetupCode.h"
#include "share/SetupChange.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace brackwell;

namespace {

// Keeps the order of store.all(), so index i means the same setting in two snapshots of one store.
// firstDifference and the comparisons in the tests rest on that.
std::vector<SettingState> snapshot(const Store& store)
{
    std::vector<SettingState> all;
    for (const auto& s : store.all())
        all.push_back(SettingState::of(*s));
    return all;
}

// The name of the first setting whose value differs, for the failure message.
std::string firstDifference(const Store& store, const std::vector<SettingState>& a, const std::vector<SettingState>& b)
{
    // Walks by the size of a and uses the same index for b and store.all(), so both snapshots must
    // come from this store. Equal snapshots give an empty name.
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return store.all()[i]->name();
    return {};
}

// Relies on undo() returning false once nothing is left. The count is the number of steps there
// were, which some tests compare with an exact number.
int undoAll(Store& store)
{
    int n = 0;
    while (store.undo())
        ++n;
    return n;
}

} // namespace

TEST(Journal, AStepOfManyWritesNestedOrNotIsUndoneAndRedoneAtOnce)
{
    Project p;
    Store& s = p.store();
    const auto start = snapshot(s);
    {
        // The braces matter: a step ends with its ChangeStep object, so outer must be gone before
        // undoText() is asked. Its own text is the one expected there, not "inner".
        const ChangeStep outer(s, "Restore Default MOD Names");
        s.setText("edtMOD_1", "Rapid");
        {
            const ChangeStep inner(s, "inner");
            s.setText("edtMOD_2", "Other");
            s.click("ledRCode_1");
        }
        // Written after the inner step has ended but before the outer one has. It would become a
        // step of its own if the end of inner closed the whole group.
        s.setIndex("LMDRadioGroup1", 2);
    }
    EXPECT_EQ(s.undoText(), "Undo Restore Default MOD Names");
    const auto end = snapshot(s);
    EXPECT_TRUE(s.undo());
    EXPECT_EQ(snapshot(s), start) << firstDifference(s, snapshot(s), start);
    // The first undo took back all four writes, so a second one finds nothing.
    EXPECT_FALSE(s.undo());
    EXPECT_EQ(s.redoText(), "Redo Restore Default MOD Names");
    EXPECT_TRUE(s.redo());
    EXPECT_EQ(snapshot(s), end);
    EXPECT_EQ(s.redoText(), "");
}

TEST(Journal, AClickWithItsBehaviourIsOneStepNamedByItsCaption)
{
    Project p;
    Store& s = p.store();
    s.click("led_TickAll");
    // Without this the emptiness checks after the undo would also pass for a click that had
    // switched nothing on.
    ASSERT_GT(p.mods().codes().size(), 10u);
    EXPECT_EQ(s.undoText(), "Undo change of Tick All");
    s.undo();
    EXPECT_TRUE(p.mods().codes().empty());
    EXPECT_FALSE(s.on("ledRCode_1"));
    EXPECT_FALSE(s.on("led_TickAll"));
    EXPECT_TRUE(s.items("LB_SelectMod").empty());
}

TEST(Journal, ANewChangeAfterAnUndoDropsTheRedoSteps)
{
    Project p;
    Store& s = p.store();
    s.setText("edtMOD_1", "A");
    s.setText("edtMOD_1", "B");
    s.undo();
    // Shows that a redo step exists before the new write, so the refused redo below can only come
    // from that write.
    EXPECT_FALSE(s.redoText().empty());
    s.setText("edtMOD_2", "C");
    EXPECT_FALSE(s.redo());
    EXPECT_EQ(s.text("edtMOD_1"), "A");
    // The steps are now "A" and "C", since "B" was dropped. Two undos therefore take back "C" and
    // then "A", which leaves the designed text.
    s.undo();
    s.undo();
    EXPECT_EQ(s.text("edtMOD_1"), p.store().at("edtMOD_1").def().text);
}

TEST(Journal, TypingInAFieldIsOneStepUntilTheFieldIsLeft)
{
    Project p;
    Store& s = p.store();
    Setting& title = s.at("LMDEdtTitle");
    const std::string before = title.text();
    for (const char* typed : {"M", "My", "My T", "My Title"}) {
        s.editing(title);
        s.setText(title, typed);
    }
    // Closes the typed step. Without it the second round of typing could join the first, and one
    // undo would go past "My Title" to the text before.
    s.editDone();
    s.editing(title);
    s.setText(title, "My Title 2");
    s.editDone();
    EXPECT_EQ(s.undoText(), "Undo change of " + settingTitle(title.def()));
    s.undo();
    EXPECT_EQ(title.text(), "My Title");
    s.undo();
    EXPECT_EQ(title.text(), before);
    EXPECT_FALSE(s.undo());

    // An action between two keystrokes ends the typed step, and typing the
    // text back to what it was leaves no step at all.
    s.forgetSteps();
    s.editing(title);
    s.setText(title, "X");
    s.click("ledRCode_1");
    s.setText(title, "XY");
    // Three steps: the typed "X", the click, and "XY", which starts anew because the click ended
    // the first one.
    EXPECT_EQ(undoAll(s), 3);
    s.forgetSteps();
    s.editing(title);
    s.setText(title, before + "!");
    s.setText(title, before);
    EXPECT_FALSE(s.undo());
}

TEST(Journal, KeepsTheLatestStepsBeyondTwoHundred)
{
    Project p;
    Store& s = p.store();
    const int made = static_cast<int>(Journal::kKeptSteps) + 40;
    // Each text differs from the one before, so no write is without effect and each makes a step.
    for (int n = 1; n <= made; ++n)
        s.setText("edtMOD_1", "name " + std::to_string(n));
    const int undone = undoAll(s);
    EXPECT_GE(undone, 200);
    // With 40 writes more than are kept, the oldest 40 steps are gone. Undoing the rest ends at
    // "name 40", which is made minus undone, not at the designed name.
    EXPECT_EQ(undone, static_cast<int>(Journal::kKeptSteps));
    EXPECT_EQ(s.text("edtMOD_1"), "name " + std::to_string(made - undone));
}

TEST(Journal, UndoAndRedoRecordNothingThemselvesNorRunBehaviour)
{
    Project p;
    Store& s = p.store();
    // A listener that writes whenever a MOD name changes, as a front might.
    s.listen([&s](Setting& changed, Change) {
        if (changed.name() == "edtMOD_1")
            s.setText("edtMOD_2", "follows " + changed.text());
    });
    s.setText("edtMOD_1", "A");
    s.setText("edtMOD_3", "B");
    // Takes back only edtMOD_3. The listener's write to edtMOD_2 belongs to the step of edtMOD_1
    // that caused it, so the journal holds two steps, not three.
    s.undo();
    EXPECT_EQ(s.undoText(), "Undo change of " + settingTitle(s.at("edtMOD_1").def()));
    EXPECT_EQ(s.redoText(), "Redo change of " + settingTitle(s.at("edtMOD_3").def()));
    s.undo();
    // If the listener's write during the undo of edtMOD_1 had been recorded, there would be a step
    // here to undo and the redo steps below would be lost.
    EXPECT_FALSE(s.undo());
    EXPECT_TRUE(s.redo());
    EXPECT_TRUE(s.redo());
    EXPECT_FALSE(s.redo());
    // A MOD switch put back on by redo does not add its MOD again.
    s.forgetSteps();
    s.click("ledRCode_1");
    s.undo();
    s.redo();
    // Were the switch's behaviour run again by the redo, on top of the restored list, MOD 1 could
    // stand here twice.
    EXPECT_EQ(p.mods().codes(), std::vector<int>{1});
}

TEST(Journal, WhatOnlyShowsWhereThePlayerIsMakesNoStep)
{
    Project p;
    Store& s = p.store();
    s.setText("LMDLblCharacterCount", "12");  // a caption the window fills
    s.setItems("LB_SelectMod", {"a", "b"});
    // Empties the journal after the preparation, so the refused undo at the end speaks only of the
    // two writes that follow.
    s.forgetSteps();
    s.setIndex("LB_SelectMod", 1);  // the chosen row of a list
    s.setText("LMDLblCharacterCount", "13");
    EXPECT_FALSE(s.undo());
}

TEST(Journal, UndoOfALoadedSettingsFileRestoresEveryValue)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    {
        Project saved;
        loadSettings(saved, where);
        saved.store().setText("LMDEdtTitle", "Saved title");
        saved.store().click("ledRCode_3");
        saved.store().setIndex("LMDRadioGroup1", 3);
        saved.store().setItems("smUserMOD1_Main", {"saved line"});
        saveSettings(saved, where);
    }
    Project p;
    Store& s = p.store();
    loadSettings(p, settingsAt(dir / "none.ini"));
    // The load above is itself a change, so it is forgotten. What remains to undo is the title,
    // the click and the second load, in that order.
    s.forgetSteps();
    s.setText("LMDEdtTitle", "Mine");
    s.click("ledRCode_1");
    const auto before = snapshot(s);
    loadSettings(p, where);
    const auto after = snapshot(s);
    // A load that changed nothing would let the comparisons below pass without testing anything.
    ASSERT_NE(before, after);
    EXPECT_EQ(s.text("LMDEdtTitle"), "Saved title");
    s.undo();
    EXPECT_EQ(snapshot(s), before) << firstDifference(s, snapshot(s), before);
    s.redo();
    EXPECT_EQ(snapshot(s), after) << firstDifference(s, snapshot(s), after);
    // The first undo takes back the load again and the second the click on MOD 1. The title's step
    // is still in place, hence "Mine".
    s.undo();
    s.undo();
    EXPECT_FALSE(s.on("ledRCode_1"));
    EXPECT_EQ(s.text("LMDEdtTitle"), "Mine");
}

TEST(Journal, APastedSetupCodeIsOneStep)
{
    Project from;
    from.store().setText("LMDEdtTitle", "Shared");
    from.store().click("ledRCode_8");
    Project p;
    Store& s = p.store();
    s.click("ledRCode_1");
    const auto before = snapshot(s);
    applySetupChange(p, readSetupCode(p, setupCodeOf(from)));
    // MOD 8 has replaced MOD 1 rather than joined it, so the single undo below has both a removal
    // and an addition to take back.
    ASSERT_EQ(p.mods().codes(), std::vector<int>{8});
    s.undo();
    EXPECT_EQ(snapshot(s), before) << firstDifference(s, snapshot(s), before);
}

namespace {

// One random change of the player's: a typed text, a click, a choice, lines,
// a group of them, a reset, or an undo or redo on the way.
class RandomChanges {
public:
    // Sorts the settings by kind once and keeps plain pointers into the project's store, so the
    // project must outlive this object. Hidden settings are never picked.
    RandomChanges(Project& p, unsigned start) : p_(p), rng_(start)
    {
        for (const auto& s : p.store().all())
            if (!s->def().hidden)
                byKind_[s->kind()].push_back(s.get());
    }

    // At depth 0 the draw is 0 to 9. Inside a group it is 0 to 6, which leaves out groups, undo,
    // redo and reset, so the recursion goes one level deep at most.
    void one(int depth = 0)
    {
        Store& s = p_.store();
        switch (below(depth > 0 ? 7 : 10)) {
        case 0:
        case 1: {
            Setting& field = pick({Kind::TextField, Kind::PlainField, Kind::NameField});
            const std::string number = std::to_string(below(5));
            s.editing(field);
            // Uses a text such as "t3" where the field's form takes it, and the bare "3" where it
            // does not.
            s.setText(field, fieldFormProblem(field.def(), "t" + number).empty() ? "t" + number : number);
            // About half the time the field stays open, so the next change meets a typed step that
            // has not been ended.
            if (below(2))
                s.editDone();
            break;
        }
        case 2:
        case 3: s.click(pick({Kind::Switch})); break;
        case 4: {
            Setting& choice = pick({Kind::ChoiceList, Kind::OptionGroup, Kind::ColourChoice});
            // Draws from -1, no choice, up to the last row: with three items -1, 0, 1 or 2, with
            // none always -1.
            s.setIndex(choice, static_cast<int>(below(choice.items().size() + 1)) - 1);
            p_.indexChosen(choice.name());
            break;
        }
        case 5: s.setItems(pick({Kind::CodeText, Kind::PlainText}), {"line " + std::to_string(below(3))}); break;
        case 6: p_.captionClicked("Label21"); break;
        case 7: {
            const ChangeStep group(s, "group");
            // below(4) is drawn once, before the loop, so a group holds 0 to 3 changes and may be
            // empty.
            for (size_t n = below(4); n > 0; --n)
                one(depth + 1);
            break;
        }
        case 8: s.undo(); break;
        case 9:
            if (below(4) == 0)
                s.resetToDefaults();
            else
                s.redo();
            break;
        }
    }

private:
    // The upper bound is included, hence n - 1. n must be at least 1, since 0 would wrap round to
    // the largest size_t.
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    Setting& pick(std::initializer_list<Kind> kinds)
    {
        // Joins the lists of the wanted kinds, so each setting is equally likely whatever its
        // kind. At least one must exist, or below() would get 0.
        std::vector<Setting*> all;
        for (Kind k : kinds)
            all.insert(all.end(), byKind_[k].begin(), byKind_[k].end());
        return *all[below(all.size())];
    }

    Project& p_;
    std::mt19937 rng_;
    std::map<Kind, std::vector<Setting*>> byKind_;
};

} // namespace

TEST(Journal, RandomChangesUndoneAllReturnToTheStartAndRedoneAllToTheEnd)
{
    for (const unsigned start : testbudget::startNumbers("BRACKWELL_PROPERTY_RUNS", 6, "BRACKWELL_PROPERTY_START", 20261219)) {
        Project p;
        Store& s = p.store();
        loadSettings(p, settingsAt("/nowhere/brackwell.ini"));
        s.forgetSteps();
        const auto first = snapshot(s);
        RandomChanges changes(p, start);
        for (int n = 0; n < 120; ++n) {
            try {
                changes.one();
            } catch (const UserError&) {
                // a rule refused the value: what was written before stays a step
            }
        }
        // The run may end in an open field or after some undos. Both are settled first, so that
        // last is the far end of the journal, the place where the redo loop below stops.
        s.editDone();
        while (s.redo()) {
        }
        const auto last = snapshot(s);
        undoAll(s);
        EXPECT_EQ(snapshot(s), first) << "start number " << start << ": " << firstDifference(s, snapshot(s), first);
        while (s.redo()) {
        }
        EXPECT_EQ(snapshot(s), last) << "start number " << start << ": " << firstDifference(s, snapshot(s), last);
    }
}
