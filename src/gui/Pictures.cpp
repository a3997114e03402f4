#include "Pictures.h"

#include "PictureData.h"

#include <QImage>
#include <QPixmapCache>

#include <zlib.h>

namespace brackwell::gui {

namespace {

// qCompress writes the length of the pixels in 4 bytes before zlib's stream.
constexpr int kLengthBytes = 4;

QPixmap unpack(int index)
{
    const PackedPicture& packed = kPackedPictures[index];
    QImage image(packed.width, packed.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || packed.size <= kLengthBytes)
        return {};
    // Straight into the picture's pixels: no copy of them is made on the way.
    const auto wanted = static_cast<uLongf>(image.sizeInBytes());
    uLongf length = wanted;
    const auto* stream = reinterpret_cast<const Bytef*>(kPictureBytes + packed.offset + kLengthBytes);
    if (uncompress(image.bits(), &length, stream, static_cast<uLong>(packed.size - kLengthBytes)) != Z_OK ||
        length != wanted)
        return {};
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
