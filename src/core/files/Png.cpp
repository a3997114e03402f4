/*
 * Encodes a greyscale picture as a PNG held in memory. The header and the filtered rows are built
 * as byte strings, the rows are wrapped in a zlib stream without being compressed, and each part
 * is framed as a chunk with its length and checksum. Numbers go out most significant byte first,
 * except the block lengths inside the deflate data, which are little-endian.
 */
#include "files/Png.h"

#include <algorithm>
#include <array>

namespace brackwell {

namespace {

// One entry for each byte value, worked out at compile time, so that crc32 takes a byte with one
// lookup instead of eight shifts.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void putBigEndian(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

void putChunk(std::string& out, std::string_view type, std::string_view data)
{
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so these two are joined first.
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    putBigEndian(out, crc32(typed));
}

// The zlib stream of `raw` in stored (uncompressed) deflate blocks of at
// most 65535 bytes each.
std::string storedZlib(std::string_view raw)
{
    constexpr size_t kLargestBlock = 65535;
    std::string out = "\x78\x01";
    size_t at = 0;
    // Runs once even for empty input, since the stream needs a block marked as last. Each length
    // is followed by its complement: 300 bytes give 2C 01 D3 FE.
    do {
        const size_t n = std::min(kLargestBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(n & 0xFF);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xFF);
        out += static_cast<char>((~n >> 8) & 0xFF);
        out += raw.substr(at, n);
        at += n;
    } while (at < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

} // namespace

uint32_t crc32(std::string_view bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(std::string_view bytes)
{
    constexpr uint32_t kModulus = 65521;
    uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        // Reducing at each step keeps both sums below 65521, so each fits its 16 bits of the
        // result.
        a = (a + c) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

std::string encodePng(const GreyPicture& picture)
{
    std::string header;
    putBigEndian(header, static_cast<uint32_t>(picture.width));
    putBigEndian(header, static_cast<uint32_t>(picture.height));
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8 bits, greyscale, deflate, no filter, no interlace

    // Each row starts with its filter type, 0: the bytes as they are.
    std::string raw;
    raw.reserve(static_cast<size_t>((picture.width + 1) * picture.height));
    for (int y = 0; y < picture.height; ++y) {
        raw += '\0';
        const auto row = picture.pixels.begin() + static_cast<long>(y) * picture.width;
        raw.append(row, row + picture.width);
    }

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", "");
    return png;
}

} // namespace brackwell
