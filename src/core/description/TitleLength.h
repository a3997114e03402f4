#pragma once
#include <cstddef>

namespace brackwell {

// The device shows at most this many characters of the title.
inline constexpr size_t kTitleMaxChars = 11;

}  // namespace brackwell
