#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// Splits a text into lines; CR LF and LF both end a line, and a final line
// break adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

// The bytes of a file. Throws UserError naming the file when it cannot be read.
std::string readBytes(const std::filesystem::path& path);

// Reads a text file as UTF-8 lines (see decodeText: text that is not UTF-8 is
// read as Windows-1252). Throws UserError naming the file when it cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& path);

// How the bytes of a save reach the temporary file: returns false when the
// write failed. The default streams them all at once; tests pass one that
// fails part of the way through.
using ByteWriter = std::function<bool(std::ostream& out, std::string_view bytes)>;

// Writes a whole text. It goes to a temporary file in the same folder first and
// replaces the old file only once it is complete, so a failed save leaves the
// previous file as it was. Throws UserError naming the file.
void writeFileAtomically(const std::filesystem::path& path, const std::string& content,
                         const ByteWriter& write = {});

// Writes lines ended by CR LF, atomically as above.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                const ByteWriter& write = {});

} // namespace brackwell
