#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

// The few file operations the standard library does not offer: exclusive
// creation, syncing to disk, keeping permission bits, replacing a file in one
// step and locking. Each has a POSIX and a Windows form; nothing else in the
// program calls the operating system's file functions.
namespace brackwell::native {

// A file open for writing. Closed when it goes out of scope.
class WriteHandle {
public:
    WriteHandle() = default;
    ~WriteHandle();
    WriteHandle(WriteHandle&& other) noexcept;
    WriteHandle& operator=(WriteHandle&& other) noexcept;
    WriteHandle(const WriteHandle&) = delete;
    WriteHandle& operator=(const WriteHandle&) = delete;

    bool isOpen() const;
    // Writes every byte, however many calls that takes.
    std::error_code write(std::string_view bytes);
    // Returns once the data written so far is on the disk.
    std::error_code sync();
    // Gives the file the permission bits of `model` (nothing to do on Windows,
    // where a file takes the rights of its folder).
    std::error_code copyPermissionsOf(const std::filesystem::path& model);
    std::error_code close();

    // A new file that did not exist before; fails when the name is taken. It
    // gets the permissions any new file of the user gets.
    static WriteHandle createNew(const std::filesystem::path& file, std::error_code& error);
    // A file that exists and is written where it stands, without truncating:
    // a pipe, a terminal, a device.
    static WriteHandle openExisting(const std::filesystem::path& file, std::error_code& error);

private:
    explicit WriteHandle(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_ = -1;
};

// A file open for reading bytes with C's stdio (lighter than a file stream,
// which brings every locale facet with it); null when it cannot be opened.
// The caller closes it.
std::FILE* openToRead(const std::filesystem::path& file);

// Copies a file's bytes to a new file that did not exist before (it fails
// when the name is taken), as std::filesystem::copy_file does without the
// file streams that libc++ brings along with it.
std::error_code copyToNew(const std::filesystem::path& from, const std::filesystem::path& to);

// True when the file exists and the user may not change it (no write right,
// or marked read-only, which holds even for an administrator).
bool isReadOnly(const std::filesystem::path& file);

// Puts `from` in the place of `to` in one step: a reader sees the old file or
// the new one, never a mix, and the change is on the disk when this returns.
std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The process's number, to make names that other processes do not use.
unsigned long processId();
// Whether a process of that number is running (any user's).
bool processRunning(unsigned long id);

// An exclusive lock held on a lock file as long as the object lives. Other
// processes taking the same lock wait for it; the lock goes away with the
// process, so a crash leaves nothing locked. A lock file that only another
// user may write (left in a shared folder) is locked all the same, read-only.
class FileLock {
public:
    // Waits up to `patience` for the lock; `error` is set when the file could
    // not be opened or the lock not be had in time (std::errc::timed_out).
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience, std::error_code& error);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    std::intptr_t handle_ = -1;
};

} // namespace brackwell::native
