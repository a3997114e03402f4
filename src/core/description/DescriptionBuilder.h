#pragma once
#include "description/SettingDef.h"

#include <deque>
#include <initializer_list>
#include <string_view>

namespace brackwell {

inline constexpr const char* kModSwitchHint =
    "Click to turn it ON to include the MOD to the final Vantic script.";

// The settings of each kind, made apart from any place: the builder places
// each where it stands, and tables of panels list them.
namespace make {

SettingDef sw(std::string_view name, std::string_view caption, bool on = false, int group = 0);
SettingDef modSwitch(int code, std::string_view caption);
SettingDef text(std::string_view name, std::string_view def, std::string_view caption = {});
SettingDef plain(std::string_view name, std::string_view def, std::string_view caption = {});
SettingDef nameField(std::string_view name, std::string_view def, std::string_view caption = {});
SettingDef choice(std::string_view name, int index, std::string_view caption = {}, std::vector<std::string> items = {});
SettingDef colour(std::string_view name, int index, std::string_view caption = {});
SettingDef plainChoice(std::string_view name, std::vector<std::string> items, int index,
                       std::string_view caption = {});
SettingDef options(std::string_view name, std::vector<std::string> captions, int index,
                   std::string_view caption = {});
SettingDef code(std::string_view name, std::string_view caption = {}, std::vector<std::string> lines = {});
SettingDef memo(std::string_view name, std::string_view caption = {}, std::vector<std::string> lines = {});
SettingDef itemList(std::string_view name, std::string_view caption = {}, std::vector<std::string> items = {});
SettingDef plainList(std::string_view name, std::vector<std::string> items = {});
SettingDef label(std::string_view name, std::string_view text);

} // namespace make

// Builds a part of the settings description in design order. Each call adds
// one setting to the current panel; tables of settings read top to bottom
// like the window they describe.
class DescriptionBuilder {
public:
    DescriptionBuilder(std::string_view tab, std::string_view page = {});

    void page(std::string_view page);
    void panel(std::string_view panel);
    // Following settings sit on this tab of a page control inside the panel.
    void subpage(std::string_view subpage);

    SettingDef& sw(std::string_view name, std::string_view caption, bool on = false, int group = 0);
    SettingDef& modSwitch(int code, std::string_view caption);
    SettingDef& text(std::string_view name, std::string_view def, std::string_view caption = {});
    SettingDef& plain(std::string_view name, std::string_view def, std::string_view caption = {});
    SettingDef& nameField(std::string_view name, std::string_view def, std::string_view caption = {});
    SettingDef& choice(std::string_view name, int index, std::string_view caption = {},
                       std::vector<std::string> items = {});
    SettingDef& colour(std::string_view name, int index, std::string_view caption = {});
    SettingDef& plainChoice(std::string_view name, std::vector<std::string> items, int index,
                            std::string_view caption = {});
    SettingDef& options(std::string_view name, std::vector<std::string> captions, int index,
                        std::string_view caption = {});
    SettingDef& code(std::string_view name, std::string_view caption = {}, std::vector<std::string> lines = {});
    SettingDef& memo(std::string_view name, std::string_view caption = {}, std::vector<std::string> lines = {});
    SettingDef& itemList(std::string_view name, std::string_view caption = {}, std::vector<std::string> items = {});
    SettingDef& plainList(std::string_view name, std::vector<std::string> items = {});
    SettingDef& label(std::string_view name, std::string_view text);
    // A setting made apart, placed here.
    SettingDef& add(SettingDef def);

    std::vector<SettingDef> take();

private:

    Place place_;
    std::deque<SettingDef> defs_;  // deque keeps references stable while adding
};

} // namespace brackwell
