#pragma once
#include <cstddef>
#include <string_view>

namespace brackwell {

// The length of the well-formed UTF-8 sequence that starts at text[i] (1 for
// an ASCII byte), or 0 when the bytes there are not UTF-8: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or a
// code point beyond U+10FFFF.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i);

} // namespace brackwell
