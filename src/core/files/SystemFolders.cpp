/*
 * Finds the running executable, tests whether a folder takes new files and names the user's
 * settings folder, with one set of functions compiled for Windows and another for POSIX. The
 * settings folder is not created here, and it falls back to the temporary directory when the
 * environment gives no usable place.
 */
#include "files/SystemFolders.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace brackwell {

#ifdef _WIN32

std::filesystem::path runningExecutable(const char* argv0)
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            break;
        // A path that does not fit is cut and the count returned equals the buffer size, so only a
        // smaller count means a whole path; otherwise the buffer doubles and the call is repeated.
        if (n < buffer.size()) {
            buffer.resize(n);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
    std::error_code ec;
    return argv0 && *argv0 ? std::filesystem::absolute(argv0, ec) : std::filesystem::path();
}

// The folder's permissions are not enough to tell (Program Files looks
// writable to _waccess), so try what a save would do: create a file there.
bool canCreateFilesIn(const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    const std::filesystem::path probe =
        folder / (L"brackwell-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp");
    // Closing the handle deletes the probe; the process id in its name keeps two running copies
    // apart.
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

std::filesystem::path userSettingsFolder()
{
    if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData)
        return std::filesystem::path(appData) / L"Brackwell";
    return std::filesystem::temp_directory_path() / L"Brackwell";
}

#else

std::filesystem::path runningExecutable(const char* argv0)
{
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self;
    if (!argv0 || !*argv0)
        return {};
    return std::filesystem::absolute(argv0, ec);
}

bool canCreateFilesIn(const std::filesystem::path& folder)
{
    // Creating an entry takes search permission on the folder as well as write permission.
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path userSettingsFolder()
{
    // A relative value is passed over, as the XDG specification asks, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "brackwell";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "brackwell";
    return std::filesystem::temp_directory_path() / "brackwell";
}

#endif

} // namespace brackwell
