/*
 * Keeps a batch run's log as one C stream opened in binary append mode. The constructor opens it,
 * Write and Flush turn short writes and flush failures into exceptions, and Close closes the
 * stream and clears the handle so the destructor leaves it alone. AppendBatchFailure opens its own
 * short-lived handle and ignores every failure.
 */
#include "app/batch/batch_log.h"

#include "document/vltx_exception.h"

namespace
{

const char* const kWriteError = "Write error, plobably disk is full.";

std::FILE* OpenForAppending(const wxString& path)
{
    // Binary mode keeps the CR LF line ends of the texts unchanged where text streams would
    // translate them.
    return std::fopen(path.fn_str(), "ab");
}

bool WriteWhole(std::FILE* file, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

} // namespace

CBatchLog::CBatchLog(const wxString& path) : mp_file(OpenForAppending(path))
{
    if (!mp_file)
        throw _VLTX_EXCEPTION("Couldn't open log file");
}

CBatchLog::~CBatchLog()
{
    if (mp_file)
        std::fclose(mp_file);
}

void CBatchLog::Write(const std::string& text)
{
    if (!WriteWhole(mp_file, text))
        throw _VLTX_EXCEPTION(kWriteError);
}

void CBatchLog::Flush()
{
    if (std::fflush(mp_file) != 0)
        throw _VLTX_EXCEPTION(kWriteError);
}

void CBatchLog::Close()
{
    // The handle is cleared before fclose can fail and throw, so the destructor never closes it a
    // second time.
    std::FILE* const file = mp_file;
    mp_file = nullptr;
    if (std::fclose(file) != 0)
        throw _VLTX_EXCEPTION(kWriteError);
}

void AppendBatchFailure(const wxString& path, const wxString& message)
{
    if (std::FILE* const file = OpenForAppending(path))
    {
        WriteWhole(file, message.utf8_string() + "\n");
        std::fclose(file);
    }
}
