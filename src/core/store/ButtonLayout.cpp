/*
 * Rewrites button settings in the store when the console or the in-game layout changes. Symbols
 * and choices are matched by slot number, and a setting the store lacks is skipped.
 */
#include "store/ButtonLayout.h"

#include "description/ConsoleTables.h"
#include "store/Store.h"

namespace brackwell {

namespace {

// The names the switchable layout gives slots 1 to 10 and 15 to 18; the
// D-pad slots 11 to 14 keep theirs.
const std::array<const char*, 18> kLayoutSymbols = {
    "BTN_FIRE", "BTN_AIM",   "BTN_SPRINT", "BTN_CROUCH", "BTN_JUMP", "BTN_SWAP",
    "BTN_RELOAD", "BTN_MELEE", "BTN_TACTICAL", "BTN_LETHAL", nullptr, nullptr,
    nullptr,    nullptr,     "aim_x",      "aim_y",      "strafe",   "walk"};

} // namespace

// A console outside 0 to 4 changes nothing.
void changeConsole(Store& store, int console)
{
    if (console < 0 || console > 4)
        return;
    const auto items = store.items(consoleTableSetting(static_cast<Console>(console)));
    store.setItems("LBox_CurrentControler", items);
    for (int n = 1; n <= 96; ++n)
        if (Setting* list = store.numbered("LMDListComboBox", n, Kind::ChoiceList))
            store.setItems(*list, items);  // the index stays, so the physical button stays
}

// Each call replaces what was saved, so giveBack must come before the next rename, or the layout's
// names are saved as the user's own.
void SavedButtonNames::renameForLayoutSwitch(Store& store)
{
    std::array<Slot, 18> slots;
    for (int n = 1; n <= 18; ++n) {
        Slot& slot = slots[static_cast<size_t>(n - 1)];
        if (const Setting* symbol = store.numbered("CurvyEdit", n, Kind::NameField))
            slot.symbol = symbol->text();
        if (const Setting* choice = store.numbered("LMDListComboBox", n, Kind::ChoiceList))
            slot.index = choice->index();
    }
    // All slots are read before the first symbol is overwritten.
    saved_ = slots;
    for (int n = 1; n <= 18; ++n) {
        const char* name = kLayoutSymbols[static_cast<size_t>(n - 1)];
        Setting* symbol = store.numbered("CurvyEdit", n, Kind::NameField);
        if (name && symbol)
            store.setText(*symbol, name);
    }
}

// Choices go back too, though renaming leaves them alone, so one changed in the meantime returns
// to its saved position. The saved slots are kept afterwards.
void SavedButtonNames::giveBack(Store& store)
{
    if (!saved_)
        return;
    for (int n = 1; n <= 18; ++n) {
        const Slot& slot = (*saved_)[static_cast<size_t>(n - 1)];
        if (Setting* symbol = store.numbered("CurvyEdit", n, Kind::NameField))
            store.setText(*symbol, slot.symbol);
        if (Setting* choice = store.numbered("LMDListComboBox", n, Kind::ChoiceList))
            store.setIndex(*choice, slot.index);
    }
}

} // namespace brackwell
