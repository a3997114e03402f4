#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace brackwell {

// Bytes as text of the URL-safe alphabet (A-Z, a-z, 0-9, '-' and '_'),
// without padding, so that the text travels in a link and in a chat alike.
std::string toBase64Url(std::string_view bytes);
// Nothing when the text holds a character outside the alphabet or a length
// that no bytes give.
std::optional<std::string> fromBase64Url(std::string_view text);

} // namespace brackwell
