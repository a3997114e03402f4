/*
 * Builds the guide to every MOD as a single HTML string. modGuideHtml fills a Store from the
 * settings description, asks families for the pages that hold MODs, and writes a section for each
 * page with an article for each of its MODs. An article joins the MOD's place in the window, the
 * texts of its panel, a table of its values and the picture made from a simulated run. Captions
 * pass through shown first and escaped second, so window markup is resolved before HTML markup is
 * added.
 */
#include "guide/ModGuide.h"

#include "Version.h"
#include "description/Catalogue.h"
#include "description/Colours.h"
#include "description/Description.h"
#include "description/DescriptionBuilder.h"
#include "guide/EffectPicture.h"
#include "guide/ModEffect.h"
#include "sim/Channels.h"
#include "store/Store.h"

#include <algorithm>
#include <limits>

namespace brackwell {

namespace {

// Kept inside the page so that it needs no style file beside it. The svg.plot rules reach the
// drawings because those are placed in the same document, and .problem is the class that pictureOf
// gives to its "No picture" line.
constexpr const char* kStyle = R"(
body { font: 15px/1.45 system-ui, sans-serif; margin: 0 auto; max-width: 980px; padding: 0 16px 40px; color: #1d2330; }
h1 { margin-top: 24px; } h2 { border-bottom: 2px solid #2f6fd0; padding-bottom: 4px; margin-top: 40px; }
nav a { margin-right: 12px; white-space: nowrap; }
article { border: 1px solid #d5dbe5; border-radius: 6px; padding: 4px 16px 12px; margin: 18px 0; }
h3 small { color: #5a6477; font-weight: normal; }
table { border-collapse: collapse; width: 100%; margin: 8px 0; font-size: 14px; }
th, td { text-align: left; vertical-align: top; border-bottom: 1px solid #e3e7ee; padding: 3px 8px 3px 0; }
code { font-size: 13px; color: #3d4a63; }
figure { margin: 10px 0 0; } figcaption { color: #5a6477; font-size: 13px; }
svg.plot text { font: 12px system-ui, sans-serif; fill: #3d4a63; }
svg.plot .input { fill: none; stroke: #a3acbb; stroke-width: 1; stroke-dasharray: 4 3; }
svg.plot .output { fill: none; stroke: #d0432f; stroke-width: 2; }
svg.plot .zero, svg.plot .tick { stroke: #e3e7ee; }
.problem { color: #a33; }
)";

// Makes a text fit for HTML content and for attributes in double quotes; the apostrophe stays as
// it is, so the result does not suit attributes in single quotes. Apply it once only: a second
// pass turns "&lt;" into "&amp;lt;".
std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A caption as the window shows it: "&&" stands for "&".
std::string shown(std::string text)
{
    // Searching on from at + 1 steps over the "&" just kept, so each pair gives one: "A && B"
    // becomes "A & B" and "&&&&" becomes "&&". A single "&" is left alone.
    for (size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1))
        text.erase(at, 1);
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // A text of blanks only has no first character to keep, and substr would throw on npos, so it
    // becomes empty. Callers rely on that when they test shown(...).empty(). For "  Aim " first is
    // 2 and last is 4, which keeps three characters.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The result is already escaped and must not be escaped again by the caller.
std::string quotedText(const std::string& text) { return text.empty() ? "empty" : "\"" + escaped(text) + "\""; }

std::string itemAt(const SettingDef& d, int index)
{
    // The index is tested before the cast, so -1 or an index past the last item gives "none"
    // instead of reading outside the list.
    return index >= 0 && index < static_cast<int>(d.items.size()) ? shown(d.items[static_cast<size_t>(index)]) : "none";
}

// The values a setting takes, and its default.
std::pair<std::string, std::string> valuesOf(const SettingDef& d)
{
    switch (d.kind) {
    case Kind::Switch: return {"on or off", d.on ? "on" : "off"};
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
        switch (d.form) {
        case FieldForm::WholeNumber:
            // Limits that span the whole int32_t range mean that no limit was set, so the range is
            // left out rather than shown as two huge numbers.
            if (d.lowest == std::numeric_limits<int32_t>::min() && d.highest == std::numeric_limits<int32_t>::max())
                return {"a whole number", quotedText(d.text)};
            // With limits 0 and 100 and the unit "ms" this reads "a whole number from 0 to 100
            // ms".
            return {"a whole number from " + std::to_string(d.lowest) + " to " + std::to_string(d.highest) +
                        (d.unit.empty() ? "" : " " + escaped(d.unit)),
                    quotedText(d.text)};
        case FieldForm::ScriptName: return {"a name of the script language", quotedText(d.text)};
        case FieldForm::Constant: return {"a whole number or a constant of the device", quotedText(d.text)};
        case FieldForm::Free: return {"a text", quotedText(d.text)};
        }
        // Reached only if the form is none of those listed; the field then gets the empty pair at
        // the end.
        break;
    case Kind::ChoiceList: return {"a button of the controller", itemAt(d, d.index)};
    case Kind::ColourChoice:
        return {"a colour of the light bar", colourIsOff(d.index) ? std::string("off") : colourName(d.index)};
    case Kind::PlainChoice:
    case Kind::OptionGroup: {
        std::string options;
        for (const std::string& item : d.items)
            options += (options.empty() ? "" : ", ") + escaped(shown(item));
        // The default is looked up by index in the same items, so it reads exactly like one of the
        // options listed before it.
        return {"one of " + options, escaped(itemAt(d, d.index))};
    }
    case Kind::CodeText:
    // Script code would swamp a table cell, so only its number of lines is given; the list of
    // names below likewise shows just its first entry.
    case Kind::PlainText: return {"lines of script code", d.items.empty() ? "empty" : std::to_string(d.items.size()) + " lines"};
    case Kind::ItemList: return {"a list of names", d.items.empty() ? "empty" : escaped(d.items.front()) + ", ..."};
    case Kind::PlainList:
    case Kind::Caption: break;
    }
    // Kinds without a value end here with two empty texts; valueRows passes over them before it
    // asks.
    return {};
}

// Gathers the rows first and adds the table's head only if there are some, so a panel that holds
// nothing but captions gets no empty table.
std::string valueRows(const std::vector<const Setting*>& panel)
{
    std::string rows;
    for (const Setting* s : panel) {
        const SettingDef& d = s->def();
        // Captions have no value to set; aboutText writes their words above the table.
        if (d.kind == Kind::Caption || d.kind == Kind::PlainList)
            continue;
        const auto [values, fallback] = valuesOf(d);
        std::string label = shown(d.caption);
        // Caption, column and subpage build the label in turn: "Hold", "Left" and "Times" give
        // "Hold, Left (Times)". Only when all three are empty does the setting's own name take its
        // place.
        if (!d.column.empty())
            label += (label.empty() ? "" : ", ") + shown(d.column);
        if (!d.place.subpage.empty())
            label += " (" + shown(d.place.subpage) + ")";
        rows += "<tr><td>" + escaped(label.empty() ? d.name : label) + "<br><code>" + escaped(d.name) + "</code></td><td>" +
                values + "</td><td>" + fallback + "</td><td>" + escaped(d.hint) + "</td></tr>\n";
    }
    return rows.empty() ? std::string()
                        : "<table><tr><th>Setting</th><th>Values</th><th>Default</th><th>What it does</th></tr>\n" + rows +
                              "</table>\n";
}

// The panel's own texts: its labels, and the hint of the MOD's switch when it
// says more than how to switch it on.
std::string aboutText(const Store& store, int code, const std::vector<const Setting*>& panel)
{
    std::string about;
    // The general hint kModSwitchHint only tells how to switch a MOD on, and would otherwise be
    // repeated in article after article. A MOD without a switch is passed over here too.
    if (const Setting* sw = store.find(modSwitchName(code)); sw && !sw->def().hint.empty() && sw->def().hint != kModSwitchHint)
        about += "<p>" + escaped(sw->def().hint) + "</p>";
    for (const Setting* s : panel)
        if (s->kind() == Kind::Caption && !shown(s->def().text).empty())
            about += "<p>" + escaped(shown(s->def().text)) + "</p>";
    return about;
}

std::string placeText(const Store& store, const ModEntry& mod)
{
    // May be null: a MOD without a switch is told by its tab label alone. Page and panel are
    // likewise left out where they are empty, so the sentence never shows empty quotes.
    const Setting* sw = store.find(modSwitchName(mod.code));
    std::string text = "Tab label " + escaped(mod.tabLabel);
    if (sw) {
        const Place& at = sw->def().place;
        text += "; in the window on the tab \"" + escaped(shown(at.tab)) + "\"" +
                (at.page.empty() ? "" : ", page \"" + escaped(shown(at.page)) + "\"") +
                (at.panel.empty() ? "" : ", panel \"" + escaped(shown(at.panel)) + "\"") + ", switched on with <code>" +
                escaped(sw->name()) + "</code>";
    }
    if (!mod.excludes.empty()) {
        std::string names;
        // The code follows each name, so that MODs with the same caption can still be told apart.
        for (int other : mod.excludes)
            names += (names.empty() ? "" : ", ") + escaped(modGuideName(other)) + " (MOD " + std::to_string(other) + ")";
        text += ". Switching it on switches off " + names;
    }
    return "<p class=\"where\">" + text + ".</p>\n";
}

// Chooses among three outcomes, and the order matters: a problem means there is nothing to draw, a
// menu screen stands for a MOD that changes no output, and only then is the plot of changed
// channels drawn.
std::string pictureOf(const ModEffect& effect)
{
    if (!effect.problem.empty())
        return "<p class=\"problem\">No picture: " + escaped(effect.problem) + "</p>\n";
    // Starts with a blank because it follows a finished sentence in the caption; two entries give
    // " Shown with A: On, B: Off". It stays empty when the MOD was run with its defaults.
    std::string setup;
    for (const std::string& s : effect.setup)
        setup += (setup.empty() ? " Shown with " : ", ") + escaped(shown(s));
    if (effect.menu)
        return "<figure>" + screenSvg(*effect.menu) +
               "<figcaption>It changes no output to the usual input: the adapter's screen with the menu opened on it "
               "(aim held and the menu button pressed)." + setup + "</figcaption></figure>\n";
    std::string channels;
    // The changed channels come most changed first, so stopping at four names the strongest ones.
    // The type is spelled out for std::min because the literal 4 is an int and size() is not.
    for (size_t i = 0; i < std::min<size_t>(4, effect.changed.size()); ++i)
        channels += (channels.empty() ? "" : ", ") + std::string(sim::channelName(effect.changed[i].channel));
    return "<figure>" + effectPlotSvg(effect) + "<figcaption>What the adapter sends on " + channels +
           " (bold) against the player's input (dashed), to " + escaped(effect.input) + "." + setup +
           (setup.empty() ? "" : ".") + "</figcaption></figure>\n";
}

// The panel is looked up once and shared by the texts and the table, which each take the settings
// the other leaves out. modEffect runs the simulation anew for each article, which makes this the
// costly step of the page.
std::string modArticle(const Store& store, const ModEntry& mod)
{
    const std::vector<const Setting*> panel = modPanel(store, mod.code);
    return "<article class=\"mod\" id=\"mod-" + std::to_string(mod.code) + "\"><h3>" + escaped(modGuideName(mod.code)) +
           " <small>MOD " + std::to_string(mod.code) + "</small></h3>\n" + placeText(store, mod) +
           aboutText(store, mod.code, panel) + valueRows(panel) + pictureOf(modEffect(mod.code)) + "</article>\n";
}

// The families: the window's pages that hold MODs, in the window's order,
// then any page the window does not list.
std::vector<std::string> families()
{
    // A page is added only from inside a match with a MOD, so pages without MODs get no heading,
    // and the search in pages keeps one with several MODs from being listed again.
    std::vector<std::string> pages;
    for (const TabDef& tab : windowTabs())
        for (const std::string& page : tab.pages)
            for (const ModEntry& mod : modCatalogue())
                if (mod.page == page && std::find(pages.begin(), pages.end(), page) == pages.end())
                    pages.push_back(page);
    // Without this second pass a MOD whose page is missing from the window's tabs would drop out
    // of the guide.
    for (const ModEntry& mod : modCatalogue())
        if (std::find(pages.begin(), pages.end(), mod.page) == pages.end())
            pages.emplace_back(mod.page);
    return pages;
}

} // namespace

std::string modGuideName(int code)
{
    // Built on the first call and kept, since the name is asked for again and again while the page
    // is written. It comes from the description alone, so values a user has changed play no part.
    static const Store store(settingsDescription());
    if (const Setting* sw = store.find(modSwitchName(code)); sw && !shown(sw->def().caption).empty())
        return shown(sw->def().caption);
    // The last resort keeps a heading from being empty: code 12 with neither a caption nor a
    // default name is called "MOD 12".
    const std::string name = shown(defaultModName(code));
    return name.empty() ? "MOD " + std::to_string(code) : name;
}

std::string modGuideHtml()
{
    const Store store(settingsDescription());
    const std::vector<std::string> pages = families();
    std::string nav, body;
    for (size_t f = 0; f < pages.size(); ++f) {
        // Numbered by position, so the link and the section agree whatever characters the page's
        // name holds: the first family is "family-1".
        const std::string id = "family-" + std::to_string(f + 1);
        nav += "<a href=\"#" + id + "\">" + escaped(shown(pages[f])) + "</a> ";
        body += "<section class=\"family\" id=\"" + id + "\"><h2>" + escaped(shown(pages[f])) + "</h2>\n";
        // Page names occur once in pages, so each MOD lands in exactly one section, in the
        // catalogue's order.
        for (const ModEntry& mod : modCatalogue())
            if (mod.page == pages[f])
                body += modArticle(store, mod);
        body += "</section>\n";
    }
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>Brackwell: a guide to every MOD</title><style>" +
           std::string(kStyle) + "</style></head><body>\n<h1>A guide to every MOD</h1>\n<p>Brackwell " + kFileVersion +
           " writes these MODs into a script for the KESTO adapter. Each one is told here with its place in the "
           "window, its values with their ranges and defaults, and a picture of what it does: the MOD alone in a "
           "script, run on Brackwell's simulated adapter with its default values, to two seconds of a player's "
           "usual input.</p>\n<nav>" + nav + "</nav>\n" + body + "</body></html>\n";
}

} // namespace brackwell
