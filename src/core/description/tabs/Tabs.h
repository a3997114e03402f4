#pragma once
#include "description/SettingDef.h"

#include <vector>

// The parts of the settings description, one per region of the window, each
// in design order. The description is their concatenation in window order.
namespace brackwell::description {

std::vector<SettingDef> leftPanel();
std::vector<SettingDef> buttonLayoutTab();
std::vector<SettingDef> oledMenuTab();
std::vector<SettingDef> basicModsTab();
std::vector<SettingDef> slideCancelTab();
std::vector<SettingDef> antiRecoilTab();
std::vector<SettingDef> aimAssistTab();
std::vector<SettingDef> gamesTab();
std::vector<SettingDef> deviceModsTab();
std::vector<SettingDef> asciiArtTab();
std::vector<SettingDef> appSettingsTab();
std::vector<SettingDef> hiddenSettings();

} // namespace brackwell::description
