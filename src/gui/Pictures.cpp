#include "Pictures.h"

#include <QString>

// The resources live in this static library; they are registered once, on
// first use. The macro must be called outside any namespace.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace brackwell::gui {

QPixmap pictureAt(int index)
{
    static const bool registered = (registerPictures(), true);
    (void)registered;
    if (index < 0 || index >= kPictureCount)
        return {};
    return QPixmap(QStringLiteral(":/images/picture-%1.png").arg(index, 2, 10, QLatin1Char('0')));
}

} // namespace brackwell::gui
