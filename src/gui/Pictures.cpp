#include "Pictures.h"

#include "PictureData.h"

#include <QByteArray>
#include <QImage>
#include <QPixmapCache>

#include <cstring>

namespace brackwell::gui {

namespace {

QPixmap unpack(int index)
{
    const PackedPicture& packed = kPackedPictures[index];
    const QByteArray pixels =
        qUncompress(reinterpret_cast<const uchar*>(kPictureBytes + packed.offset), packed.size);
    QImage image(packed.width, packed.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || pixels.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), pixels.constData(), static_cast<size_t>(pixels.size()));
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap pictureAt(int index)
{
    if (index < 0 || index >= kPictureCount || index >= kPackedPictureCount)
        return {};
    // Unpacked once and shared by every widget that shows it, as long as
    // Qt's pixmap cache keeps it.
    const QString key = QStringLiteral("brackwell-picture-%1").arg(index);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = unpack(index);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace brackwell::gui
