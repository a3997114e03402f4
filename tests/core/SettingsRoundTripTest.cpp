// Whatever the player types is there at the next start: random values of
// every kind of setting, saved and read back, are unchanged. The generator
// starts from a fixed number, so a failure repeats; BRACKWELL_PROPERTY_RUNS
// gives more runs on demand, BRACKWELL_PROPERTY_START another start number.
#include "TempFolder.h"
#include "TestBudget.h"

#include "description/FieldForm.h"
#include "formats/SettingsFile.h"
#include "store/Project.h"
#include "store/SelectedMods.h"

#include <gtest/gtest.h>

#include <random>

using namespace brackwell;

namespace {

// Pieces that readers of such files are known to take apart: quotes of both
// kinds, comment and key marks, brackets, blanks of every script, letters of
// Windows-1252 and beyond it, and the byte-order mark.
const char* const kPieces[] = {
    "a", "Z", "0", " ", "  ", "\t", "\"", "'", ";", "=", "#", "[", "]", "\\", "%", "/",
    "Caf\xC3\xA9", "\xC3\x9F", "\xE2\x82\xAC", "\xE2\x80\x9C", "\xC5\x92", "\xC3\x83\xC2\xA9",
    "\xCE\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x8E\xAE", "\xC2\xA0", "\xE3\x80\x80", "\xEF\xBB\xBF", "\xEF\xBF\xBD",
};

class RandomValues {
public:
    explicit RandomValues(unsigned start) : rng_(start) {}

    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    std::string text()
    {
        std::string t;
        for (size_t n = below(8); n > 0; --n)
            t += kPieces[below(std::size(kPieces))];
        if (below(40) == 0)  // now and then a long one
            t += std::string(below(200000), "xy"[below(2)]);
        return t;
    }

    std::vector<std::string> lines()
    {
        std::vector<std::string> l;
        for (size_t n = below(6); n > 0; --n)
            l.push_back(text());
        return l;
    }

private:
    std::mt19937 rng_;
};

bool takesPart(const Setting& s)
{
    // The selection follows the mods' clicks, and the menu buttons are fixed
    // at every start; tables and labels the program fills are no one's choice.
    static const char* const fixed[] = {"LMDListComboBox20", "LMDListComboBox21", "LMDListComboBox23",
                                        "LMDListComboBox25"};
    for (const char* name : fixed)
        if (s.name() == name)
            return false;
    return !isSelectionSetting(s.name()) && s.kind() != Kind::PlainList && s.kind() != Kind::Caption &&
           s.name() != "led_SaveSelctedMODS";
}

// Gives a setting a random value; false when the value does not suit the
// setting's form (a padding width is a number), which leaves it as it was.
bool change(Store& store, Setting& s, RandomValues& random)
{
    switch (s.kind()) {
    case Kind::Switch: store.setOn(s, !s.on()); break;
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
    case Kind::Caption: {
        const std::string text = random.text();
        if (!fieldFormProblem(s.def(), text).empty())
            return false;
        store.setText(s, text);
        break;
    }
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup: {
        const auto [low, high] = indexRange(s.def(), s.items().size());
        if (high >= low)
            store.setIndex(s, low + static_cast<int>(random.below(static_cast<size_t>(high - low + 1))));
        break;
    }
    case Kind::CodeText:
    case Kind::PlainText:
    case Kind::ItemList: store.setItems(s, random.lines()); break;
    case Kind::PlainList: break;
    }
    return true;
}

// The part of a setting that the files keep: not a list's selected row, nor
// the items of a choice, which the console fills.
std::string kept(const Setting& s)
{
    std::string v = std::string(s.on() ? "on|" : "off|") + s.text() + "|";
    if (s.kind() != Kind::ItemList)
        v += std::to_string(s.index());
    if (s.kind() == Kind::CodeText || s.kind() == Kind::PlainText || s.kind() == Kind::ItemList)
        for (const std::string& line : s.lines())
            v += "\n" + line;
    return v;
}

} // namespace

TEST(SettingsRoundTrip, RandomValuesOfEveryKindComeBackUnchanged)
{
    for (const unsigned start : testbudget::startNumbers("BRACKWELL_PROPERTY_RUNS", 10, "BRACKWELL_PROPERTY_START", 20261219)) {
        RandomValues random(start);
        TempFolder dir;
        const SettingsLocation where = settingsAt(dir / "brackwell.ini");
        Project project;
        loadSettings(project, where);
        std::vector<Setting*> candidates;
        for (const auto& s : project.store().all())
            if (takesPart(*s))
                candidates.push_back(s.get());
        std::vector<const Setting*> changed;
        for (size_t n = 0; n < 40; ++n) {
            Setting* s = candidates[random.below(candidates.size())];
            if (change(project.store(), *s, random))
                changed.push_back(s);
        }
        try {
            saveSettings(project, where);
        } catch (const UserError& e) {
            ADD_FAILURE() << "start number " << start << ": " << e.what();
            continue;
        }
        Project next;
        const std::vector<std::string> messages = loadSettings(next, where);
        EXPECT_TRUE(messages.empty()) << "start number " << start << ": " << messages.front();
        for (const Setting* s : changed)
            EXPECT_EQ(kept(*next.store().find(s->name())), kept(*s)) << "start number " << start << ": " << s->name();
    }
}
