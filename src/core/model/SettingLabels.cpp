/*
 * Turns the captions and places of setting definitions into plain text. Captions lose their '&'
 * access-key marks before the outer blanks are trimmed, so an empty result means that there is
 * nothing to show and the next source is tried.
 */
#include "model/SettingLabels.h"

namespace brackwell {

namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::string plainCaption(std::string_view caption)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "&&" stands for one literal ampersand and a single '&' is dropped: "&Save R&&D"
            // gives "Save R&D".
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

std::string settingCaption(const SettingDef& def)
{
    std::string caption = trimmed(plainCaption(def.caption));
    if (!def.column.empty())
        caption += (caption.empty() ? "" : " ") + def.column;
    if (caption.empty() && def.kind == Kind::Caption)
        caption = trimmed(plainCaption(def.text));
    if (caption.empty())
        caption = trimmed(plainCaption(def.place.subpage));
    if (caption.empty())
        caption = trimmed(plainCaption(def.place.panel));
    // The name is the last resort after the caption with its column, the subpage and the panel.
    return caption.empty() ? def.name : caption;
}

std::string settingTitle(const SettingDef& def)
{
    const std::string caption = settingCaption(def);
    const std::string panel = trimmed(plainCaption(def.place.panel));
    // A setting that already took its panel's name as caption does not get it twice.
    return panel.empty() || panel == caption ? caption : caption + ", " + panel;
}

std::string settingPlace(const SettingDef& def)
{
    std::string place;
    for (const std::string* part : {&def.place.tab, &def.place.page, &def.place.panel, &def.place.subpage}) {
        const std::string text = trimmed(plainCaption(*part));
        if (!text.empty())
            place += (place.empty() ? "" : " > ") + text;
    }
    return place;
}

} // namespace brackwell
