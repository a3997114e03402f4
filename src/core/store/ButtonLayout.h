#pragma once
#include <array>
#include <optional>
#include <string>

namespace brackwell {

class Store;

// Fills LBox_CurrentControler with the chosen console's identifiers and every
// button choice list with them, each keeping its selected position.
void changeConsole(Store& store, int console);

// The eighteen button slots as they were when the switchable in-game layout
// (mod 81) was switched on: it renames the role symbols to the names of its
// layout variables, and switching it off gives the user's own back. Kept in
// memory only, so nothing is given back after a restart.
class SavedButtonNames {
public:
    // Remembers every slot's symbol and choice, then renames the symbols.
    void renameForLayoutSwitch(Store& store);
    // Puts the remembered symbols and choices back; without any, changes nothing.
    void giveBack(Store& store);

private:
    struct Slot {
        std::string symbol;
        int index = -1;
    };
    std::optional<std::array<Slot, 18>> saved_;
};

} // namespace brackwell
