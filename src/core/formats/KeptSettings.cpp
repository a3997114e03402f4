/*
 * Finds which of the named settings would come back with another value, by loading the saved files
 * into a fresh project and comparing the two stores.
 */
#include "formats/KeptSettings.h"

#include "formats/SettingsFile.h"
#include "store/Project.h"

#include <algorithm>

namespace brackwell {

bool sameValue(const Setting& a, const Setting& b)
{
    return a.on() == b.on() && a.text() == b.text() && a.index() == b.index() && a.items() == b.items();
}

std::vector<std::string> settingsNotKept(const Project& project, const SettingsLocation& where,
                                         const std::vector<std::string>& names)
{
    Project next;
    loadSettings(next, where);  // what the next start reads; its own problems are not these
    std::vector<std::string> lost;
    for (const std::string& name : names) {
        const Setting* now = project.store().find(name);
        const Setting* then = next.store().find(name);
        // A name that either store lacks is passed over, not reported as lost.
        if (!now || !then || sameValue(*now, *then))
            continue;
        // Compares the setting's own name, so a name given twice is listed once.
        if (std::find(lost.begin(), lost.end(), now->name()) == lost.end())
            lost.push_back(now->name());
    }
    return lost;
}

} // namespace brackwell
