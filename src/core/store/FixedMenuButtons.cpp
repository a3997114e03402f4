#include "store/FixedMenuButtons.h"

#include "base/Text.h"
#include "description/SettingLabels.h"
#include "store/Store.h"

namespace brackwell {

namespace {

struct FixedButton {
    int list;   // LMDListComboBox number
    int index;  // the identifier's position in the console's table
};

const FixedButton kFixedButtons[] = {{25, 19}, {23, 18}, {21, 13}, {20, 14}};

} // namespace

void fixMenuButtons(Store& store)
{
    for (const FixedButton& b : kFixedButtons)
        if (Setting* s = store.numbered("LMDListComboBox", b.list, Kind::ChoiceList))
            store.setIndex(*s, b.index);
}

std::string fixedAtStartNotice(const Store& store, std::string_view name)
{
    for (const FixedButton& b : kFixedButtons) {
        const Setting* s = store.numbered("LMDListComboBox", b.list, Kind::ChoiceList);
        if (!s || !equalsIgnoreCase(s->name(), name) || s->index() == b.index)
            continue;
        const auto fixed = static_cast<size_t>(b.index);
        const std::string button = fixed < s->items().size() ? s->items()[fixed] : std::to_string(b.index);
        return "\"" + trimmedCaption(s->def().caption) + "\" is set back to " + button +
               " at every start: the menu is always worked with its fixed buttons, so this choice holds only "
               "until the next start.";
    }
    return {};
}

} // namespace brackwell
