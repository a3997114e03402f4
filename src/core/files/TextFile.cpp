#include "files/TextFile.h"

#include "files/Encoding.h"
#include "model/Errors.h"

#include <fstream>
#include <sstream>

namespace brackwell {

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

std::string readBytes(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw UserError("Cannot open file \"" + path.string() + "\": it is a folder.");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw UserError("Cannot open file \"" + path.string() + "\".");
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        throw UserError("Cannot read file \"" + path.string() + "\".");
    return std::move(buffer).str();
}

std::vector<std::string> readLines(const std::filesystem::path& path)
{
    return splitLines(decodeText(readBytes(path)));
}

void writeFileAtomically(const std::filesystem::path& path, const std::string& content, const ByteWriter& write)
{
    const std::filesystem::path tmp = path.string() + ".tmp";
    std::error_code ignored;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw UserError("Cannot create file \"" + path.string() + "\".");
        bool written;
        if (write) {
            written = write(out, content);
        } else {
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            written = true;
        }
        out.flush();
        if (!written || !out) {
            out.close();
            std::filesystem::remove(tmp, ignored);
            throw UserError("Cannot write file \"" + path.string() + "\".");
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ignored);
        throw UserError("Cannot write file \"" + path.string() + "\": " + ec.message() + ".");
    }
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines, const ByteWriter& write)
{
    std::string content;
    for (const auto& l : lines) {
        content += l;
        content += "\r\n";
    }
    writeFileAtomically(path, content, write);
}

} // namespace brackwell
