#include "description/SettingLabels.h"

#include "base/Blanks.h"

namespace brackwell {

std::string plainCaption(std::string_view caption)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

std::string trimmedCaption(std::string_view caption) { return std::string(withoutBlanks(plainCaption(caption))); }

std::string settingCaption(const SettingDef& def)
{
    std::string caption = trimmedCaption(def.caption);
    if (!def.column.empty())
        caption += (caption.empty() ? "" : " ") + def.column;
    if (caption.empty() && def.kind == Kind::Caption)
        caption = trimmedCaption(def.text);
    if (caption.empty())
        caption = trimmedCaption(def.place.subpage);
    if (caption.empty())
        caption = trimmedCaption(def.place.panel);
    return caption.empty() ? def.name : caption;
}

std::string settingTitle(const SettingDef& def)
{
    const std::string caption = settingCaption(def);
    const std::string panel = trimmedCaption(def.place.panel);
    return panel.empty() || panel == caption ? caption : caption + ", " + panel;
}

std::string settingPlace(const SettingDef& def)
{
    std::string place;
    for (const std::string* part : {&def.place.tab, &def.place.page, &def.place.panel, &def.place.subpage}) {
        const std::string text = trimmedCaption(*part);
        if (!text.empty())
            place += (place.empty() ? "" : " > ") + text;
    }
    return place;
}

} // namespace brackwell
