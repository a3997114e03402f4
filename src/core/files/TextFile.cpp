#include "files/TextFile.h"

#include "base/Printable.h"
#include "files/Encoding.h"
#include "files/NativeFile.h"
#include "base/Errors.h"

#include <cctype>
#include <memory>
#include <optional>

namespace brackwell {

namespace {

// Symbolic links further than this are a loop.
constexpr int kMostLinksFollowed = 40;

std::string quotedName(const std::filesystem::path& path) { return "\"" + printable(path.string()) + "\""; }

[[noreturn]] void refuseTooLarge(std::string_view name, const std::string& size, const std::string& limit)
{
    throw FileTooLargeError("The file " + std::string(name) + " is too large to read (" + size +
                            "; the largest file Brackwell reads is " + limit + ").");
}

[[noreturn]] void refuseTooLarge(std::string_view name, std::uintmax_t size)
{
    refuseTooLarge(name, sizeBeyond(size, kLargestReadableFile), limitBelow(size, kLargestReadableFile));
}

// Reads up to the limit and one byte more, which tells that the limit was
// passed. `read(chunk, size)` returns the bytes read, 0 at the end; `failed()`
// tells whether the reading stopped on an error.
template <class Read, class Failed>
std::string readCapped(std::string_view name, Read read, Failed failed)
{
    std::string bytes;
    char chunk[1u << 16];
    while (bytes.size() <= kLargestReadableFile) {
        const size_t got = read(chunk, sizeof chunk);
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    if (bytes.size() > kLargestReadableFile)
        refuseTooLarge(name, "more than " + limitText(kLargestReadableFile), limitText(kLargestReadableFile));
    if (failed())
        throw UserError("Cannot read file " + std::string(name) + ".");
    return bytes;
}

std::string failure(const char* what, const std::filesystem::path& path, std::error_code ec)
{
    return std::string(what) + " " + quotedName(path) + ": " + ec.message() + ".";
}

bool send(std::string_view bytes, const ByteWriter& write, const ByteSink& sink)
{
    return write ? write(bytes, sink) : sink(bytes);
}

// A pipe, a terminal or a device takes the bytes where it stands: it cannot be
// replaced, and a copy beside it would not reach the reader.
void writeInPlace(const std::filesystem::path& path, std::string_view content, const ByteWriter& write)
{
    std::error_code ec;
    native::WriteHandle out = native::WriteHandle::openExisting(path, ec);
    if (ec)
        throw UserError(failure("Cannot open file", path, ec));
    const bool written = send(content, write, [&](std::string_view b) { return !(ec = out.write(b)); });
    if (!written || ec)
        throw UserError(failure("Cannot write file", path, ec ? ec : std::make_error_code(std::errc::io_error)));
    if ((ec = out.close()))
        throw UserError(failure("Cannot write file", path, ec));
}

constexpr std::string_view kTemporaryEnding = ".tmp";

// The process that made a temporary file of a save of `target`
// ("NAME.PROCESS-N.tmp"), or none when the name is not one.
std::optional<unsigned long> temporaryOwner(const std::string& target, const std::string& name)
{
    if (name.size() <= target.size() + 1 + kTemporaryEnding.size() || name.compare(0, target.size(), target) != 0 ||
        name[target.size()] != '.' || !name.ends_with(kTemporaryEnding))
        return std::nullopt;
    const std::string middle =
        name.substr(target.size() + 1, name.size() - target.size() - 1 - kTemporaryEnding.size());
    const size_t dash = middle.find('-');
    auto digits = [](std::string_view d) {
        return !d.empty() && d.size() < 20 && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !digits(std::string_view(middle).substr(0, dash)) ||
        !digits(std::string_view(middle).substr(dash + 1)))
        return std::nullopt;
    return std::stoul(middle.substr(0, dash));
}

// A save that did not end (its program was killed, the machine went off)
// leaves its temporary file behind; the next save of the same file removes
// those of processes that no longer run. Best effort: a file that cannot be
// removed stays.
void removeStaleTemporaries(const std::filesystem::path& target)
{
    const std::string name = target.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(target.has_parent_path() ? target.parent_path() : ".", ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::optional<unsigned long> owner = temporaryOwner(name, it->path().filename().string());
        std::error_code ignored;
        if (owner && *owner != native::processId() && !native::processRunning(*owner) &&
            it->is_regular_file(ignored) && !it->is_symlink(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

// The new file beside the target, of a name no other save uses at the same
// time; removed again unless it has taken the target's place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target)
    {
        std::error_code ec;
        for (unsigned n = 0; n < 1000; ++n) {
            path_ = target;
            path_ += "." + std::to_string(native::processId()) + "-" + std::to_string(n) + std::string(kTemporaryEnding);
            handle_ = native::WriteHandle::createNew(path_, ec);
            if (ec != std::errc::file_exists)
                break;
        }
        if (ec)
            throw UserError(failure("Cannot create file", target, ec));
    }
    ~TemporaryFile()
    {
        handle_.close();
        if (!placed_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    native::WriteHandle& handle() { return handle_; }

    std::error_code replace(const std::filesystem::path& target)
    {
        std::error_code ec = handle_.close();
        if (!ec)
            ec = native::replaceFile(path_, target);
        placed_ = !ec;
        return ec;
    }

private:
    std::filesystem::path path_;
    native::WriteHandle handle_;
    bool placed_ = false;
};

} // namespace

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::string readBytes(const std::filesystem::path& path)
{
    const std::string name = quotedName(path);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status))
        throw UserError("Cannot open file " + name + ": it is a folder.");
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size > kLargestReadableFile)
            refuseTooLarge(name, size);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(native::openToRead(path), &std::fclose);
    if (!in)
        throw UserError("Cannot open file " + name + ".");
    return readCapped(
        name, [&](char* chunk, size_t size) { return std::fread(chunk, 1, size, in.get()); },
        [&] { return std::ferror(in.get()) != 0; });
}

std::string readBytes(std::istream& in, std::string_view name)
{
    return readCapped(
        "\"" + printable(name) + "\"",
        [&](char* chunk, size_t size) {
            in.read(chunk, static_cast<std::streamsize>(size));
            return static_cast<size_t>(in.gcount());
        },
        [&] { return in.bad(); });
}

std::vector<std::string> textLines(std::string_view bytes) { return splitLines(decodeText(bytes)); }

std::vector<std::string> readLines(const std::filesystem::path& path) { return textLines(readBytes(path)); }

bool isPlainText(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // tab, line ends, vertical tab and form feed are a text's own controls
        if (c < 0x20 && !(c >= '\t' && c <= '\r'))
            return false;
        // C1 controls, U+0080 to U+009F: what Windows-1252 leaves unassigned,
        // or bytes that were never text
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

DecodedText readPlainTextDecoded(const std::filesystem::path& path)
{
    DecodedText decoded = decodeTextLines(readBytes(path));
    if (!isPlainText(decoded.text))
        throw NotTextError("The file " + quotedName(path) + " is not a text file.");
    return decoded;
}

std::string readPlainText(const std::filesystem::path& path) { return readPlainTextDecoded(path).text; }

std::vector<std::string> readPlainTextLines(const std::filesystem::path& path)
{
    return splitLines(readPlainText(path));
}

#ifdef _WIN32
// Windows keeps the names of its old devices in every folder, with any
// ending: "NUL", "con.ini", "COM1.txt".
bool namesAWindowsDevice(const std::filesystem::path& path)
{
    std::string stem = path.filename().string();
    stem = stem.substr(0, stem.find('.'));
    for (char& c : stem)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL")
        return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
}
#endif

std::string nonRegularKind(const std::filesystem::path& path)
{
#ifdef _WIN32
    if (namesAWindowsDevice(path))
        return "a device";
#endif
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
        return {};
    if (std::filesystem::is_directory(status))
        return "a folder";
    if (std::filesystem::is_fifo(status))
        return "a named pipe";
    if (std::filesystem::is_character_file(status) || std::filesystem::is_block_file(status))
        return "a device";
    if (std::filesystem::is_socket(status))
        return "a socket";
    return "not a regular file";
}

std::filesystem::path linkTarget(const std::filesystem::path& path)
{
    std::filesystem::path p = path;
    std::error_code ec;
    for (int hops = 0; hops < kMostLinksFollowed && std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec));
         ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
        if (ec)
            break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

void writeFileAtomically(const std::filesystem::path& path, const std::string& content, const ByteWriter& write)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);  // of the file a link names
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw UserError(failure("Cannot write file", path, ec));
    if (std::filesystem::is_directory(status))
        throw UserError("Cannot write file " + quotedName(path) + ": it is a folder.");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return writeInPlace(path, content, write);

    const std::filesystem::path target = linkTarget(path);
    const bool replacing = std::filesystem::exists(status);
    if (replacing && native::isReadOnly(target))
        throw UserError("The file " + quotedName(path) + " is read-only; it was left as it was.");

    TemporaryFile tmp(target);
    native::WriteHandle& out = tmp.handle();
    const bool written = send(content, write, [&](std::string_view b) { return !(ec = out.write(b)); });
    if (!written || ec)
        throw UserError(failure("Cannot write file", path, ec ? ec : std::make_error_code(std::errc::io_error)));
    if (replacing)
        out.copyPermissionsOf(target);  // best effort: a file of another owner keeps the folder's defaults
    if ((ec = out.sync()) || (ec = tmp.replace(target)))
        throw UserError(failure("Cannot write file", path, ec));
    removeStaleTemporaries(target);
}

std::string linesText(const std::vector<std::string>& lines)
{
    std::string content;
    // A reader takes a byte-order mark at the start for the encoding's, not
    // the text's: a text that begins with one gets a mark of its own.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!lines.empty() && lines.front().starts_with(kByteOrderMark))
        content = kByteOrderMark;
    for (const auto& l : lines) {
        content += l;
        content += "\r\n";
    }
    return content;
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines, const ByteWriter& write)
{
    const std::string text = linesText(lines);
    if (text.size() > kLargestReadableFile)
        throw FileTooLargeError("The text is too large to save as " + quotedName(path) + ": it would be " +
                                sizeBeyond(text.size(), kLargestReadableFile) +
                                ", and the largest file Brackwell reads back is " +
                                limitBelow(text.size(), kLargestReadableFile) + ". Nothing was written.");
    writeFileAtomically(path, text, write);
}

} // namespace brackwell
