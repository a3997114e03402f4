#pragma once
#include "store/ButtonLayout.h"
#include "store/ModNames.h"
#include "store/SelectedMods.h"
#include "store/Store.h"

#include <functional>
#include <string>

namespace brackwell {

// What the model tells its front: a new window caption, a warning to show.
struct ProjectEvents {
    std::function<void(const std::string&)> caption;
    std::function<void(const std::string&)> warning;
};

// One open project: the settings store with every behaviour that ties
// settings together (mod switches and the selected list, name lengths).
class Project {
public:
    explicit Project(ProjectEvents events = {});
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    Store& store() { return store_; }
    const Store& store() const { return store_; }
    SelectedMods& mods() { return mods_; }
    const SelectedMods& mods() const { return mods_; }
    ModNames& names() { return names_; }

    // Lets a front receive events after construction.
    void setEvents(ProjectEvents events);

    // The user chose a new index in a choice that other settings follow: the
    // console refills every button choice, the logo choice and the menu font
    // bring their dependent settings into step. Fronts call it after writing
    // the index; other names do nothing.
    void indexChosen(std::string_view name);

    // The user clicked a caption. The steady-aim caption flips the mod's
    // switch without its click behaviour, so the selected list stays as it
    // is; other captions do nothing.
    void captionClicked(std::string_view name);

private:
    ProjectEvents events_;
    Store store_;
    SelectedMods mods_;
    ModNames names_;
    SavedButtonNames savedButtons_;
};

} // namespace brackwell
