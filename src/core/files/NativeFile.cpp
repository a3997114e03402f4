/*
 * Wraps the system's file, process and locking calls, once for Windows and once for POSIX, behind
 * the same functions. WriteHandle and FileLock keep the native handle as an integer, with kClosed
 * for none, and give it up in their destructors. A close made by the destructor drops its error,
 * so a caller that must know whether the data arrived calls sync() and close() itself. copyToNew
 * is shared by both systems and shows that order: create, write, sync, close, and remove the new
 * file on failure.
 */
#include "files/NativeFile.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brackwell::native {

namespace {

// Has to equal the initial handle_ in the header, or a default-constructed object would look open.
constexpr std::intptr_t kClosed = -1;

// Call it directly after the failing call, since a later system call may overwrite the code.
std::error_code lastError()
{
#ifdef _WIN32
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

} // namespace

WriteHandle::~WriteHandle() { close(); }

// The source is marked closed so that its destructor does not close the same handle again.
WriteHandle::WriteHandle(WriteHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }

WriteHandle& WriteHandle::operator=(WriteHandle&& other) noexcept
{
    // Without this test a self-move would close the handle and then lose it.
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = kClosed;
    }
    return *this;
}

bool WriteHandle::isOpen() const { return handle_ != kClosed; }

#ifdef _WIN32

namespace {

HANDLE asHandle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

} // namespace

std::error_code WriteHandle::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB: 3 GiB
        // take at least three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(asHandle(handle_), bytes.data(), chunk, &written, nullptr))
            return lastError();
        bytes.remove_prefix(written);
    }
    return {};
}

std::error_code WriteHandle::sync()
{
    return FlushFileBuffers(asHandle(handle_)) ? std::error_code{} : lastError();
}

std::error_code WriteHandle::copyPermissionsOf(const std::filesystem::path&) { return {}; }

std::error_code WriteHandle::close()
{
    // A repeated close succeeds and does nothing, which lets the destructor run after an explicit
    // close().
    if (handle_ == kClosed)
        return {};
    const bool ok = CloseHandle(asHandle(handle_));
    handle_ = kClosed;
    return ok ? std::error_code{} : lastError();
}

WriteHandle WriteHandle::createNew(const std::filesystem::path& file, std::error_code& error)
{
    // CREATE_NEW makes the existence check and the creation one step. The share mode of 0 keeps
    // others from opening the file until this handle is closed.
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = lastError();
        return {};
    }
    error.clear();
    return WriteHandle(reinterpret_cast<std::intptr_t>(h));
}

WriteHandle WriteHandle::openExisting(const std::filesystem::path& file, std::error_code& error)
{
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = lastError();
        return {};
    }
    error.clear();
    return WriteHandle(reinterpret_cast<std::intptr_t>(h));
}

bool isReadOnly(const std::filesystem::path& file)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing file would
    // count as read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // MOVEFILE_COPY_ALLOWED is not given, so a move to another volume fails instead of turning
    // into a copy, which would not be one step.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return lastError();
}

unsigned long processId() { return GetCurrentProcessId(); }

bool processRunning(unsigned long id)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;  // there, but another user's
    DWORD code = 0;
    // An ended process can still be opened while someone holds a handle to it, so opening it
    // proves nothing; the exit code decides.
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}
std::FILE* openToRead(const std::filesystem::path& file) { return _wfopen(file.c_str(), L"rb"); }

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience, std::error_code& error)
{
    HANDLE h = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)  // another user's lock file
        h = CreateFileW(lockFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = lastError();
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (true) {
        // The zeroed offset and the two MAXDWORD halves of the length cover the whole range, so
        // even an empty lock file can be locked.
        OVERLAPPED whole{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
            handle_ = reinterpret_cast<std::intptr_t>(h);
            error.clear();
            return;
        }
        // Only a lock held elsewhere is worth another try. The deadline is checked after the
        // attempt, so a patience of zero still tries once.
        if (GetLastError() != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= giveUp) {
            error = GetLastError() == ERROR_LOCK_VIOLATION ? std::make_error_code(std::errc::timed_out) : lastError();
            CloseHandle(h);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FileLock::~FileLock()
{
    if (handle_ != kClosed)
        CloseHandle(asHandle(handle_));  // closing the handle releases its lock
}

#else

std::error_code WriteHandle::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // write() may take fewer bytes than offered; the loop goes on with the rest, and repeats a
        // call that a signal interrupted.
        const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

std::error_code WriteHandle::sync()
{
    return ::fsync(static_cast<int>(handle_)) == 0 ? std::error_code{} : lastError();
}

std::error_code WriteHandle::copyPermissionsOf(const std::filesystem::path& model)
{
    struct stat st {};
    if (::stat(model.c_str(), &st) != 0)
        return lastError();
    // The mask keeps the permission, set-id and sticky bits and drops the file type. Unlike the
    // mode given to open(), fchmod is not narrowed by the umask.
    return ::fchmod(static_cast<int>(handle_), st.st_mode & 07777) == 0 ? std::error_code{} : lastError();
}

std::error_code WriteHandle::close()
{
    if (handle_ == kClosed)
        return {};
    const int result = ::close(static_cast<int>(handle_));
    // The descriptor is given up even when close() fails: Linux has released the number by then,
    // and a second close could hit a file another thread has just opened.
    handle_ = kClosed;
    return result == 0 ? std::error_code{} : lastError();
}

WriteHandle WriteHandle::createNew(const std::filesystem::path& file, std::error_code& error)
{
    // 0666 before the user's umask: the permissions of any new file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = lastError();
        return {};
    }
    error.clear();
    return WriteHandle(fd);
}

WriteHandle WriteHandle::openExisting(const std::filesystem::path& file, std::error_code& error)
{
    // Without O_CREAT a missing file is an error, and without O_TRUNC the present content stays.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = lastError();
        return {};
    }
    error.clear();
    return WriteHandle(fd);
}

bool isReadOnly(const std::filesystem::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return false;
    // access() lets root write whatever the mode says, so the write bits are tested first;
    // access() then covers files that only others may write.
    return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // rename() swaps the name atomically but only within one file system, so both paths must lie
    // on the same one.
    if (::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    // The new name is on the disk once the folder is.
    std::filesystem::path folder = to.parent_path();
    // A bare name such as "a.ini" has no parent path; its folder is the current one.
    if (folder.empty())
        folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

unsigned long processId() { return static_cast<unsigned long>(::getpid()); }

bool processRunning(unsigned long id)
{
    const auto pid = static_cast<pid_t>(id);
    // kill() takes zero and negative numbers as process groups. The comparison rejects numbers
    // that do not fit pid_t: with 32 bits, 4294967297 would otherwise be taken for process 1.
    if (pid <= 0 || static_cast<unsigned long>(pid) != id)
        return false;
    // Signal 0 delivers nothing and only checks that the process can be signalled.
    return ::kill(pid, 0) == 0 || errno == EPERM;  // EPERM: there, but another user's
}
std::FILE* openToRead(const std::filesystem::path& file) { return std::fopen(file.c_str(), "rb"); }

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience, std::error_code& error)
{
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A lock file that another user left: the lock is the file's, not its
    // content's, and reading is all it takes.
    if (fd < 0 && errno == EACCES)
        fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = lastError();
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (true) {
        // flock() ties the lock to this opening of the file, so two FileLock objects in one
        // process exclude each other too.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            handle_ = fd;
            error.clear();
            return;
        }
        // Kept at once, because the calls that follow may change errno.
        const int why = errno;
        if ((why != EWOULDBLOCK && why != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
            error = why == EWOULDBLOCK ? std::make_error_code(std::errc::timed_out)
                                       : std::error_code(why, std::generic_category());
            ::close(fd);
            return;
        }
        // Polling may overrun the patience by about one pause: with 50 ms, the tries fall near 0,
        // 20, 40 and 60 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FileLock::~FileLock()
{
    // The lock file itself stays on disk. If it were removed, one process could hold the old file
    // while another locked a new one of the same name.
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));  // closing the file releases its lock
}

#endif

std::error_code copyToNew(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(openToRead(from), &std::fclose);
    if (!in)
        return {errno, std::generic_category()};
    std::error_code error;
    WriteHandle out = WriteHandle::createNew(to, error);
    // Returns before the cleanup below, so a file that already had the name is not removed.
    if (error)
        return error;
    char chunk[1u << 16];
    for (size_t got; !error && (got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;)
        error = out.write({chunk, got});
    // fread() returns 0 both at the end and on a read error; only ferror() tells them apart.
    if (!error && std::ferror(in.get()))
        error = std::make_error_code(std::errc::io_error);
    if (!error)
        error = out.sync();
    // Closes after a failure too, since Windows would not remove the file while this handle is
    // open. The first error is the one reported.
    const std::error_code closed = out.close();
    if (!error)
        error = closed;
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(to, ignored);
    }
    return error;
}

} // namespace brackwell::native
