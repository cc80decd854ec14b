/*
 * Lowers the process's soft file-size limit for the object's life and ignores SIGXFSZ, so
 * oversized writes fail instead of killing the process; the destructor restores both.
 */
#include "support/file_size_limit.h"

#include <csignal>

namespace testsupport
{

FileSizeLimit::FileSizeLimit(rlim_t bytes) : m_previous_handler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limited = m_previous;
    // Only the soft limit changes, so the destructor can raise it back.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previous_handler);
}

}  // namespace testsupport
