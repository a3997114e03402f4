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
#include "usermods/UserMods.h"

namespace brackwell {

namespace {

template <class Texts>
void writeTexts(JsonWriter& json, const Texts& texts)
{
    json.beginArray();
    for (const auto& t : texts)
        json.value(std::string_view(t));
    json.endArray();
}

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
    json.key("wide").value(takesFullWidth(d.kind, d.items));
    json.key("rows").value(optionRows(d.items));
    json.endObject();
}

void writeFileKind(JsonWriter& json, const char* name, const FileDialogKind& kind)
{
    json.key(name).beginObject();
    json.key("description").value(kind.description);
    json.key("pattern").value(kind.pattern);
    json.key("extension").value(kind.defaultExtension);
    json.endObject();
}

void writeWindowParts(JsonWriter& json)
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
    json.key("weaponSlots").beginArray();
    for (int slot = 1; slot <= 4; ++slot)
        json.value(weaponSlotSetting(slot));
    json.endArray();
    json.key("asciiArt").value(kAsciiArtSetting);
    json.key("existingSlots");
    writeTexts(json, existingSlotCaptions());
    json.endObject();
}

} // namespace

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
    writeFileKind(json, "project", projectFileDialog());
    writeFileKind(json, "plain", plainFileDialog());
    writeFileKind(json, "vantic", vanticFileDialog());
    json.endObject();

    json.key("words").beginObject();
    json.key("language");
    writeTexts(json, check::languageWords());
    json.key("builtins");
    writeTexts(json, check::builtinNames());
    json.key("families");
    writeTexts(json, check::identifierFamilies());
    json.endObject();

    writeWindowParts(json);
    json.key("messages").beginObject();
    json.key("copied").value(kCopiedMessage);
    json.key("instructions").value(kInstructions);
    json.endObject();
    json.endObject();
    return json.text();
}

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
        json.key("problem").value(fieldFormProblem(s->def(), s->text()));
        json.endObject();
    }
    json.endObject();
    return json.text();
}

} // namespace brackwell
