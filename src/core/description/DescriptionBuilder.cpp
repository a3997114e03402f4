/*
 * Creates settings in two steps: the functions in make fill in a setting without a place, and
 * DescriptionBuilder stamps the current tab, page, panel and subpage on it and stores it. Each
 * adding method of the builder hands its arguments to the make function of the same name and
 * passes the result to add. A part sets its place first, adds its settings in window order, and
 * ends with take, which hands the collected list over.
 */
#include "description/DescriptionBuilder.h"

#include "description/FieldForm.h"

namespace brackwell {

namespace make {

namespace {

// Common start of the make functions; whatever they don't set afterwards keeps the default of
// SettingDef.
SettingDef of(std::string_view name, Kind kind, std::string_view caption = {})
{
    SettingDef d;
    d.name = std::string(name);
    d.kind = kind;
    d.caption = std::string(caption);
    return d;
}

// A field whose design text is a whole number holds one: the script uses it
// as a time, a strength or a limit.
SettingDef field(std::string_view name, Kind kind, std::string_view def, std::string_view caption)
{
    SettingDef d = of(name, kind, caption);
    d.text = std::string(def);
    // The form depends on the design text alone, so changing a default from a number to other text
    // also changes what kind of field it is.
    if (wholeNumber(d.text))
        d.form = FieldForm::WholeNumber;
    return d;
}

SettingDef lines(std::string_view name, Kind kind, std::string_view caption, std::vector<std::string> items)
{
    SettingDef d = of(name, kind, caption);
    d.items = std::move(items);
    return d;
}

} // namespace

SettingDef sw(std::string_view name, std::string_view caption, bool on, int group)
{
    SettingDef d = of(name, Kind::Switch, caption);
    d.on = on;
    d.group = group;
    return d;
}

// The name must stay equal to what modSwitchName returns for the same code, as that is how a
// catalogue entry and its switch are matched by name.
SettingDef modSwitch(int code, std::string_view caption)
{
    SettingDef d = sw("ledRCode_" + std::to_string(code), caption);
    d.hint = kModSwitchHint;
    return d;
}

SettingDef text(std::string_view name, std::string_view def, std::string_view caption)
{
    return field(name, Kind::TextField, def, caption);
}

SettingDef plain(std::string_view name, std::string_view def, std::string_view caption)
{
    return field(name, Kind::PlainField, def, caption);
}

// Sets the form itself instead of going through field, so a name made only of digits still counts
// as a script name and not as a whole number.
SettingDef nameField(std::string_view name, std::string_view def, std::string_view caption)
{
    SettingDef d = of(name, Kind::NameField, caption);
    d.text = std::string(def);
    d.form = FieldForm::ScriptName;
    return d;
}

// The index is stored as given, without a check against the items, which may be empty by default.
SettingDef choice(std::string_view name, int index, std::string_view caption, std::vector<std::string> items)
{
    SettingDef d = lines(name, Kind::ChoiceList, caption, std::move(items));
    d.index = index;
    return d;
}

// Carries no items of its own; the index is a position in the shared colour table, where 0 is
// ColorOFF.
SettingDef colour(std::string_view name, int index, std::string_view caption)
{
    SettingDef d = of(name, Kind::ColourChoice, caption);
    d.index = index;
    return d;
}

SettingDef plainChoice(std::string_view name, std::vector<std::string> items, int index, std::string_view caption)
{
    SettingDef d = lines(name, Kind::PlainChoice, caption, std::move(items));
    d.index = index;
    // The text mirrors the chosen item: items {"A", "B"} with index 1 give "B". An index outside
    // the list, such as -1, leaves the text at its default. The items are read from d because the
    // parameter has already been moved from.
    if (index >= 0 && static_cast<size_t>(index) < d.items.size())
        d.text = d.items[static_cast<size_t>(index)];
    return d;
}

SettingDef options(std::string_view name, std::vector<std::string> captions, int index, std::string_view caption)
{
    SettingDef d = lines(name, Kind::OptionGroup, caption, std::move(captions));
    d.index = index;
    return d;
}

SettingDef code(std::string_view name, std::string_view caption, std::vector<std::string> lines)
{
    // The make:: prefix is needed because the parameter named lines hides the function of that
    // name.
    return make::lines(name, Kind::CodeText, caption, std::move(lines));
}

SettingDef memo(std::string_view name, std::string_view caption, std::vector<std::string> lines)
{
    return make::lines(name, Kind::PlainText, caption, std::move(lines));
}

SettingDef itemList(std::string_view name, std::string_view caption, std::vector<std::string> items)
{
    return lines(name, Kind::ItemList, caption, std::move(items));
}

SettingDef plainList(std::string_view name, std::vector<std::string> items)
{
    SettingDef d = lines(name, Kind::PlainList, {}, std::move(items));
    // The only kind made here that starts out hidden.
    d.hidden = true;
    return d;
}

SettingDef label(std::string_view name, std::string_view text)
{
    SettingDef d = of(name, Kind::Caption);
    // The wording goes into the text, while the caption stays empty.
    d.text = std::string(text);
    return d;
}

} // namespace make

DescriptionBuilder::DescriptionBuilder(std::string_view tab, std::string_view page)
{
    place_.tab = std::string(tab);
    place_.page = std::string(page);
}

// Entering a page drops the old panel, so settings added before the next panel call belong to the
// page itself.
void DescriptionBuilder::page(std::string_view page)
{
    place_.page = std::string(page);
    place_.panel.clear();
}

// Clears the subpage, because a subpage belongs to one panel. Call subpage after panel, or its
// value is lost.
void DescriptionBuilder::panel(std::string_view panel)
{
    place_.panel = std::string(panel);
    place_.subpage.clear();
}

void DescriptionBuilder::subpage(std::string_view subpage) { place_.subpage = std::string(subpage); }

// The current place overwrites any place the setting already carried. The returned reference lets
// the caller adjust the stored setting, and it survives later additions because a deque doesn't
// move its elements when it grows at the end.
SettingDef& DescriptionBuilder::add(SettingDef def)
{
    SettingDef& d = defs_.emplace_back(std::move(def));
    d.place = place_;
    return d;
}

SettingDef& DescriptionBuilder::sw(std::string_view name, std::string_view caption, bool on, int group)
{
    return add(make::sw(name, caption, on, group));
}

SettingDef& DescriptionBuilder::modSwitch(int code, std::string_view caption)
{
    return add(make::modSwitch(code, caption));
}

SettingDef& DescriptionBuilder::text(std::string_view name, std::string_view def, std::string_view caption)
{
    return add(make::text(name, def, caption));
}

SettingDef& DescriptionBuilder::plain(std::string_view name, std::string_view def, std::string_view caption)
{
    return add(make::plain(name, def, caption));
}

SettingDef& DescriptionBuilder::nameField(std::string_view name, std::string_view def, std::string_view caption)
{
    return add(make::nameField(name, def, caption));
}

SettingDef& DescriptionBuilder::choice(std::string_view name, int index, std::string_view caption,
                                       std::vector<std::string> items)
{
    return add(make::choice(name, index, caption, std::move(items)));
}

SettingDef& DescriptionBuilder::colour(std::string_view name, int index, std::string_view caption)
{
    return add(make::colour(name, index, caption));
}

// Items come before the index here, whereas choice takes the index first; keep the orders apart
// when turning one kind into the other.
SettingDef& DescriptionBuilder::plainChoice(std::string_view name, std::vector<std::string> items, int index,
                                            std::string_view caption)
{
    return add(make::plainChoice(name, std::move(items), index, caption));
}

SettingDef& DescriptionBuilder::options(std::string_view name, std::vector<std::string> captions, int index,
                                        std::string_view caption)
{
    return add(make::options(name, std::move(captions), index, caption));
}

SettingDef& DescriptionBuilder::code(std::string_view name, std::string_view caption, std::vector<std::string> lines)
{
    return add(make::code(name, caption, std::move(lines)));
}

SettingDef& DescriptionBuilder::memo(std::string_view name, std::string_view caption, std::vector<std::string> lines)
{
    return add(make::memo(name, caption, std::move(lines)));
}

SettingDef& DescriptionBuilder::itemList(std::string_view name, std::string_view caption,
                                         std::vector<std::string> items)
{
    return add(make::itemList(name, caption, std::move(items)));
}

SettingDef& DescriptionBuilder::plainList(std::string_view name, std::vector<std::string> items)
{
    return add(make::plainList(name, std::move(items)));
}

SettingDef& DescriptionBuilder::label(std::string_view name, std::string_view text)
{
    return add(make::label(name, text));
}

// Moves the settings into a vector in the order they were added and empties the builder.
// References returned by add are dead after this, so make all adjustments first. The current place
// is kept: further additions would start a new list at the same spot.
std::vector<SettingDef> DescriptionBuilder::take()
{
    std::vector<SettingDef> out(std::make_move_iterator(defs_.begin()), std::make_move_iterator(defs_.end()));
    defs_.clear();
    return out;
}

} // namespace brackwell
