#pragma once
#include "model/SettingDef.h"

#include <deque>
#include <initializer_list>

namespace brackwell {

inline constexpr const char* kModSwitchHint =
    "Click to turn it ON to include the MOD to the final Vantic script.";

// Builds a part of the settings description in design order. Each call adds
// one setting to the current panel; tables of settings read top to bottom
// like the window they describe.
class DescriptionBuilder {
public:
    DescriptionBuilder(std::string tab, std::string page = {});

    void page(std::string page);
    void panel(std::string panel);
    // Following settings sit on this tab of a page control inside the panel.
    void subpage(std::string subpage);

    SettingDef& sw(std::string name, std::string caption, bool on = false, int group = 0);
    SettingDef& modSwitch(int code, std::string caption);
    SettingDef& text(std::string name, std::string def, std::string caption = {});
    SettingDef& plain(std::string name, std::string def, std::string caption = {});
    SettingDef& nameField(std::string name, std::string def, std::string caption = {});
    SettingDef& choice(std::string name, int index, std::string caption = {},
                       std::vector<std::string> items = {});
    SettingDef& colour(std::string name, int index, std::string caption = {});
    SettingDef& plainChoice(std::string name, std::vector<std::string> items, int index,
                            std::string caption = {});
    SettingDef& options(std::string name, std::vector<std::string> captions, int index,
                        std::string caption = {});
    SettingDef& code(std::string name, std::string caption = {}, std::vector<std::string> lines = {});
    SettingDef& memo(std::string name, std::string caption = {}, std::vector<std::string> lines = {});
    SettingDef& itemList(std::string name, std::string caption = {}, std::vector<std::string> items = {});
    SettingDef& plainList(std::string name, std::vector<std::string> items = {});
    SettingDef& label(std::string name, std::string text);

    std::vector<SettingDef> take();

private:
    SettingDef& add(std::string name, Kind kind);

    Place place_;
    std::deque<SettingDef> defs_;  // deque keeps references stable while adding
};

} // namespace brackwell
