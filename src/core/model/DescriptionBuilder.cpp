/*
 * Collects setting definitions in the order they are added, for code that describes the window
 * part by part. The builder remembers a current place, set by the constructor, page, panel and
 * subpage, and add stamps it on each new definition. The methods for the single kinds go through
 * add, fill in what their kind needs and return the definition, so that the caller can refine it
 * in the same statement. take hands over the finished list.
 */
#include "model/DescriptionBuilder.h"

#include "model/FieldForm.h"

namespace brackwell {

DescriptionBuilder::DescriptionBuilder(std::string tab, std::string page)
{
    place_.tab = std::move(tab);
    place_.page = std::move(page);
}

// Clearing the panel keeps settings added before the next call of panel from landing in a panel of
// the page before.
void DescriptionBuilder::page(std::string page)
{
    place_.page = std::move(page);
    place_.panel.clear();
}

// A subpage belongs to its panel, so a new panel starts without one; call subpage after panel, not
// before.
void DescriptionBuilder::panel(std::string panel)
{
    place_.panel = std::move(panel);
    place_.subpage.clear();
}

void DescriptionBuilder::subpage(std::string subpage) { place_.subpage = std::move(subpage); }

// The place is copied into the definition, so later calls of page or panel do not move settings
// added earlier.
SettingDef& DescriptionBuilder::add(std::string name, Kind kind)
{
    SettingDef& d = defs_.emplace_back();
    d.name = std::move(name);
    d.kind = kind;
    d.place = place_;
    return d;
}

SettingDef& DescriptionBuilder::sw(std::string name, std::string caption, bool on, int group)
{
    SettingDef& d = add(std::move(name), Kind::Switch);
    d.caption = std::move(caption);
    d.on = on;
    d.group = group;
    return d;
}

// Code 12 gives the name "ledRCode_12", the pattern by which a MOD's switch is found again. Each
// such switch starts with the general hint; the guide shows a hint only where it differs from that
// one.
SettingDef& DescriptionBuilder::modSwitch(int code, std::string caption)
{
    return sw("ledRCode_" + std::to_string(code), std::move(caption)).withHint(kModSwitchHint);
}

// A field whose design text is a whole number holds one: the script uses it
// as a time, a strength or a limit.
static void formFromDesignText(SettingDef& d)
{
    // Needs the text to be set already, so callers run it last. A design text such as "250" makes
    // a whole-number field; other texts leave the form as it was.
    if (wholeNumber(d.text))
        d.form = FieldForm::WholeNumber;
}

SettingDef& DescriptionBuilder::text(std::string name, std::string def, std::string caption)
{
    SettingDef& d = add(std::move(name), Kind::TextField);
    d.text = std::move(def);
    d.caption = std::move(caption);
    formFromDesignText(d);
    return d;
}

SettingDef& DescriptionBuilder::plain(std::string name, std::string def, std::string caption)
{
    SettingDef& d = add(std::move(name), Kind::PlainField);
    d.text = std::move(def);
    d.caption = std::move(caption);
    formFromDesignText(d);
    return d;
}

SettingDef& DescriptionBuilder::nameField(std::string name, std::string def, std::string caption)
{
    SettingDef& d = add(std::move(name), Kind::NameField);
    d.text = std::move(def);
    d.caption = std::move(caption);
    // Set outright, not drawn from the design text as in text and plain: a name field keeps this
    // form whatever it starts with.
    d.form = FieldForm::ScriptName;
    return d;
}

SettingDef& DescriptionBuilder::choice(std::string name, int index, std::string caption,
                                       std::vector<std::string> items)
{
    SettingDef& d = add(std::move(name), Kind::ChoiceList);
    d.index = index;
    d.caption = std::move(caption);
    d.items = std::move(items);
    return d;
}

SettingDef& DescriptionBuilder::colour(std::string name, int index, std::string caption)
{
    SettingDef& d = add(std::move(name), Kind::ColourChoice);
    d.index = index;
    d.caption = std::move(caption);
    return d;
}

SettingDef& DescriptionBuilder::plainChoice(std::string name, std::vector<std::string> items, int index,
                                            std::string caption)
{
    SettingDef& d = add(std::move(name), Kind::PlainChoice);
    d.items = std::move(items);
    d.index = index;
    // The text mirrors the selected item: with "Low" and "High", index 1 sets it to "High". An
    // index of -1 or past the end leaves the text alone, and testing for a negative first keeps
    // the cast from turning it into a huge number.
    if (index >= 0 && static_cast<size_t>(index) < d.items.size())
        d.text = d.items[static_cast<size_t>(index)];
    d.caption = std::move(caption);
    return d;
}

SettingDef& DescriptionBuilder::options(std::string name, std::vector<std::string> captions, int index,
                                        std::string caption)
{
    SettingDef& d = add(std::move(name), Kind::OptionGroup);
    d.items = std::move(captions);
    d.index = index;
    d.caption = std::move(caption);
    return d;
}

SettingDef& DescriptionBuilder::code(std::string name, std::string caption, std::vector<std::string> lines)
{
    SettingDef& d = add(std::move(name), Kind::CodeText);
    d.caption = std::move(caption);
    // The lines go into items, one entry each, and text stays unused; readers of code and memo
    // settings must look there.
    d.items = std::move(lines);
    return d;
}

SettingDef& DescriptionBuilder::memo(std::string name, std::string caption, std::vector<std::string> lines)
{
    SettingDef& d = add(std::move(name), Kind::PlainText);
    d.caption = std::move(caption);
    d.items = std::move(lines);
    return d;
}

SettingDef& DescriptionBuilder::itemList(std::string name, std::string caption, std::vector<std::string> items)
{
    SettingDef& d = add(std::move(name), Kind::ItemList);
    d.caption = std::move(caption);
    d.items = std::move(items);
    return d;
}

SettingDef& DescriptionBuilder::plainList(std::string name, std::vector<std::string> items)
{
    SettingDef& d = add(std::move(name), Kind::PlainList);
    d.items = std::move(items);
    // Hidden from the start, unlike the other kinds added here; a caller that wants it seen must
    // change the returned definition.
    d.hidden = true;
    return d;
}

SettingDef& DescriptionBuilder::label(std::string name, std::string text)
{
    SettingDef& d = add(std::move(name), Kind::Caption);
    // The words go into text, not caption, and the guide reads them from there.
    d.text = std::move(text);
    return d;
}

std::vector<SettingDef> DescriptionBuilder::take()
{
    // Moves the definitions out instead of copying their strings, then clears what is left of
    // them. References returned earlier must not be used after this. The current place stays, so a
    // second call returns only what was added since the first.
    std::vector<SettingDef> out(std::make_move_iterator(defs_.begin()), std::make_move_iterator(defs_.end()));
    defs_.clear();
    return out;
}

} // namespace brackwell
