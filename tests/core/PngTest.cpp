/*
 * Takes an encoded picture apart again and compares it with its pixels. The test walks the chunks,
 * checks their checksums and joins the IDAT data; storedData then unpacks the deflate blocks, and
 * the rows are read from the result. The crc32 and adler32 used on the way are themselves held to
 * fixed values in the first test.
 */
#include "files/Png.h"

#include <gtest/gtest.h>

using namespace brackwell;

namespace {

uint32_t bigEndian(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The data of the stored deflate blocks of a zlib stream, checked block by
// block as a reader would.
std::string storedData(const std::string& zlib)
{
    std::string data;
    // Skips the two header bytes of the zlib stream.
    size_t at = 2;
    for (bool last = false; !last;) {
        // Bit 0 marks the final block, bits 1 and 2 hold the block type, and 0 means stored. A
        // stored block starts on a byte boundary, so its length follows in the next byte, low byte
        // first, and then the length's complement.
        last = zlib[at] & 1;
        EXPECT_EQ(zlib[at] & 6, 0) << "not a stored block";
        const size_t length = static_cast<unsigned char>(zlib[at + 1]) | static_cast<unsigned char>(zlib[at + 2]) << 8;
        const size_t complement = static_cast<unsigned char>(zlib[at + 3]) | static_cast<unsigned char>(zlib[at + 4]) << 8;
        EXPECT_EQ(length ^ 0xFFFF, complement);
        data += zlib.substr(at + 5, length);
        at += 5 + length;
    }
    EXPECT_EQ(bigEndian(zlib, at), adler32(data));
    return data;
}

} // namespace

TEST(PngTest, ChecksumsMatchTheirPublishedCheckValues)
{
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("IEND"), 0xAE426082u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
}

// A picture larger than one stored block: every chunk's checksum holds and
// the rows come back as written, each after its filter byte.
TEST(PngTest, PictureLargerThanOneBlockComesBackRowByRow)
{
    // 256 rows of 513 bytes make 131328 bytes; a stored block holds at most 65535, so at least
    // three are needed.
    GreyPicture picture{512, 256, {}};
    for (int i = 0; i < picture.width * picture.height; ++i)
        picture.pixels.push_back(static_cast<uint8_t>(i * 7));
    const std::string png = encodePng(picture);
    ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");

    std::string idat;
    for (size_t at = 8; at < png.size();) {
        const uint32_t length = bigEndian(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc32(typed)) << typed.substr(0, 4);
        if (typed.starts_with("IHDR")) {
            EXPECT_EQ(bigEndian(typed, 4), 512u);
            EXPECT_EQ(bigEndian(typed, 8), 256u);
        }
        if (typed.starts_with("IDAT"))
            idat += typed.substr(4);
        // Length, type and checksum take 4 bytes each around the data; the length counts the data
        // alone.
        at += 12 + length;
    }
    const std::string rows = storedData(idat);
    ASSERT_EQ(rows.size(), 513u * 256u);
    for (int y = 0; y < 256; ++y) {
        EXPECT_EQ(rows[static_cast<size_t>(y) * 513], '\0');
        EXPECT_EQ(static_cast<uint8_t>(rows[static_cast<size_t>(y) * 513 + 1 + 100]),
                  picture.pixels[static_cast<size_t>(y) * 512 + 100]);
    }
}
