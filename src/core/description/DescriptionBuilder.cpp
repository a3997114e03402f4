#include "description/DescriptionBuilder.h"

#include "description/FieldForm.h"

namespace brackwell {

DescriptionBuilder::DescriptionBuilder(std::string_view tab, std::string_view page)
{
    place_.tab = std::string(tab);
    place_.page = std::string(page);
}

void DescriptionBuilder::page(std::string_view page)
{
    place_.page = std::string(page);
    place_.panel.clear();
}

void DescriptionBuilder::panel(std::string_view panel)
{
    place_.panel = std::string(panel);
    place_.subpage.clear();
}

void DescriptionBuilder::subpage(std::string_view subpage) { place_.subpage = std::string(subpage); }

SettingDef& DescriptionBuilder::add(std::string_view name, Kind kind)
{
    SettingDef& d = defs_.emplace_back();
    d.name = std::string(name);
    d.kind = kind;
    d.place = place_;
    return d;
}

SettingDef& DescriptionBuilder::sw(std::string_view name, std::string_view caption, bool on, int group)
{
    SettingDef& d = add(std::string(name), Kind::Switch);
    d.caption = std::string(caption);
    d.on = on;
    d.group = group;
    return d;
}

SettingDef& DescriptionBuilder::modSwitch(int code, std::string_view caption)
{
    return sw("ledRCode_" + std::to_string(code), caption).withHint(kModSwitchHint);
}

// A field whose design text is a whole number holds one: the script uses it
// as a time, a strength or a limit.
static void formFromDesignText(SettingDef& d)
{
    if (wholeNumber(d.text))
        d.form = FieldForm::WholeNumber;
}

SettingDef& DescriptionBuilder::text(std::string_view name, std::string_view def, std::string_view caption)
{
    SettingDef& d = add(std::string(name), Kind::TextField);
    d.text = std::string(def);
    d.caption = std::string(caption);
    formFromDesignText(d);
    return d;
}

SettingDef& DescriptionBuilder::plain(std::string_view name, std::string_view def, std::string_view caption)
{
    SettingDef& d = add(std::string(name), Kind::PlainField);
    d.text = std::string(def);
    d.caption = std::string(caption);
    formFromDesignText(d);
    return d;
}

SettingDef& DescriptionBuilder::nameField(std::string_view name, std::string_view def, std::string_view caption)
{
    SettingDef& d = add(std::string(name), Kind::NameField);
    d.text = std::string(def);
    d.caption = std::string(caption);
    d.form = FieldForm::ScriptName;
    return d;
}

SettingDef& DescriptionBuilder::choice(std::string_view name, int index, std::string_view caption,
                                       std::vector<std::string> items)
{
    SettingDef& d = add(std::string(name), Kind::ChoiceList);
    d.index = index;
    d.caption = std::string(caption);
    d.items = std::move(items);
    return d;
}

SettingDef& DescriptionBuilder::colour(std::string_view name, int index, std::string_view caption)
{
    SettingDef& d = add(std::string(name), Kind::ColourChoice);
    d.index = index;
    d.caption = std::string(caption);
    return d;
}

SettingDef& DescriptionBuilder::plainChoice(std::string_view name, std::vector<std::string> items, int index,
                                            std::string_view caption)
{
    SettingDef& d = add(std::string(name), Kind::PlainChoice);
    d.items = std::move(items);
    d.index = index;
    if (index >= 0 && static_cast<size_t>(index) < d.items.size())
        d.text = d.items[static_cast<size_t>(index)];
    d.caption = std::string(caption);
    return d;
}

SettingDef& DescriptionBuilder::options(std::string_view name, std::vector<std::string> captions, int index,
                                        std::string_view caption)
{
    SettingDef& d = add(std::string(name), Kind::OptionGroup);
    d.items = std::move(captions);
    d.index = index;
    d.caption = std::string(caption);
    return d;
}

SettingDef& DescriptionBuilder::code(std::string_view name, std::string_view caption, std::vector<std::string> lines)
{
    SettingDef& d = add(std::string(name), Kind::CodeText);
    d.caption = std::string(caption);
    d.items = std::move(lines);
    return d;
}

SettingDef& DescriptionBuilder::memo(std::string_view name, std::string_view caption, std::vector<std::string> lines)
{
    SettingDef& d = add(std::string(name), Kind::PlainText);
    d.caption = std::string(caption);
    d.items = std::move(lines);
    return d;
}

SettingDef& DescriptionBuilder::itemList(std::string_view name, std::string_view caption, std::vector<std::string> items)
{
    SettingDef& d = add(std::string(name), Kind::ItemList);
    d.caption = std::string(caption);
    d.items = std::move(items);
    return d;
}

SettingDef& DescriptionBuilder::plainList(std::string_view name, std::vector<std::string> items)
{
    SettingDef& d = add(std::string(name), Kind::PlainList);
    d.items = std::move(items);
    d.hidden = true;
    return d;
}

SettingDef& DescriptionBuilder::label(std::string_view name, std::string_view text)
{
    SettingDef& d = add(std::string(name), Kind::Caption);
    d.text = std::string(text);
    return d;
}

std::vector<SettingDef> DescriptionBuilder::take()
{
    std::vector<SettingDef> out(std::make_move_iterator(defs_.begin()), std::make_move_iterator(defs_.end()));
    defs_.clear();
    return out;
}

} // namespace brackwell
