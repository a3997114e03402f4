#pragma once

namespace brackwell {

class Store;

// Fills LBox_CurrentControler with the chosen console's identifiers and every
// button choice list with them, each keeping its selected position.
void changeConsole(Store& store, int console);

} // namespace brackwell
