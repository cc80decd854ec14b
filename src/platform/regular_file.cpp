/*
 * Opens descriptors without blocking, so that open never waits, and checks them with fstat. Only
 * then does it switch them to blocking mode and wrap them in stdio streams.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* OpenRegularFileForReading(const char* path)
{
    // Without O_NONBLOCK the open of a named pipe waits for a writer, before fstat could tell.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        return StreamOverDescriptor(descriptor, "rb");
    close(descriptor);
    return nullptr;
}

std::FILE* StreamOverDescriptor(int descriptor, const char* mode)
{
    const int flags = fcntl(descriptor, F_GETFL);
    std::FILE* file = nullptr;
    // Clearing O_NONBLOCK keeps the stream's later reads and writes from failing with EAGAIN on a
    // descriptor opened not to wait.
    if (flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0)
        file = fdopen(descriptor, mode);
    // The descriptor is closed whether fcntl or fdopen failed, so after a null return the caller
    // no longer owns it.
    if (!file)
        close(descriptor);
    return file;
}

bool IsRegularFile(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}
