#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brackwell {

// The text of a setup code around its compressed setup text: "BRK", then in
// the URL-safe alphabet of share/Base64Url.h one byte of the code's format,
// the CRC-32 (most significant byte first) of that byte and the setup text,
// and the setup text compressed as raw DEFLATE. The compression itself is
// left to the caller (share/Deflate.h, or the browser's own), so that the
// page can work with a compressor that answers later.
inline constexpr int kSetupCodeFormat = 1;
// Far more than the code texts of every user mod: a code whose text
// uncompresses to more is no setup, and its uncompressing stops there.
inline constexpr size_t kLongestSetupText = 16 * 1024 * 1024;

std::string packSetupCode(std::string_view setupText, std::string_view compressed);

// A setup code taken apart, before its text is uncompressed.
struct PackedSetup {
    int format = kSetupCodeFormat;
    uint32_t checksum = 0;
    std::string compressed;
};

// Takes a pasted code apart. Blanks and line breaks inside it are passed
// over, and a link with "#setup=CODE" gives its code. Throws UserError, with
// the sentence for the player, when the text is not a setup code, is damaged
// or is of a format this version does not read.
PackedSetup unpackSetupCode(std::string_view code);

// Throws UserError when the uncompressed text is not the one the code was
// made of (`text` is nothing when it did not uncompress at all).
void checkSetupText(const PackedSetup& packed, const std::string* text);

} // namespace brackwell
