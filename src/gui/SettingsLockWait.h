#pragma once
#include "formats/SettingsFile.h"

#include <optional>

class QStatusBar;

namespace brackwell::gui {

// Takes the lock of the settings at `where`. While another Brackwell holds
// it (its save is done in a moment) this waits a little with the window's
// events running, the status bar saying what for and the pointer busy;
// throws SettingsBusy when the other one keeps it longer.
void takeSettingsLockWaiting(std::optional<SettingsLock>& lock, const SettingsLocation& where, QStatusBar* bar);

} // namespace brackwell::gui
