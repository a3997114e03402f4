/*
 * Expands a packed picture into a pixmap when it is first asked for and keeps it in Qt's pixmap
 * cache, so that unpack runs again only when the cache has dropped it.
 */
#include "Pictures.h"

#include "PictureData.h"

#include <QImage>
#include <QPixmapCache>

#include <algorithm>
#include <cstdint>

namespace brackwell::gui {

namespace {

// Put together byte by byte, so the word reads the same on any host and `at` needs no alignment.
std::uint32_t wordAt(const unsigned char* at)
{
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

QPixmap unpack(int index)
{
    const PackedPicture& packed = kPackedPictures[index];
    QImage image(packed.width, packed.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // Straight into the picture's pixels, which have no padding at the end of a row.
    auto* pixel = reinterpret_cast<std::uint32_t*>(image.bits());
    const std::uint32_t* const end = pixel + static_cast<qsizetype>(packed.width) * packed.height;
    const auto* at = reinterpret_cast<const unsigned char*>(kPictureBytes + packed.offset);
    const unsigned char* const last = at + packed.size;
    while (last - at >= 4) {
        const std::uint32_t head = wordAt(at);
        at += 4;
        const bool run = (head & kPictureRun) != 0;
        const qsizetype count = head & ~kPictureRun;
        const qsizetype words = run ? 1 : count;
        // Tested before any pixel is read or written. A run of 5 needs room for 5 pixels but just
        // 4 bytes of data; 5 plain pixels need 20 bytes.
        if (count > end - pixel || words * 4 > last - at)
            return {};
        if (run) {
            pixel = std::fill_n(pixel, count, wordAt(at));
        } else {
            for (qsizetype i = 0; i < count; ++i)
                *pixel++ = wordAt(at + 4 * i);
        }
        at += 4 * words;
    }
    // Data that ends before the last pixel gives a null pixmap too, rather than a half-filled
    // picture.
    return pixel == end ? QPixmap::fromImage(std::move(image)) : QPixmap();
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
