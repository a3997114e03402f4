#include "Pictures.h"

#include "PictureData.h"

#include <QByteArray>
#include <QImage>

#include <cstring>

namespace brackwell::gui {

QPixmap pictureAt(int index)
{
    if (index < 0 || index >= kPictureCount || index >= kPackedPictureCount)
        return {};
    const PackedPicture& packed = kPackedPictures[index];
    const QByteArray pixels =
        qUncompress(reinterpret_cast<const uchar*>(kPictureBytes + packed.offset), packed.size);
    QImage image(packed.width, packed.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || pixels.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), pixels.constData(), static_cast<size_t>(pixels.size()));
    return QPixmap::fromImage(std::move(image));
}

} // namespace brackwell::gui
