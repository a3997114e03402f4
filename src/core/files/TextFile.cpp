#include "files/TextFile.h"

#include "model/Errors.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace brackwell {

std::vector<std::string> readLines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw UserError("Cannot open file \"" + path.string() + "\".");
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        throw UserError("Cannot read file \"" + path.string() + "\".");
    const std::string text = buffer.str();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return lines;
}

void writeFileAtomically(const std::filesystem::path& path, const std::string& content)
{
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw UserError("Cannot create file \"" + path.string() + "\".");
        out << content;
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            throw UserError("Cannot write file \"" + path.string() + "\".");
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        throw UserError("Cannot write file \"" + path.string() + "\".");
    }
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& l : lines) {
        content += l;
        content += "\r\n";
    }
    writeFileAtomically(path, content);
}

} // namespace brackwell
