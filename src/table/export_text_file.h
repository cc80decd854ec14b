#pragma once

#include "platform/file_replacement.h"

#include <string>
#include <string_view>

// The file a table export writes: buffered, every write checked, and put in place of the
// previous file only when all of it was written, so a failed export keeps the old one.
// Lines end with CR LF, written explicitly.
class ExportTextFile
{
public:
    explicit ExportTextFile(const wxString& path);
    ExportTextFile(const ExportTextFile&) = delete;
    ExportTextFile& operator=(const ExportTextFile&) = delete;

    bool IsOpen() const { return m_replacement.Get() != nullptr; }

    void Put(std::string_view text);
    void PutLine(std::string_view text);
    void EndLine() { Put("\r\n"); }

    // Writes out what is buffered; false once any write has failed.
    bool Drain();
    bool Failed() const { return m_failed; }
    // Writes the rest, closes the file and puts it in place; false when anything failed.
    bool Commit();

private:
    FileReplacement m_replacement;
    std::string m_buffer;
    bool m_failed = false;
};
