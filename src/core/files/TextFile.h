#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace brackwell {

// Reads a text file as lines; CR LF and LF both end a line, and a final line
// break adds no empty line. Throws UserError naming the file when it cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& path);

// Writes lines ended by CR LF. The text goes to a temporary file in the same
// folder first and replaces the old file only once it is complete, so a failed
// save leaves the previous file as it was. Throws UserError naming the file.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The same for a whole text.
void writeFileAtomically(const std::filesystem::path& path, const std::string& content);

} // namespace brackwell
