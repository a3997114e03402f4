/*
 * Gives the button lists the names of one console while each keeps its position.
 */
#include "model/ButtonLayout.h"

#include "model/ConsoleTables.h"
#include "model/Store.h"

namespace brackwell {

void changeConsole(Store& store, int console)
{
    // Must come before the cast to Console; any other number leaves the store unchanged.
    if (console < 0 || console > 4)
        return;
    const auto items = store.items(consoleTableSetting(static_cast<Console>(console)));
    store.setItems("LBox_CurrentControler", items);
    // Numbers without a choice list are skipped.
    for (int n = 1; n <= 96; ++n)
        if (Setting* list = store.numbered("LMDListComboBox", n, Kind::ChoiceList))
            store.setItems(*list, items);  // the index stays, so the physical button stays
}

} // namespace brackwell
