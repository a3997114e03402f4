/*
 * Loads and saves the settings as a group of files: the ini settings file, the selected mods, a
 * companion file per code text or option list, and the choices file. loadSettings runs steps in a
 * fixed order on the project's store and gathers messages where a step raises a UserError. A save
 * holds a SettingsLock, builds the bytes of every file in memory, refuses the whole plan if one
 * file could not be read back, and only then writes. The tables of buttons, colours and companion
 * files serve loading, saving and heldBySettingsFile alike.
 */
#include "formats/SettingsFile.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "description/SettingLabels.h"
#include "files/Encoding.h"
#include "files/IniFile.h"
#include "formats/ChoicesFile.h"
#include "formats/SavePlan.h"
#include "formats/SavedFiles.h"
#include "formats/SettingsFileReading.h"
#include "store/ButtonLayout.h"
#include "store/FixedMenuButtons.h"
#include "store/Project.h"
#include "store/TitleLogo.h"

#include <chrono>
#include <functional>
#include <set>
#include <system_error>

namespace brackwell {

using namespace settingsfiles;

namespace {

// Keys of the "Buttons" section: key number, button choice list, reading default.
// The numbers 33 and 34 were never used.
struct ButtonKey {
    // The row {1, 19, 15} ties the key "button_1" to LMDListComboBox19, which gets index 15 when
    // the key is missing.
    int key;
    int list;
    int fallback;
};
// The list number cannot be worked out from the key: key 32 goes with list 50, but key 40 with
// list 71. A new button needs a row of its own.
const ButtonKey kButtonKeys[] = {
    {1, 19, 15},  {2, 20, 14},  {3, 21, 13},  {4, 22, 16},  {5, 23, 18},  {6, 24, 2},   {7, 25, 19},
    {8, 26, 7},   {9, 27, 13},  {10, 28, 16}, {11, 29, 14}, {12, 30, 15}, {13, 31, 13}, {14, 32, 18},
    {15, 33, 13}, {16, 34, 19}, {17, 35, 15}, {18, 36, 4},  {19, 37, 13}, {20, 38, 17}, {21, 39, 13},
    {22, 40, 7},  {23, 41, 13}, {24, 42, 8},  {25, 43, 13}, {26, 44, 5},  {27, 45, 5},  {28, 46, 4},
    {29, 47, 5},  {30, 48, 5},  {31, 49, 7},  {32, 50, 13}, {35, 53, 5},  {36, 54, 15}, {37, 55, 14},
    {38, 56, 18}, {39, 57, 1},  {40, 71, 3},  {41, 72, 6},  {42, 73, 13}, {43, 79, 19}, {44, 74, 7},
    {45, 75, 13}, {46, 76, 7},  {47, 77, 13}, {48, 78, 13}, {49, 80, 13}, {50, 81, 13}, {51, 87, 7},
    {52, 88, 13}, {53, 85, 7},  {54, 86, 13}, {55, 89, 13}, {56, 90, 13}, {57, 91, 13}, {58, 92, 13},
    {59, 93, 13}, {60, 94, 13}, {61, 82, 7},  {62, 95, 5},  {63, 96, 13},
};

// Keys "color_1" to "color_20" of the "LED_Color" section, in key order.
const char* const kColourKeys[] = {
    "ledARPrimary",  "ledARSecond", "cbStrafeShot",  "cbJumpShot",   "cbDropSHot",
    "cbRF_On_OFF",   "cbDynaFireColor", "cbSmartFireColor", "cbBurstFireColor", "ProfileColor1",
    "ProfileColor2", "ProfileColor3", "cbCrouchShot", "cbAutoLean",  "cbEasySprint",
    "cbPeekShot",    "colWeapon1",  "colWeapon2",    "colWeapon3",   "colWeapon4",
};

// Values read from "EditValues" only when no text field was ever saved.
struct FirstStartValue {
    // The number in the key "val_N"; the table has no row for 8.
    int key;
    const char* field;
    const char* fallback;
};
const FirstStartValue kFirstStartValues[] = {
    {0, "edtStrafeTime", "400"},     {1, "edtHoldProne", "600"},     {2, "edtReleaseProne", "5000"},
    {3, "EdtJump", "200"},           {4, "LMDEdit21", "86"},         {5, "LMDEdit22", "90"},
    {6, "LMDEdit23", "98"},          {7, "LMDEdit24", "86"},         {9, "LMDEdit8", "380"},
    {10, "LMDEdit1", "20"},          {11, "LMDEdit2", "0"},          {12, "LMDEdit3", "25"},
    {13, "LMDEdit4", "0"},           {14, "LMDEdit5", "30"},         {15, "LMDEdit6", "0"},
    {16, "LMDEdit7", "40"},          {17, "edtAR_V", "20"},          {18, "edtAR_H", "0"},
    {19, "edt_vertical", "20"},      {20, "edt_horizontal", "0"},    {21, "edtPARadius", "15"},
    {22, "edtPASteps", "15"},        {23, "edtAimBoost", "7"},       {24, "edtAimCorrect", "12"},
    {25, "edtAimPerfect", "30"},     {26, "edtPAAsistRadius", "10"}, {27, "edtPAAsistSteps", "15"},
    {28, "LMDEdit10", "15"},         {29, "edt_hold", "20"},         {30, "edt_rest", "30"},
    {31, "EdtSideShot", "400"},      {32, "edt_AbuseHold", "20"},    {33, "edt_AbuseRest", "30"},
    {34, "edt_QScopeDelay", "350"},  {35, "LMDEdit9", "3000"},
};

// Single values of their own sections: section, key, setting, reading default.
struct TextKey {
    const char* section;
    const char* key;
    const char* setting;
    const char* fallback;
};
const TextKey kTitle = {"Title", "titla_1", "LMDEdtTitle", "My Script"};
const TextKey kSuffix = {"TextMODList", "label_1", "edtAddSufix", " / Page "};
const TextKey kAlign = {"Settings", "opt_1", "EdtAlingText", "20"};
const TextKey kTimeOut = {"Settings", "opt_2", "edtTimeOut", "30000"};
const TextKey kBlink = {"Settings", "opt_3", "edtBlinkMod", "500"};
const TextKey kNextBlink = {"Settings", "opt_4", "edtNextBlink", "1000"};
const TextKey kLayoutName = {"BL", "name_1", "edtBL_Name", "Default Button Layout"};

struct IndexKey {
    const char* section;
    const char* key;
    const char* setting;
    int fallback;
};
const IndexKey kConsole = {"Console", "tipe1", "LMDRadioGroup1", 2};
const IndexKey kLogo = {"PictureLogo", "indx_1", "ComboBox1", 0};
const IndexKey kTitleChoice = {"WHAT_TO_USE", "opt_1", "RGroupTitle", 0};
const IndexKey kKeyboard = {"Keyboard", "btn_2", "KeyboardBtn_2", 2};

// Files holding the lines of one code text or the items of one list, in the
// order in which they are written and read.
struct CompanionFile {
    const char* ending;
    const char* setting;
};
// The endings are parts of file names on users' disks: after a change to one, the file already
// there would no longer be found. They follow no single pattern ("_MOD70_Main.txt" belongs to
// smUserMOD5_Main), so they are spelled out.
const CompanionFile kCompanionFiles[] = {
    {"_MOD1_main.txt", "smUserMOD1_Main"},      {"_MOD1_funct.txt", "smUserMOD1_Funct"},
    {"_MOD2_main.txt", "smUserMOD2_Main"},      {"_MOD2_funct.txt", "smUserMOD2_Funct"},
    {"_MOD3_main.txt", "smUserMOD3_Main"},      {"_MOD3_funct.txt", "smUserMOD3_Funct"},
    {"_MOD4_main.txt", "smUserMOD4_Main"},      {"_MOD4_funct.txt", "smUserMOD4_Funct"},
    {"_MOD62_1_Main.txt", "smUserVAR1_Main"},   {"_MOD62_2_Main.txt", "smUserVAR2_Main"},
    {"_MOD62_1_Funct.txt", "smUserVAR1_Funct"}, {"_MOD62_2_Funct.txt", "smUserVAR2_Funct"},
    {"_MOD64_Main.txt", "smUserM64_Main"},      {"_MOD64_Funct.txt", "smM64_Funct"},
    {"_MOD65_Main.txt", "smUserM65_Main"},      {"_MOD65_Funct.txt", "smUserM65_Funct"},
    {"_OptM61.txt", "lb_OptionsM61"},           {"_OptM62.txt", "lb_OptionsM62"},
    {"_OptM64.txt", "lb_OptionsM64"},           {"_OptM68.txt", "lb_OptionsM68"},
    {"_MOD68_Main.txt", "smUserM68_Main"},      {"_MOD68_Funct.txt", "smUserM68_Funct"},
    {"_MOD70_Main.txt", "smUserMOD5_Main"},     {"_MOD70_Funct.txt", "smUserMOD5_Funct"},
    {"_MOD71_Main.txt", "smUserMOD6_Main"},     {"_MOD71_Funct.txt", "smUserMOD6_Funct"},
    {"_MOD72_Main.txt", "smUserMOD7_Main"},     {"_MOD72_Funct.txt", "smUserMOD7_Funct"},
    {"_MOD73_Main.txt", "smUserMOD8_Main"},     {"_MOD73_Funct.txt", "smUserMOD8_Funct"},
};

constexpr const char* kSelectedModsEnding = ".txt";
// Written as the count of [MEMO_SAVE_COUNT]. Loading asks only whether that count is above 0, so
// it need not match the number of rows in kCompanionFiles.
constexpr int kMemoCount = 18;
// A file that restores fewer text fields than this predates the window's
// current set of fields; its numbering cannot be trusted.
constexpr int kLeastTrustedFieldCount = 200;

// Kinds read and written as an index, as a text, or as lines.
bool hasIndex(Kind k)
{
    // ItemList is here and in hasLines too: it has a selected row as well as items.
    return k == Kind::ChoiceList || k == Kind::ColourChoice || k == Kind::PlainChoice || k == Kind::OptionGroup ||
           k == Kind::ItemList;
}
bool hasText(Kind k)
{
    return k == Kind::TextField || k == Kind::PlainField || k == Kind::NameField || k == Kind::Caption;
}
bool hasLines(Kind k)
{
    return k == Kind::CodeText || k == Kind::PlainText || k == Kind::ItemList || k == Kind::PlainList;
}

// A setting of a kind that carries the value, or null: settings the window does
// not have are skipped.
Setting* withIndex(Store& store, std::string_view name)
{
    Setting* s = store.find(name);
    return s && hasIndex(s->kind()) ? s : nullptr;
}
const Setting* withIndex(const Store& store, std::string_view name)
{
    // The cast only borrows the other overload's lookup; the result is const again, so a caller
    // with a const store cannot change the setting through it.
    return withIndex(const_cast<Store&>(store), name);
}
Setting* withText(Store& store, std::string_view name)
{
    Setting* s = store.find(name);
    return s && hasText(s->kind()) ? s : nullptr;
}
const Setting* withText(const Store& store, std::string_view name)
{
    return withText(const_cast<Store&>(store), name);
}
const Setting* withLines(const Store& store, std::string_view name)
{
    const Setting* s = store.find(name);
    return s && hasLines(s->kind()) ? s : nullptr;
}

std::string numberedKey(const char* prefix, int n) { return prefix + std::to_string(n); }

// Where the indexes come from, and where an index outside its choice is
// reported: such a choice keeps its design default.
struct IndexReading {
    // All three members are references, so an IndexReading must not outlive the ini file, the path
    // and the message list it was made from.
    const IniFile& ini;
    const std::filesystem::path& file;
    std::vector<std::string>& messages;
};

void readIndex(const IndexReading& from, Store& store, std::string_view section, const std::string& key,
               std::string_view name, int fallback)
{
    Setting* s = withIndex(store, name);
    if (!s)
        return;
    // The fallback stands in for a missing key and passes through the same check as a value from
    // the file.
    const int index = from.ini.readInt(section, key, fallback);
    // Checked before setIndex and against the items the choice holds at this moment. A value that
    // does not fit is reported and never set, which is how the setting keeps what it had.
    if (const std::string problem = indexProblem(s->def(), s->items().size(), index); !problem.empty()) {
        from.messages.push_back(from.file.string() + ": the key \"" + key + "\" of [" + std::string(section) +
                                "] holds " + std::to_string(index) + ", but " + controlPlace(s->def()) + " takes " +
                                problem + ". It keeps its first setting.");
        return;
    }
    store.setIndex(*s, index);
}

void readIndex(const IndexReading& from, Store& store, const IndexKey& k)
{
    readIndex(from, store, k.section, k.key, k.setting, k.fallback);
}

void readText(const IniFile& ini, Store& store, const TextKey& k)
{
    if (Setting* s = withText(store, k.setting))
        store.setText(*s, ini.readText(k.section, k.key, k.fallback));
}

void writeIndex(IniFile& ini, const Store& store, std::string_view section, const std::string& key,
                std::string_view name)
{
    if (const Setting* s = withIndex(store, name))
        ini.writeInt(section, key, s->index());
}

void writeIndex(IniFile& ini, const Store& store, const IndexKey& k)
{
    writeIndex(ini, store, k.section, k.key, k.setting);
}

// Runs one step of the start-up; a step that fails is reported, with what was
// done instead when the step says so, and the next runs.
template <class Step>
void runStep(std::vector<std::string>& messages, Step step, const std::string& instead = {})
{
    // Only UserError is caught; another kind of exception ends the load. What a step had set
    // before it failed stays set.
    try {
        step();
    } catch (const UserError& e) {
        messages.emplace_back(instead.empty() ? std::string(e.what()) : std::string(e.what()) + " " + instead);
    }
}

// What a companion file that could not be read leaves its setting with.
std::string keptInstead(const Setting& s)
{
    const std::string what = settingTitle(s.def());
    // The design's items decide the wording, because a failed read throws before setItems is
    // reached.
    return s.def().items.empty() ? what + " starts empty." : what + " keeps its default text.";
}

// The lock of a settings file lives beside the file its name leads to, so that
// every name of one file shares one lock.
std::filesystem::path lockFileOf(const SettingsLocation& where)
{
    // The ending is added to the whole name: "a.ini" gives "a.ini.lock".
    std::filesystem::path lock = linkTarget(where.settingsFile);
    lock += ".lock";
    return lock;
}

// Declared here because saveSettings calls it before its definition, which stands in the second
// unnamed namespace below; both blocks are the same namespace.
void saveLocked(const Project& project, const SettingsLocation& where, const ByteWriter& write);

} // namespace

std::vector<std::filesystem::path> settingsFilesOf(const SettingsLocation& where)
{
    // Lists places, not files that exist. The selected-mods file is named even while
    // kSaveSelectedMods is off, when a save does not write it.
    std::vector<std::filesystem::path> files{where.settingsFile, where.file(kSelectedModsEnding)};
    for (const CompanionFile& f : kCompanionFiles)
        files.push_back(where.file(f.ending));
    files.push_back(where.file(kChoicesEnding));
    return files;
}

bool selectedModsNotKept(const Store& store)
{
    // An empty selection has nothing to lose, so the answer is then false whatever the switch
    // says.
    return !store.isOn(kSaveSelectedMods) && !store.items("LB_Mods").empty();
}

bool heldBySettingsFile(const Setting& s)
{
    // Built once, at the first call, with names in lower case. It must cover what
    // settingsFileBytes and the companion files write: a setting missing here would be kept in the
    // choices file as well, and that copy, read last, would win.
    static const std::set<std::string> held = [] {
        std::set<std::string> names;
        auto add = [&names](const std::string& name) { names.insert(toLower(name)); };
        for (int n = 1; n <= 18; ++n)
            add(numberedKey("CurvyEdit", n));
        for (int n = 1; n <= 22; ++n)
            add(numberedKey("LMDListComboBox", n));
        add(kSaveSelectedMods);
        for (const IndexKey* k : {&kConsole, &kLogo, &kTitleChoice, &kKeyboard})
            add(k->setting);
        // Lists 19 to 22 were already added by the loop above; the set simply takes them once.
        for (const ButtonKey& b : kButtonKeys)
            add(numberedKey("LMDListComboBox", b.list));
        for (const TextKey* k : {&kTitle, &kSuffix, &kAlign, &kTimeOut, &kBlink, &kNextBlink, &kLayoutName})
            add(k->setting);
        for (const char* name : kColourKeys)
            add(name);
        for (const CompanionFile& f : kCompanionFiles)
            add(f.setting);
        return names;
    }();
    // Text fields go by kind, without a look at their names, because a save writes each of them to
    // [LMD_Edit].
    return s.kind() == Kind::TextField || held.count(toLower(s.name())) != 0;
}

std::vector<std::string> savedTextFieldNames(const Store& store)
{
    // The order is that of ofKind, which also numbers the keys: the first name here is the field
    // saved as "edt_1".
    std::vector<std::string> names;
    for (const Setting* s : store.ofKind(Kind::TextField))
        names.push_back(s->name());
    return names;
}

std::vector<std::string> loadSettings(Project& project, const SettingsLocation& where)
{
    Store& store = project.store();
    const ChangeStep step(store);
    std::vector<std::string> messages;
    const IniRead read = readSettingsFile(where.settingsFile);
    // A problem does not end the load. The steps below go on with what read.ini holds, and their
    // fallbacks fill in for the rest.
    if (!read.problem.empty())
        messages.push_back(readProblem(read, where.settingsFile, "The settings start from their defaults"));
    const IniFile& ini = read.ini;
    const IndexReading indexes{ini, where.settingsFile, messages};

    runStep(messages, [&] {
        // The fallback is the text the setting already has, so a missing key changes nothing; the
        // loop over the lists does the same with the index.
        for (int n = 1; n <= 18; ++n)
            if (Setting* s = store.numbered("CurvyEdit", n, Kind::NameField))
                store.setText(*s, ini.readText("ScriptBTN", numberedKey("define_", n), s->text()));
        for (int n = 1; n <= 22; ++n)
            if (Setting* s = store.numbered("LMDListComboBox", n, Kind::ChoiceList))
                readIndex(indexes, store, "ScriptController", numberedKey("btn_", n), s->name(), s->index());
    });

    // This one number chooses between two steps below. With 230 the text fields are read from
    // [LMD_Edit]; with 0, also the result of a missing key, the first-start values are read; with
    // 150 neither happens and the fields keep their values.
    const int count = ini.readInt("IS_THERE_A_SAVE", "save", 0);
    runStep(messages, [&] {
        // A count of exactly 200 is passed over too; 201 is the first that is read.
        if (count <= kLeastTrustedFieldCount)
            return;
        int i = 0;
        // Fields are matched by position alone: "edt_5" goes to the fifth text field of the store,
        // so a field put in the middle of the design would shift the values of all later ones.
        // With a count of 210, the fields after the 210th keep their values.
        for (Setting* s : store.ofKind(Kind::TextField)) {
            if (++i > count)
                break;
            store.setText(*s, ini.readText("LMD_Edit", numberedKey("edt_", i), " "));
        }
    });

    runStep(messages, [&] {
        // Must come before the selected mods are read, since that step runs only when this switch
        // is on.
        if (Setting* s = store.find(kSaveSelectedMods, Kind::Switch))
            store.setOn(*s, ini.readBool("BTN_SAVE_MODS", "val_1", false));
        for (const IndexKey* k : {&kConsole, &kKeyboard, &kLogo, &kTitleChoice})
            readIndex(indexes, store, *k);
        // Lists 19 to 22 also have the keys "btn_19" to "btn_22" in [ScriptController]. This step
        // runs later, so a fitting value from [Buttons], or its fallback, has the last word.
        for (const ButtonKey& b : kButtonKeys)
            readIndex(indexes, store, "Buttons", numberedKey("button_", b.key), numberedKey("LMDListComboBox", b.list),
                      b.fallback);
    });

    runStep(messages, [&] {
        // Runs after the numbered fields, so where a setting is a text field as well, the value
        // from its own section replaces the one from [LMD_Edit].
        for (const TextKey* k : {&kTitle, &kAlign, &kTimeOut, &kBlink, &kNextBlink, &kSuffix, &kLayoutName})
            readText(ini, store, *k);
    });

    runStep(messages, [&] {
        if (count != 0)
            return;
        for (const FirstStartValue& v : kFirstStartValues)
            if (Setting* s = store.find(v.field, Kind::TextField))
                store.setText(*s, ini.readText("EditValues", numberedKey("val_", v.key), v.fallback));
    });

    runStep(messages, [&] {
        int n = 0;
        // The place in kColourKeys is the key number, so a new colour may only be added at the
        // end. Without a key, the first two fall back to -1 and the others to 0.
        for (const char* name : kColourKeys) {
            ++n;
            readIndex(indexes, store, "LED_Color", numberedKey("color_", n), name, n <= 2 ? -1 : 0);
        }
    });

    const int memoCount = ini.readInt("MEMO_SAVE_COUNT", "count", 0);

    if (store.isOn(kSaveSelectedMods))
        runStep(
            messages,
            [&] {
                // readModSet does not look at what kind of file it opens, so the place is checked
                // first; reading from a pipe could hold up the start.
                refuseNonRegular(where.file(kSelectedModsEnding));
                project.mods().load(readModSet(where.file(kSelectedModsEnding)));
                // Mods that exclude each other are only reported; the selection just loaded stays.
                if (std::string notice = excludedPairsNotice(project.mods().codes()); !notice.empty())
                    messages.push_back(std::move(notice));
            },
            "No MOD is selected.");

    // Runs even when the file named no console. It has to follow the reading of the console's
    // index and precede the choices file, whose indexes are checked against items that the console
    // fills.
    runStep(messages, [&] {
        if (const Setting* console = withIndex(store, kConsole.setting))
            changeConsole(store, console->index());
    });

    // The menu is worked with these buttons whatever the file says.
    runStep(messages, [&] { fixMenuButtons(store); });

    runStep(messages, [&] { applyLogoChoice(store); });
    // This step hands its error back as text instead of throwing, so runStep would not see it and
    // it is added by hand.
    runStep(messages, [&] {
        if (std::string error = applyTitleAtStartUp(store); !error.empty())
            messages.push_back(std::move(error));
    });
    project.mods().selectRow(-1);

    // A settings file that does not count the companion files (written by
    // hand, or cut short) still has them read where they exist: the next save
    // writes every one of them, and must not write them empty.
    for (const CompanionFile& f : kCompanionFiles) {
        Setting* s = store.find(f.setting);
        const std::filesystem::path file = where.file(f.ending);
        std::error_code ec;
        // With a count above 0 the file is tried without a look whether it is there. Otherwise
        // exists() decides, and thanks to the error code a failed look counts as no file instead
        // of raising an error.
        const bool wanted = memoCount > 0 || std::filesystem::exists(file, ec);
        if (s && hasLines(s->kind()) && wanted)
            runStep(
                messages,
                [&] {
                    // A non-empty `mixed` is a remark, not a failure: the lines are set all the
                    // same and the remark is passed on afterwards.
                    CompanionRead read = readCompanion(file);
                    store.setItems(*s, std::move(read.lines));
                    if (!read.mixed.empty())
                        messages.push_back(read.mixed + asideNote(file));
                },
                keptInstead(*s) + asideNote(file));
    }

    // The other choices of the player, last: they are the values the window
    // had when it closed, whatever the steps above made of the settings.
    const std::filesystem::path choicesFile = where.file(kChoicesEnding);
    const IniRead choices = readChoicesFile(choicesFile);
    if (!choices.problem.empty())
        messages.push_back(readProblem(choices, choicesFile, "The settings it keeps start from their defaults"));
    // Applied after a reading problem too: keys that choices.ini lacks leave their settings alone.
    for (std::string& m : applyChoices(store, choices.ini, choicesFile))
        messages.push_back(std::move(m));
    return messages;
}

// How long a save waits for another program's save of the same file.
const std::chrono::milliseconds SettingsLock::kPatience{10000};

SettingsLock::SettingsLock(const SettingsLocation& where, std::chrono::milliseconds patience)
    : settingsFile_(where.settingsFile)
{
    // Not even a lock file beside a device or a pipe: no settings are saved there.
    refuseNonRegularPlace(where.settingsFile);
    const std::filesystem::path file = lockFileOf(where);
    std::error_code ec;
    // Waits up to `patience` for the lock and reports through `ec`, so that the two failures below
    // can be told apart.
    lock_.emplace(file, patience, ec);
    // A lock held for too long has an exception type of its own, so a caller can tell it from a
    // lock that cannot be made at all.
    if (ec == std::errc::timed_out)
        throw SettingsBusy("The settings file \"" + printable(where.settingsFile.string()) +
                        "\" is being saved by another Brackwell program; try again when it is done.");
    if (ec)
        throw UserError("Cannot lock the settings file \"" + printable(where.settingsFile.string()) + "\" with \"" +
                        printable(file.string()) + "\": " + ec.message() + "." +
                        (ec == std::errc::permission_denied
                             ? " Another user may have left it there: when no Brackwell program is running, remove it."
                             : ""));
}

SettingsLock::~SettingsLock() = default;

void saveSettings(const Project& project, const SettingsLocation& where, const ByteWriter& write)
{
    // Needs a name: an unnamed lock would be released at the end of this line, before anything is
    // written.
    const SettingsLock lock(where);
    saveLocked(project, where, write);
}

void saveSettings(const Project& project, const SettingsLocation& where, const SettingsLock& lock,
                  const ByteWriter& write)
{
    // Guards against a mistake in the calling code, hence logic_error and not UserError. This
    // overload takes no lock itself and relies on the one passed in.
    if (lock.settingsFile() != where.settingsFile)
        throw std::logic_error("the lock held is not the lock of the settings file saved");
    saveLocked(project, where, write);
}

namespace {

// The settings file as the next start reads it: keys that this version does
// not write stay as they are. `holders` gets the settings whose texts it holds.
std::string settingsFileBytes(const Store& store, IniFile& ini, std::vector<const Setting*>& holders)
{
    // Each text written is also noted in `holders`, so that a refused save can name the settings
    // to blame. Switches and indexes are not noted: they are short and hold no characters of the
    // user's.
    auto setText = [&](std::string_view section, const std::string& key, const Setting& s) {
        ini.set(section, key, s.text());
        holders.push_back(&s);
    };
    // Sections, key numbers and order of fields must match what loadSettings reads; nothing else
    // ties the two together.
    for (int n = 1; n <= 18; ++n)
        if (const Setting* s = store.numbered("CurvyEdit", n, Kind::NameField))
            setText("ScriptBTN", numberedKey("define_", n), *s);
    for (int n = 1; n <= 22; ++n)
        if (const Setting* s = store.numbered("LMDListComboBox", n, Kind::ChoiceList))
            ini.writeInt("ScriptController", numberedKey("btn_", n), s->index());

    int count = 0;
    for (const Setting* s : store.ofKind(Kind::TextField))
        setText("LMD_Edit", numberedKey("edt_", ++count), *s);
    // Tells the next load how many "edt_" keys to take. With 200 fields or fewer, that load would
    // pass over all of them.
    ini.writeInt("IS_THERE_A_SAVE", "save", count);

    if (const Setting* s = store.find(kSaveSelectedMods, Kind::Switch))
        ini.writeBool("BTN_SAVE_MODS", "val_1", s->on());
    for (const IndexKey* k : {&kConsole, &kLogo, &kTitleChoice})
        writeIndex(ini, store, *k);
    // Writes lists 19 to 22 a second time, from the same index as their "btn_" keys, so the two
    // sections agree after a save.
    for (const ButtonKey& b : kButtonKeys)
        writeIndex(ini, store, "Buttons", numberedKey("button_", b.key), numberedKey("LMDListComboBox", b.list));
    auto writeTextKey = [&](const TextKey& k) {
        if (const Setting* s = withText(store, k.setting))
            setText(k.section, k.key, *s);
    };
    writeTextKey(kTitle);
    writeIndex(ini, store, kKeyboard);
    for (const TextKey* k : {&kSuffix, &kAlign, &kTimeOut, &kBlink, &kNextBlink, &kLayoutName})
        writeTextKey(*k);
    int n = 0;
    for (const char* name : kColourKeys)
        writeIndex(ini, store, "LED_Color", numberedKey("color_", ++n), name);
    // Being above 0, it makes the next load try every companion file, even one that is not there.
    ini.writeInt("MEMO_SAVE_COUNT", "count", kMemoCount);
    return ini.windowsBytes();
}

// Every file a save writes, in the order it writes them.
std::vector<PlannedFile> plannedFiles(const Project& project, const SettingsLocation& where)
{
    const Store& store = project.store();
    std::vector<PlannedFile> plan;
    // The old file is read first because the new bytes are built on top of it. If it had a
    // problem, the fourth member of the plan entry has it kept aside before it is replaced.
    IniRead old = readSettingsFile(where.settingsFile);
    PlannedFile settings{where.settingsFile, {}, {}, !old.problem.empty()};
    settings.bytes = settingsFileBytes(store, old.ini, settings.holders);
    plan.push_back(std::move(settings));

    // `read` is the reader to try on the file now on disk; a file it cannot read is marked to be
    // kept aside first.
    auto companion = [&](const std::filesystem::path& file, const Setting* holder,
                         const std::vector<std::string>& lines, const std::function<void(const std::filesystem::path&)>& read) {
        plan.push_back({file, linesText(lines), {}, !readable(file, read)});
        // The mods' file is planned even if the store has no LB_Mods; then a refusal just has no
        // setting to name.
        if (holder)
            plan.back().holders.push_back(holder);
    };
    // With the switch off, the file is not in the plan at all, and one left from an earlier save
    // stays untouched.
    if (store.isOn(kSaveSelectedMods))
        companion(where.file(kSelectedModsEnding), store.find("LB_Mods"), project.mods().entries(),
                  [](const std::filesystem::path& file) { readModSet(file); });
    for (const CompanionFile& f : kCompanionFiles)
        if (const Setting* s = withLines(store, f.setting))
            companion(where.file(f.ending), s, s->lines(), readCompanionWhole);

    const std::filesystem::path choicesFile = where.file(kChoicesEnding);
    PlannedFile choices{choicesFile, choicesOf(store).text(), {}, !readChoicesFile(choicesFile).problem.empty()};
    // Takes every setting the file may keep, including those at their defaults, for which
    // choicesOf writes no key.
    for (const auto& s : store.all())
        if (keptInChoices(store, *s))
            choices.holders.push_back(s.get());
    plan.push_back(std::move(choices));
    return plan;
}

void saveLocked(const Project& project, const SettingsLocation& where, const ByteWriter& write)
{
    // The whole plan is built and checked before the first write, so a refusal leaves each of
    // these files as it was. The plan points to settings of the project, which must not go away
    // meanwhile.
    const std::vector<PlannedFile> plan = plannedFiles(project, where);
    refuseUnreadableSave(plan);

    // All files are attempted; a file that could not be read is kept aside
    // before it is replaced.
    std::vector<std::string> failures;
    for (const PlannedFile& f : plan) {
        try {
            // Stands in the same try as the write: if the unreadable file cannot be kept aside,
            // the write is skipped and that file is not replaced.
            if (f.keepAsideFirst)
                keepAside(f.path);
            writeFileAtomically(f.path, f.bytes, write);
        } catch (const UserError& e) {
            failures.emplace_back(e.what());
        }
    }
    // Files that were written stay written; the error lists each failure on a line of its own.
    if (!failures.empty()) {
        std::string text = "The settings could not be saved completely:";
        for (const std::string& f : failures)
            text += "\n" + f;
        throw UserError(text);
    }
}

} // namespace

} // namespace brackwell
