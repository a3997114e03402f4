#include "Links.h"

#include "HomePage.h"

namespace brackwell::gui {

Links buildLinks()
{
    // The manual page describes the window until the mods have a guide of their own.
    return {QUrl(QStringLiteral("man:brackwell(1)")), QUrl(QString::fromUtf8(kHomePage))};
}

} // namespace brackwell::gui
