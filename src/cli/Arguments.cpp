/*
 * Collects the program's arguments as UTF-8 strings and builds a null-ended array of pointers into
 * them, from the wide command line on Windows and from argv elsewhere or when that yields nothing.
 */
#include "Arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#endif

namespace brackwell::cli {

namespace {

#ifdef _WIN32
std::string utf8Of(const wchar_t* text)
{
    const int length = static_cast<int>(wcslen(text));
    // The length leaves out the final null, so n does too and the string gets no stray null at its
    // end.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}
#endif

} // namespace

Arguments::Arguments(int argc, char** argv)
{
#ifdef _WIN32
    int wideCount = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount)) {
        for (int i = 0; i < wideCount; ++i)
            texts_.push_back(utf8Of(wide[i]));
        LocalFree(wide);
    }
    if (texts_.empty())
#endif
        texts_.assign(argv, argv + argc);
    // Only once texts_ is complete: growing the vector can move its strings and leave earlier
    // pointers dangling.
    for (std::string& t : texts_)
        pointers_.push_back(t.data());
    pointers_.push_back(nullptr);
}

} // namespace brackwell::cli
