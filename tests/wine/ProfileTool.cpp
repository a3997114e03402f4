// Reads and writes an initialisation file with Windows' own profile functions,
// so that the tests under Wine can compare what Windows reads with what
// brackwell-cli reads, and give brackwell-cli files that Windows wrote.
//
//   profile-tool read FILE KEYS     prints the value of each "SECTION/KEY" line
//                                   of KEYS, one per line
//   profile-tool write FILE VALUES  writes each "SECTION/KEY=VALUE" line of VALUES
//
// KEYS, VALUES and the output are UTF-8.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::vector<std::string> linesOf(const wchar_t* file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A path Windows takes as it is: without a folder, the profile functions would
// look in the Windows folder.
std::wstring fullPath(const wchar_t* file)
{
    wchar_t full[MAX_PATH * 4];
    const DWORD n = GetFullPathNameW(file, static_cast<DWORD>(std::size(full)), full, nullptr);
    return n > 0 && n < std::size(full) ? std::wstring(full, n) : std::wstring(file);
}

std::wstring valueOf(const std::wstring& file, const std::wstring& section, const std::wstring& key)
{
    for (DWORD size = 1u << 12; size <= (1u << 26); size *= 4) {
        std::wstring buffer(size, L'\0');
        const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer.data(), size, file.c_str());
        if (n + 1 < size)
            return buffer.substr(0, n);
    }
    return L"(too long)";
}

int read(const wchar_t* file, const wchar_t* keys)
{
    const std::wstring path = fullPath(file);
    _setmode(_fileno(stdout), _O_BINARY);  // line ends as written, not as the console's
    std::string out;
    for (const std::string& line : linesOf(keys)) {
        const size_t slash = line.find('/');
        out += narrow(valueOf(path, wide(line.substr(0, slash)), wide(line.substr(slash + 1)))) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int write(const wchar_t* file, const wchar_t* values)
{
    const std::wstring path = fullPath(file);
    for (const std::string& line : linesOf(values)) {
        const size_t slash = line.find('/');
        const size_t eq = line.find('=', slash);
        if (!WritePrivateProfileStringW(wide(line.substr(0, slash)).c_str(),
                                        wide(line.substr(slash + 1, eq - slash - 1)).c_str(),
                                        wide(line.substr(eq + 1)).c_str(), path.c_str()))
            return 1;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 4 && std::wstring(argv[1]) == L"read")
        return read(argv[2], argv[3]);
    if (argc == 4 && std::wstring(argv[1]) == L"write")
        return write(argv[2], argv[3]);
    std::fputs("usage: profile-tool read FILE KEYS | profile-tool write FILE VALUES\n", stderr);
    return 2;
}
