#include "store/Project.h"

#include "base/Text.h"
#include "description/Catalogue.h"
#include "description/Description.h"
#include "description/SettingLabels.h"
#include "store/LightIndication.h"
#include "store/TitleLogo.h"
#include "store/WeaponSlots.h"

namespace brackwell {

Project::Project(ProjectEvents events)
    : events_(std::move(events)),
      store_(settingsDescription()),
      mods_(store_),
      names_(store_, ModNames::Events{[this](const std::string& c) { if (events_.caption) events_.caption(c); },
                                      [this](const std::string& w) { if (events_.warning) events_.warning(w); }})
{
    for (const ModEntry& mod : modCatalogue()) {
        if (mod.code == 25)
            continue;  // the hidden switch has no click behaviour
        if (store_.find(modSwitchName(mod.code), Kind::Switch))
            store_.onClick(modSwitchName(mod.code), [this, code = mod.code](Setting&) { mods_.switchClicked(code); });
    }
    store_.onClick("led_TickAll", [this](Setting& s) { mods_.tickAll(s.on()); });
    attachWeaponBehaviour(store_, mods_);
    store_.onClick("LED_Indication", [this](Setting& s) {
        if (s.on())
            giveProfileColourDefaults(store_);
    });
    store_.onClick("led_UseTitle", [this](Setting&) { titleSwitchClicked(store_); });
    store_.onClick("led_UsePicTitle", [this](Setting&) { pictureSwitchClicked(store_); });
    store_.onTextChange("LMDEdtTitle", [this](Setting&) {
        const TitleNotice notice = applyTitleChange(store_);
        if (events_.caption)
            events_.caption(notice.caption);
        if (!notice.message.empty() && events_.warning)
            events_.warning(notice.message);
    });
    mods_.setExtraBehaviour(81, [this](bool on) {
        if (on)
            savedButtons_.renameForLayoutSwitch(store_);
        else
            savedButtons_.giveBack(store_);
    });
}

void Project::setEvents(ProjectEvents events) { events_ = std::move(events); }

void Project::captionClicked(std::string_view name)
{
    if (equalsIgnoreCase(name, "Label21"))
        store_.setOn("ledRCode_20", !store_.on("ledRCode_20"));
}

void Project::indexChosen(std::string_view name)
{
    // A choice and all it sets off (a console's buttons) are one step.
    const Setting* chosen = store_.find(name);
    const ChangeStep step(store_, chosen ? "change of " + settingTitle(chosen->def()) : std::string());
    if (equalsIgnoreCase(name, "LMDRadioGroup1"))
        changeConsole(store_, store_.index("LMDRadioGroup1"));
    else if (equalsIgnoreCase(name, "ComboBox1"))
        applyLogoChoice(store_);
    else if (equalsIgnoreCase(name, "ComboBox2"))
        applyMenuFont(store_);
}

} // namespace brackwell
