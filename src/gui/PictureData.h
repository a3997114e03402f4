#pragma once

// The window's pictures, packed at build time by brackwell-pack-pictures from
// resources/images: per picture its size and where its compressed pixels
// (premultiplied ARGB, as qCompress writes them) lie in kPictureBytes.
namespace brackwell::gui {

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
