// The web page's way into the core. Each call reads what the page sends,
// calls the core and hands back text or JSON; the page draws from it. Files
// pass through the module's in-memory file system: the page writes what the
// user opened there and reads back what the core saved.

#include "PagePreview.h"
#include "base/Printable.h"
#include "base/Text.h"
#include "description/Description.h"
#include "description/Logos.h"
#include "files/Encoding.h"
#include "files/IniFile.h"
#include "files/JsonWriter.h"
#include "files/TextFile.h"
#include "formats/KeptSettings.h"
#include "formats/SavedFiles.h"
#include "formats/SettingsFile.h"
#include "generator/Generation.h"
#include "generator/Generator.h"
#include "generator/SlotLayout.h"
#include "front/Actions.h"
#include "json/DescriptionJson.h"
#include "json/ProblemsJson.h"
#include "share/SetupChange.h"
#include "share/SetupFrame.h"
#include "share/SetupText.h"
#include "store/Project.h"
#include "store/FixedMenuButtons.h"
#include "store/SettingSearch.h"
#include "store/TitleLogo.h"
#include "sim/Compiler.h"
#include "store/ExistingScript.h"
#include "store/ModNameList.h"
#include "store/WeaponSlots.h"
#include "usermods/UserMods.h"

#include <emscripten/bind.h>
#include <emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <unordered_set>

EM_JS(emscripten::EM_VAL, decodeUtf8, (const char* data, size_t size), {
    return Emval.toHandle(new TextDecoder().decode(HEAPU8.subarray(data, data + size)));
});

namespace brackwell::web {

namespace {

using emscripten::val;

// A core error becomes a JavaScript Error carrying the user's sentence;
// `information` marks the refusal that is no fault (nothing to generate), and
// `setting` names the setting that a refused generation points to.
[[noreturn]] void throwToPage(const std::string& message, bool information, const std::string& setting)
{
    val error = val::global("Error").new_(val(message));
    error.set("information", val(information));
    error.set("setting", val(setting));
    error.throw_();
}

template <class Call>
auto guarded(Call call) -> decltype(call())
{
    std::string message;
    std::string setting;
    bool information = false;
    try {
        return call();
    } catch (const NothingToGenerate& e) {
        message = e.what();
        information = true;
    } catch (const SettingRefused& e) {
        message = e.what();
        setting = e.setting();
    } catch (const std::exception& e) {
        message = e.what();
    }
    throwToPage(message, information, setting);
}

// A long text as a JavaScript string, decoded from its UTF-8 bytes at once
// (the default conversion looks at every byte in JavaScript).
val pageText(const std::string& text) { return val::take_ownership(decodeUtf8(text.data(), text.size())); }

// Bytes as a Uint8Array of their own.
val pageBytes(const std::string& bytes)
{
    return val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

std::string textsJson(const std::vector<std::string>& texts)
{
    JsonWriter json;
    json.value(texts);
    return json.text();
}

// A settings file that is not there: reading it is a first start.
const char* const kNoSettingsFile = "/nowhere/brackwell.ini";

// Sets a setting to a value the page kept ({on, text, index, items}), as a
// program writes it: no click behaviour runs.
void setValue(Store& store, Setting& s, const val& value)
{
    if (value["items"].isArray()) {
        std::vector<std::string> items = emscripten::vecFromJSArray<std::string>(value["items"]);
        if (items != s.items())
            store.setItems(s, std::move(items));
    }
    if (value["on"].isTrue() || value["on"].isFalse())
        store.setOn(s, value["on"].isTrue());
    if (value["text"].isString())
        store.setText(s, value["text"].as<std::string>());
    if (value["index"].isNumber())
        store.setIndex(s, value["index"].as<int>());
}

void copyValue(Store& store, Setting& s, const Setting& from)
{
    if (from.items() != s.items())
        store.setItems(s, from.items());
    store.setOn(s, from.on());
    store.setText(s, from.text());
    store.setIndex(s, from.index());
}

// The sections that a settings file is written with.
const std::vector<std::string>& settingsSections()
{
    static const std::vector<std::string> sections = [] {
        const std::filesystem::path file = "/tmp/sections.ini";  // the module's file system has /tmp
        Project fresh;
        brackwell::saveSettings(fresh, settingsAt(file));
        return IniFile::parse(decodeText(readBytes(file))).sectionNames();
    }();
    return sections;
}

} // namespace

// The page's project: the core's project, the settings changed since the page
// last asked, and the messages the model raised meanwhile.
class PageProject {
public:
    PageProject() { restart(); }
    ~PageProject() { project_->store().unlisten(listener_); }

    // A project with every setting at its design default, as a new window has.
    void restart()
    {
        if (project_)
            project_->store().unlisten(listener_);
        project_ = std::make_unique<Project>(ProjectEvents{
            [this](const std::string& caption) { event("caption", caption); },
            [this](const std::string& warning) { event("warning", warning); }});
        listener_ = project_->store().listen([this](Setting& s, Change) {
            if (changedSet_.insert(&s).second)
                changed_.push_back(&s);
        });
        // a restart within the page's step goes on in that step
        for (int n = 0; n < openSteps_; ++n)
            project_->store().beginStep();
        changedSet_.clear();
        changed_.clear();
        for (const auto& s : project_->store().all())
            changed_.push_back(s.get());
        changedSet_.insert(changed_.begin(), changed_.end());
    }

    // The values of the settings changed since the last call ({} when none);
    // after `restart`, of all settings.
    val takeChanges()
    {
        const std::string json = valuesJson(changed_);
        changed_.clear();
        changedSet_.clear();
        return pageText(json);
    }

    // [{kind: "caption" or "warning", text}] raised since the last call.
    std::string takeEvents()
    {
        JsonWriter json;
        json.beginArray();
        for (const auto& [kind, text] : events_)
            json.beginObject().key("kind").value(kind).key("text").value(text).endObject();
        json.endArray();
        events_.clear();
        return json.text();
    }

    void click(const std::string& name) { guarded([&] { project_->store().click(name); }); }
    void setText(const std::string& name, const std::string& text)
    {
        guarded([&] { project_->store().setText(name, text); });
    }
    // The user chose an item, option or row: choices that others follow act.
    void choose(const std::string& name, int index)
    {
        guarded([&] {
            project_->store().setIndex(name, index);
            project_->indexChosen(name);
            if (const std::string notice = fixedAtStartNotice(project_->store(), name); !notice.empty())
                event("warning", notice);
        });
    }
    void setLines(const std::string& name, const std::string& text)
    {
        guarded([&] { project_->store().setItems(name, split(text, '\n')); });
    }
    void captionClicked(const std::string& name) { guarded([&] { project_->captionClicked(name); }); }

    void selectMod(int row) { project_->mods().selectRow(row); }

    // {script, message}; `localSeconds` is the user's clock.
    val generate(double localSeconds)
    {
        return guarded([&] {
            const Generation g = generateForUser(project_->store(), timeAt(static_cast<long long>(localSeconds)));
            val out = val::object();
            out.set("script", pageText(g.script));
            out.set("message", val(g.message));
            out.set("layout", val(g.layoutMark));
            // A script the check refuses is the user's to copy only on purpose.
            val findings = val::array();
            for (size_t i = 0; i < g.findings.size(); ++i) {
                const Finding& f = g.findings[i];
                val one = val::object();
                one.set("text", pageText(f.text()));
                one.set("setting", val(f.setting));
                one.set("line", val(f.line));
                findings.set(static_cast<int>(i), one);
            }
            out.set("findings", findings);
            out.set("report", pageText(findingsReport(g.findings)));
            return out;
        });
    }
    // Whether the page tells that the selected mods are not kept.
    bool selectedModsNotKept() { return brackwell::selectedModsNotKept(project_->store()); }
    // The script was copied: its slot layout is the one the next
    // generation's confirmation compares with.
    void keepSlotLayout(int mark) { guarded([&] { brackwell::keepSlotLayout(project_->store(), mark); }); }
    // The script text alone, for timing the generator.
    val script(double localSeconds)
    {
        return guarded([&] {
            return pageText(joinLines(generateScript(project_->store(), timeAt(static_cast<long long>(localSeconds)))));
        });
    }

    // The messages of files that could not be read, as a JSON list. As at
    // a start, what is read is no change to undo.
    std::string loadSettings(const std::string& settingsFile)
    {
        return guarded([&] {
            const std::string problems = textsJson(brackwell::loadSettings(*project_, settingsAt(settingsFile)));
            project_->store().forgetSteps();
            return problems;
        });
    }
    // The settings file the player opened, read as at a start on settings
    // from their design defaults: one step to undo. The reading's messages
    // as a JSON list.
    std::string openSettings(const std::string& settingsFile)
    {
        return guarded([&] {
            const ChangeStep step(project_->store());
            project_->store().resetToDefaults();
            return textsJson(brackwell::loadSettings(*project_, settingsAt(settingsFile)));
        });
    }

    // Undo and redo of the store's journal; the texts name what they would
    // do, empty when nothing.
    bool undo() { return guarded([&] { return project_->store().undo(); }); }
    bool redo() { return guarded([&] { return project_->store().redo(); }); }
    std::string undoText() const { return project_->store().undoText(); }
    std::string redoText() const { return project_->store().redoText(); }
    // The page's calls between these are one step, named `what` (the
    // caption of the button that started them), or by what they changed.
    void beginStep(const std::string& what)
    {
        ++openSteps_;
        project_->store().beginStep(what);
    }
    void endStep()
    {
        if (openSteps_ == 0)
            return;
        --openSteps_;
        project_->store().endStep();
    }
    // A field's typing is one step until `editDone` (the field lost the focus).
    void editing(const std::string& name)
    {
        if (const Setting* s = project_->store().find(name))
            project_->store().editing(*s);
    }
    void editDone() { project_->store().editDone(); }
    void saveSettings(const std::string& settingsFile)
    {
        guarded([&] { brackwell::saveSettings(*project_, settingsAt(settingsFile)); });
    }

    // Starts as the desktop program starts on the settings files made from
    // the values the page keeps ([[name, value]]): a first start takes them and
    // is saved as the settings at `settingsFile` (whose keys of other
    // versions stay), and the project reads those files as at start. So
    // exactly what the settings files keep comes back. Returns the reading's
    // messages as a JSON list.
    std::string startFrom(const val& stored, const std::string& settingsFile)
    {
        return guarded([&] {
            Project scratch;
            brackwell::loadSettings(scratch, settingsAt(kNoSettingsFile));
            const int count = stored["length"].as<int>();
            for (int i = 0; i < count; ++i) {
                const val entry = stored[i];
                if (Setting* s = scratch.store().find(entry[0].as<std::string>()))
                    setValue(scratch.store(), *s, entry[1]);
            }
            brackwell::saveSettings(scratch, settingsAt(settingsFile));
            restart();
            const std::string problems = textsJson(brackwell::loadSettings(*project_, settingsAt(settingsFile)));
            project_->store().forgetSteps();
            return problems;
        });
    }

    // The values of the settings that differ from a first start's, as
    // takeChanges gives them: what the page keeps of this project.
    val keptValues()
    {
        std::vector<const Setting*> differing;
        for (const auto& s : project_->store().all())
            if (!sameValue(*s, firstStart().store().at(s->name())))
                differing.push_back(s.get());
        return pageText(valuesJson(differing));
    }

    // A value that another tab of the page kept; null for a setting that it
    // keeps no more (as at a first start).
    void takeValue(const std::string& name, const val& value)
    {
        Setting* s = project_->store().find(name);
        if (!s)
            return;
        // another tab's change, undone there if at all
        const Store::Unrecorded theirs(project_->store());
        if (value.isNull())
            copyValue(project_->store(), *s, firstStart().store().at(name));
        else
            setValue(project_->store(), *s, value);
    }

    // Runs an action of the action table, as a button of the description's
    // parts names it: {notice, modify}, `modify` "disabled", "enabled" or
    // "unchanged" saying what "Modify Current" does next.
    val act(const std::string& key, const std::string& argument, const std::string& file, const std::string& text)
    {
        return guarded([&] {
            const ActionResult result = runAction(*project_, key, {argument, file, text});
            val out = val::object();
            out.set("notice", val(result.notice));
            switch (result.modify) {
            case ModifyButton::Disabled: out.set("modify", val("disabled")); break;
            case ModifyButton::Enabled: out.set("modify", val("enabled")); break;
            case ModifyButton::Unchanged: out.set("modify", val("unchanged")); break;
            }
            return out;
        });
    }

    // Generates the current settings' script and runs it in the preview; a
    // refusal shows on the preview's status line.
    void runInPreview(PagePreview& preview) const { preview.runSettings(project_->store()); }

    // The picture held in a setting's lines as {width, height, lit}, lit a
    // text of '0' and '1' row by row; null when the lines are no picture.
    std::string picture(const std::string& setting)
    {
        try {
            const Picture p = decodePicture(project_->store().lines(setting));
            std::string lit;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    lit += p.lit(x, y) ? '1' : '0';
            JsonWriter json;
            json.beginObject().key("width").value(p.width).key("height").value(p.height).key("lit").value(lit).endObject();
            return json.text();
        } catch (const UserError&) {
            return "null";
        }
    }

    // The setup code. The page compresses and uncompresses with the
    // browser; the core writes the setup's text (as bytes), packs and checks
    // the code. `text` is the code's text uncompressed, or null when it did
    // not uncompress.
    val setupText() { return pageBytes(brackwell::setupText(*project_)); }
    std::string describeSetup(const std::string& code, const val& text)
    {
        return guarded([&] { return describeSetupChange(readSetup(code, text)); });
    }
    // Applies the setup as one step and tells what it changed.
    std::string applySetup(const std::string& code, const val& text)
    {
        return guarded([&] {
            const SetupChange change = readSetup(code, text);
            applySetupChange(*project_, change);
            return describeSetupChange(change);
        });
    }

private:
    SetupChange readSetup(const std::string& code, const val& text) const
    {
        const PackedSetup packed = unpackSetupCode(code);
        if (text.isNull() || text.isUndefined())
            return setupChangeOf(*project_, packed, nullptr);
        const std::string uncompressed = text.as<std::string>();
        return setupChangeOf(*project_, packed, &uncompressed);
    }

    void event(const char* kind, const std::string& text) { events_.emplace_back(kind, text); }

    // The project as a first start leaves it, without a settings file.
    const Project& firstStart()
    {
        if (!firstStart_) {
            firstStart_ = std::make_unique<Project>();
            brackwell::loadSettings(*firstStart_, settingsAt(kNoSettingsFile));
        }
        return *firstStart_;
    }

    std::unique_ptr<Project> firstStart_;

    std::unique_ptr<Project> project_;
    int listener_ = 0;
    int openSteps_ = 0;
    std::vector<const Setting*> changed_;
    std::unordered_set<const Setting*> changedSet_;
    std::vector<std::pair<std::string, std::string>> events_;
};

val description() { return pageText(descriptionJson()); }

std::string check(const std::string& script) { return problemsJson(checkScript(script)); }

// Why a file opened as settings is none: empty when it holds one of the
// sections of a settings file at least, otherwise the message for the user.
std::string settingsFileProblem(const std::string& file)
{
    IniFile candidate;
    try {
        candidate = IniFile::parse(decodeText(readBytes(file)));
    } catch (const UserError& e) {
        return e.what();
    }
    for (const std::string& section : settingsSections())
        if (candidate.hasSection(section))
            return {};
    return "\"" + printable(file) + "\" is not a Brackwell settings file: it has none of the sections of one.";
}

// A setup code of the setup's text (bytes) and its compressed bytes.
std::string packSetup(const std::string& text, const std::string& compressed) { return packSetupCode(text, compressed); }

// The compressed bytes that a pasted code carries; throws the player's
// sentence when the text is no setup code.
val setupCodeData(const std::string& code)
{
    return guarded([&] { return pageBytes(unpackSetupCode(code).compressed); });
}

// The settings a search finds, best first, as the window's search lists them.
std::string findSettings(const std::string& query)
{
    static const SettingSearch search(settingsDescription());
    JsonWriter json;
    json.beginArray();
    for (const SettingMatch& m : search.find(query))
        json.beginObject()
            .key("name").value(m.name)
            .key("caption").value(m.caption)
            .key("place").value(m.place)
            .key("mod").value(m.mod)
            .endObject();
    json.endArray();
    return json.text();
}

} // namespace brackwell::web

EMSCRIPTEN_BINDINGS(brackwell)
{
    using namespace brackwell::web;
    emscripten::function("description", &description);
    emscripten::function("check", &check);
    emscripten::function("settingsFileProblem", &settingsFileProblem);
    emscripten::function("findSettings", &findSettings);
    emscripten::function("packSetupCode", &packSetup);
    emscripten::function("setupCodeData", &setupCodeData);
    emscripten::constant("longestSetupText", static_cast<double>(brackwell::kLongestSetupText));
    emscripten::class_<PageProject>("Project")
        .constructor<>()
        .function("restart", &PageProject::restart)
        .function("takeChanges", &PageProject::takeChanges)
        .function("takeEvents", &PageProject::takeEvents)
        .function("click", &PageProject::click)
        .function("setText", &PageProject::setText)
        .function("choose", &PageProject::choose)
        .function("setLines", &PageProject::setLines)
        .function("captionClicked", &PageProject::captionClicked)
        .function("selectMod", &PageProject::selectMod)
        .function("generate", &PageProject::generate)
        .function("script", &PageProject::script)
        .function("loadSettings", &PageProject::loadSettings)
        .function("saveSettings", &PageProject::saveSettings)
        .function("openSettings", &PageProject::openSettings)
        .function("undo", &PageProject::undo)
        .function("redo", &PageProject::redo)
        .function("undoText", &PageProject::undoText)
        .function("redoText", &PageProject::redoText)
        .function("beginStep", &PageProject::beginStep)
        .function("endStep", &PageProject::endStep)
        .function("editing", &PageProject::editing)
        .function("editDone", &PageProject::editDone)
        .function("startFrom", &PageProject::startFrom)
        .function("keptValues", &PageProject::keptValues)
        .function("takeValue", &PageProject::takeValue)
        .function("act", &PageProject::act)
        .function("keepSlotLayout", &PageProject::keepSlotLayout)
        .function("selectedModsNotKept", &PageProject::selectedModsNotKept)
        .function("runInPreview", &PageProject::runInPreview)
        .function("picture", &PageProject::picture)
        .function("setupText", &PageProject::setupText)
        .function("describeSetup", &PageProject::describeSetup)
        .function("applySetup", &PageProject::applySetup);
}
