#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace brackwell {

// Raw DEFLATE (RFC 1951, no zlib or gzip wrapper): the form a browser's
// CompressionStream("deflate-raw") reads and writes too, so that the page
// can make and read the same setup codes with the browser's own compressor.
std::string deflateRaw(std::string_view bytes);
// Nothing when the data is not a complete DEFLATE stream, or when it would
// unpack to more than `limit` bytes.
std::optional<std::string> inflateRaw(std::string_view data, size_t limit);

} // namespace brackwell
