#include "StandardStreams.h"

#include <iostream>
#include <streambuf>

#include <fcntl.h>
#ifdef _WIN32
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace brackwell::cli {

namespace {

// Takes no byte: every write to a stream on it fails.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

bool descriptorOpen(int fd)
{
#ifdef _WIN32
    return _get_osfhandle(fd) >= 0;
#else
    return ::fcntl(fd, F_GETFD) != -1;
#endif
}

// Gives a closed descriptor to the null device (the lowest free descriptor
// is the one taken).
void fillWithNullDevice(int fd)
{
#ifndef _WIN32
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd)
        ::close(opened);
#else
    (void)fd;
#endif
}

} // namespace

void useBinaryStandardStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

bool guardClosedStandardStreams()
{
    // Never destroyed: the streams are flushed once more after every static
    // object has gone.
    static RefusingBuffer* const refusing = new RefusingBuffer;
    const bool open[] = {descriptorOpen(0), descriptorOpen(1), descriptorOpen(2)};
    for (int fd : {0, 1, 2})
        if (!open[fd])
            fillWithNullDevice(fd);  // in this order, each lands on its own number
    if (!open[1])
        std::cout.rdbuf(refusing);
    return open[0];
}

void finishStandardOutput()
{
    std::cout.flush();
    if (!std::cout)
        throw OutputError("Cannot write to standard output: the disk is full, or the output was closed.");
}

} // namespace brackwell::cli
