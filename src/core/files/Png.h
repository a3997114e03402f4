#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// A greyscale picture, one byte a pixel (0 black, 255 white), row by row.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The bytes of a PNG file holding the picture: 8-bit greyscale, its data in
// uncompressed deflate blocks, which every reader takes.
std::string encodePng(const GreyPicture& picture);

// The checksums the format uses: CRC-32 of the chunks, Adler-32 of the
// zlib stream.
uint32_t crc32(std::string_view bytes);
uint32_t adler32(std::string_view bytes);

} // namespace brackwell
