// Writes the guide to every MOD, mods.html, into the file given: the build
// runs it into its doc/ folder.
#include "files/TextFile.h"
#include "guide/ModGuide.h"
#include "base/Errors.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brackwell-mod-guide FILE\n";
        return 2;
    }
    try {
        brackwell::writeFileAtomically(argv[1], brackwell::modGuideHtml());
    } catch (const std::exception& e) {
        std::cerr << "brackwell-mod-guide: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
