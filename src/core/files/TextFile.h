#pragma once
#include "files/Encoding.h"
#include "files/FileSize.h"
#include "base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// Splits a text into lines; CR LF, LF and a lone CR each end a line, and a
// final line break adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

// A file refused for its size; the message names the file and its size.
class FileTooLargeError : public UserError {
public:
    using UserError::UserError;
};

// The bytes of a file. Throws UserError naming the file when it cannot be
// read, FileTooLargeError when it is larger than kLargestReadableFile; a file that tells its size is
// refused before it is read, one that does not (a device, a pipe) once the
// limit is passed.
std::string readBytes(const std::filesystem::path& path);
// The same from a stream, such as standard input; `name` names it in errors.
std::string readBytes(std::istream& in, std::string_view name);

// The lines of a text file's bytes (see decodeText: UTF-16 with its mark and
// text that is not UTF-8 are converted, a byte-order mark dropped).
std::vector<std::string> textLines(std::string_view bytes);
// Reads a text file as UTF-8 lines. Throws UserError naming the file when it
// cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& path);

// A file refused because it holds what no text file holds.
class NotTextError : public UserError {
public:
    using UserError::UserError;
};

// True when decoded text holds nothing but printable characters, blanks and
// line ends: no NUL or other control character, as UTF-16 read without its
// byte-order mark, a picture or random bytes do.
bool isPlainText(std::string_view text);
// The text of a file that must be plain text, as UTF-8 (see decodeText).
// Throws UserError when it cannot be read, NotTextError naming the file when
// it is not plain text.
std::string readPlainText(const std::filesystem::path& path);
// Its lines, as readLines.
std::vector<std::string> readPlainTextLines(const std::filesystem::path& path);
// The same text, telling the lines read as Windows-1252 amid UTF-8.
DecodedText readPlainTextDecoded(const std::filesystem::path& path);

// Where a save sends its bytes; false when they could not be written.
using ByteSink = std::function<bool(std::string_view bytes)>;
// How the bytes of a save reach the file: returns false when the write failed.
// The default hands them all to the sink at once; tests pass one that fails
// part of the way through.
using ByteWriter = std::function<bool(std::string_view bytes, const ByteSink& sink)>;

// Writes a whole text so that a failed save leaves the previous file as it
// was. The text goes to a new file of a unique name beside the file, is
// synced to the disk and then takes the file's place in one step; a save
// that fails removes it again. A symbolic link is followed and the file it
// names is replaced, keeping its permissions; a read-only file is refused.
// Something that is not a regular file (a pipe, a terminal, a device) is
// written where it stands. Throws UserError naming the file.
void writeFileAtomically(const std::filesystem::path& path, const std::string& content,
                         const ByteWriter& write = {});

// The text of lines, each ended by CR LF.
std::string linesText(const std::vector<std::string>& lines);

// Writes lines ended by CR LF, atomically as above. Lines that would make a
// file larger than any reader takes are refused with FileTooLargeError, and
// nothing is written.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                const ByteWriter& write = {});

// What a path names when it is there and not a regular file (a link is
// followed): "a folder", "a named pipe", "a device", "a socket"; empty for a
// regular file or nothing at all.
std::string nonRegularKind(const std::filesystem::path& path);

// The file a chain of symbolic links ends at (the path itself when it is no
// link). The file need not exist.
std::filesystem::path linkTarget(const std::filesystem::path& path);

} // namespace brackwell
