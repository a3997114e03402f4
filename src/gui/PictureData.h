#pragma once

#include <cstdint>

// The window's pictures, packed at build time by brackwell-pack-pictures from
// resources/images: per picture its size and where its packed pixels lie in
// kPictureBytes. The pixels (premultiplied ARGB) go row by row in 32-bit
// little-endian words: a word with kPictureRun set is followed by one pixel
// that repeats as many times as the word's other bits say; any other word is
// followed by that many pixels as they are. The pictures are drawn in flat
// colours, and a run is filled far faster than compressed pixels inflate.
namespace brackwell::gui {

inline constexpr std::uint32_t kPictureRun = 0x80000000u;

struct PackedPicture {
    int width;
    int height;
    int offset;
    int size;
};

extern const char kPictureBytes[];
extern const PackedPicture kPackedPictures[];
extern const int kPackedPictureCount;

} // namespace brackwell::gui
