#include "store/LightIndication.h"

#include "description/Colours.h"
#include "store/Store.h"

namespace brackwell {

void giveProfileColourDefaults(Store& store)
{
    // "No colour" is any index below 1: the settings file restores an unset
    // profile colour as 0 ("ColorOFF"), not as -1.
    for (int n = 1; n <= 4; ++n)
        if (Setting* colour = store.numbered("ProfileColor", n, Kind::ColourChoice); colour && colourIsOff(colour->index()))
            store.setIndex(*colour, n);
}

} // namespace brackwell
