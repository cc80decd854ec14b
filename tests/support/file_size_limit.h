#pragma once

#include <sys/resource.h>

namespace testsupport
{

// While the object lives, writes that would make a regular file larger than the limit fail
// (with EFBIG instead of the signal), as writes do on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous;
    void (*m_previous_handler)(int);
};

}  // namespace testsupport
