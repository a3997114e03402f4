/*
 * Turns the program's tables into JSON text for fronts that cannot read them in C++.
 * descriptionJson opens one object and fills it from the settings, colours, file kinds, editor
 * words, front parts and actions, while valuesJson writes just the current state of chosen
 * settings. The helpers all write to the JsonWriter they are handed, so their order of calls is
 * the order of the text. Some write a complete value and others only add keys to an object that
 * must already be open.
 */
#include "json/DescriptionJson.h"

#include "check/Builtins.h"
#include "check/Lexer.h"
#include "description/Colours.h"
#include "description/ControlLayout.h"
#include "description/Description.h"
#include "description/FieldForm.h"
#include "description/Instructions.h"
#include "files/JsonWriter.h"
#include "formats/SavedFiles.h"
#include "generator/Generator.h"
#include "store/ExistingScript.h"
#include "store/ModNames.h"
#include "store/Store.h"
#include "store/WeaponSlots.h"
#include "front/Actions.h"
#include "front/FrontParts.h"
#include "store/SettingSearch.h"
#include "usermods/UserMods.h"

namespace brackwell {

namespace {

// Takes any range whose elements convert to std::string_view. It writes only the array, so the
// caller must have written the key just before.
template <class Texts>
void writeTexts(JsonWriter& json, const Texts& texts)
{
    json.beginArray();
    for (const auto& t : texts)
        json.value(std::string_view(t));
    json.endArray();
}

// Writes the design values of one setting as a complete array element. The key names are what the
// fronts read, so renaming one here breaks them.
void writeSetting(JsonWriter& json, const SettingDef& d)
{
    json.beginObject();
    json.key("name").value(d.name);
    json.key("kind").value(kindName(d.kind));
    json.key("text").value(d.text);
    json.key("items").value(d.items);
    json.key("index").value(d.index);
    json.key("on").value(d.on);
    json.key("group").value(d.group);
    json.key("tab").value(d.place.tab);
    json.key("page").value(d.place.page);
    json.key("panel").value(d.place.panel);
    json.key("subpage").value(d.place.subpage);
    json.key("caption").value(d.caption);
    json.key("hint").value(d.hint);
    json.key("hidden").value(d.hidden);
    // This and the rows below are worked out from the kind and the items rather than stored, so
    // that a front need not repeat the layout rules.
    json.key("wide").value(takesFullWidth(d.kind, d.items));
    json.key("rows").value(optionRows(d.items));
    json.endObject();
}

// Writes its own key as well as the object, so it must be called while an object is open.
void writeFileKind(JsonWriter& json, const char* name, const FileDialogKind& kind)
{
    json.key(name).beginObject();
    json.key("description").value(kind.description);
    json.key("pattern").value(kind.pattern);
    json.key("extension").value(kind.defaultExtension);
    json.endObject();
}

// Adds two keys to the object that is open and neither opens nor closes one. That is why buttons
// and menu items carry the action directly, while "chosen" gets an object of its own around the
// call.
void writeCall(JsonWriter& json, const ActionCall& call)
{
    json.key("action").value(call.key);
    json.key("argument").value(call.argument);
}

const char* fileUseName(FileUse use)
{
    switch (use) {
    case FileUse::Open: return "open";
    case FileUse::Save: return "save";
    case FileUse::None: break;
    }
    // FileUse::None leaves the switch and ends here: an empty text tells the front that the button
    // needs no file dialog.
    return "";
}

void writeButton(JsonWriter& json, const ButtonDef& b)
{
    json.beginObject();
    json.key("caption").value(b.caption);
    json.key("hint").value(b.hint);
    json.key("objectName").value(b.objectName);
    writeCall(json, b.action);
    json.key("file").value(fileUseName(b.file));
    json.key("fileKind").value(b.fileKind);
    json.key("fileName").value(b.fileName);
    json.key("followsOptions").value(b.followsOptions);
    json.endObject();
}

void writePart(JsonWriter& json, const FrontPart& part)
{
    json.beginObject();
    json.key("key").value(part.key);
    json.key("tab").value(part.tab);
    json.key("page").value(part.page);
    json.key("panel").value(part.panel);
    json.key("setting").value(part.setting);
    json.key("afterSetting").value(part.afterSetting);
    json.key("holder").value(part.holder);
    json.key("headings").value(part.headings);
    // An array of arrays: each inner one is a row of buttons, so the front can keep the line
    // breaks.
    json.key("rows").beginArray();
    for (const ButtonRow& row : part.rows) {
        json.beginArray();
        for (const ButtonDef& b : row)
            writeButton(json, b);
        json.endArray();
    }
    json.endArray();
    json.key("menu").beginArray();
    for (const MenuItemDef& item : part.menu) {
        // The object opened here stays open across writeCall and is closed at the end of the chain
        // that writes "separatorBefore".
        json.beginObject().key("caption").value(item.caption);
        writeCall(json, item.action);
        json.key("holds").value(item.holds);
        json.key("separatorBefore").value(item.separatorBefore).endObject();
    }
    json.endArray();
    json.key("chosen").beginObject();
    writeCall(json, part.chosen);
    json.endObject();
    json.key("shownBy").value(part.shownBy);
    json.key("shownWith").value(part.shownWith);
    json.key("hiddenAtStart").value(part.hiddenAtStart);
    json.key("toggledPanel").value(part.toggledPanel);
    // The keys come from the part's own data, so two texts of one part with the same key would put
    // that key twice into the object.
    json.key("texts").beginObject();
    for (const PartText& t : part.texts)
        json.key(t.key).value(t.text);
    json.endObject();
    json.endObject();
}

void writeFrontParts(JsonWriter& json)
{
    json.key("parts").beginArray();
    for (const FrontPart& part : frontParts())
        writePart(json, part);
    json.endArray();
    json.key("actions").beginArray();
    // An action without a run function has nothing to call here, so "front" is true and the front
    // must carry out that step itself.
    for (const Action& action : actionTable())
        json.beginObject().key("key").value(action.key).key("front").value(action.run == nullptr).endObject();
    json.endArray();
}

// The settings of the user mods' option editors, which the page's tests switch on.
void writeUserMods(JsonWriter& json)
{
    json.key("window").beginObject();
    json.key("userMods").beginArray();
    for (const UserMod& mod : userMods()) {
        json.beginObject();
        json.key("code").value(mod.code);
        json.key("list").value(optionListSetting(mod.code));
        json.key("field").value(optionField(mod.code));
        json.key("optionSwitch").value(optionSwitch(mod.code));
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

// Takes no arguments and reads no Store: the settings carry their design values, and valuesJson
// supplies the current ones.
std::string descriptionJson()
{
    JsonWriter json;
    json.beginObject();
    json.key("caption").value(ModNames::windowCaption());

    json.key("tabs").beginArray();
    for (const TabDef& tab : windowTabs()) {
        json.beginObject();
        json.key("caption").value(tab.caption);
        json.key("pages").value(tab.pages);
        json.endObject();
    }
    json.endArray();

    json.key("settings").beginArray();
    for (const SettingDef& d : settingsDescription())
        writeSetting(json, d);
    json.endArray();

    json.key("colours").beginArray();
    for (const Colour& c : colourTable())
        json.beginObject().key("name").value(c.name).key("swatch").value(c.swatch).endObject();
    json.endArray();

    json.key("files").beginObject();
    // The table holds the kind behind a call, so kind.kind() fetches the description, pattern and
    // extension at this point.
    for (const NamedFileKind& kind : fileKinds())
        writeFileKind(json, kind.name, kind.kind());
    json.endObject();

    json.key("words").beginObject();
    // A key without its value: writeTexts must follow at once, or the next key would take the
    // value's place.
    json.key("language");
    writeTexts(json, check::languageWords());
    json.key("builtins");
    writeTexts(json, check::builtinNames());
    json.key("families");
    writeTexts(json, check::identifierFamilies());
    json.endObject();

    // Both calls add keys to the outermost object, so they must come before it is closed.
    writeFrontParts(json);
    writeUserMods(json);
    json.key("search").beginObject();
    json.key("placeholder").value(kSearchPlaceholder);
    json.key("name").value(kSearchName);
    json.key("hint").value(kSearchHint);
    json.endObject();
    json.key("messages").beginObject();
    json.key("copied").value(kCopiedMessage);
    json.key("instructions").value(kInstructions);
    json.endObject();
    json.endObject();
    return json.text();
}

// Keyed by setting name, so the list should name each setting once. An empty list gives an empty
// object.
std::string valuesJson(const std::vector<const Setting*>& settings)
{
    JsonWriter json;
    json.beginObject();
    for (const Setting* s : settings) {
        json.key(s->name()).beginObject();
        json.key("on").value(s->on());
        json.key("text").value(s->text());
        json.key("index").value(s->index());
        json.key("items").value(s->items());
        // Tests the current text against the form in the setting's definition, so a front can show
        // the message without knowing the rules.
        json.key("problem").value(fieldFormProblem(s->def(), s->text()));
        json.endObject();
    }
    json.endObject();
    return json.text();
}

} // namespace brackwell
