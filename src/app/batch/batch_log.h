#pragma once

#include <wx/string.h>

#include <cstdio>
#include <string>

// The log of a batch run, open for appending. Texts (UTF-8) are written exactly as given:
// the line ends are in the texts. Every failure throws _VLTX_EXCEPTION with the message
// the log reports: "Couldn't open log file" when it cannot be opened, "Write error,
// plobably disk is full." when a text does not reach the file whole.
class CBatchLog
{
public:
    explicit CBatchLog(const wxString& path);
    ~CBatchLog();
    CBatchLog(const CBatchLog&) = delete;
    CBatchLog& operator=(const CBatchLog&) = delete;

    void Write(const std::string& text);
    // Puts everything written so far into the file, so that another handle may append after it.
    void Flush();
    // Flushes and closes; a failure here is a write error too.
    void Close();

private:
    std::FILE* mp_file;
};

// Appends message and a line feed to the log at path, after a failed run; nothing
// happens when the log cannot be opened or written.
void AppendBatchFailure(const wxString& path, const wxString& message);
