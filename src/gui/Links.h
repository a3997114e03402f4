#pragma once
#include <QUrl>

namespace brackwell::gui {

// Where the window's link buttons lead.
struct Links {
    QUrl modsGuide;  // "Detailed description of the MODS"
    QUrl homePage;   // the other link buttons; empty: they are not shown
};

// The links of this build: the guide to every mod beside the program (or the
// window's manual page without it), and the home page named when the
// program was built.
Links buildLinks();

} // namespace brackwell::gui
