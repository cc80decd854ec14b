#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Reads bytes of a file whose size is known when it is opened: a read or seek that would
// pass the end fails instead of reaching past it, so offsets taken from the file itself
// can be followed safely.
class BinaryFileReader
{
public:
    BinaryFileReader() = default;
    ~BinaryFileReader();
    BinaryFileReader(const BinaryFileReader&) = delete;
    BinaryFileReader& operator=(const BinaryFileReader&) = delete;

    // Opens the regular file named by path (UTF-8 on disk); false when it cannot be read or
    // is no regular file (see OpenRegularFileForReading).
    bool Open(const wxString& path);

    // Reads exactly size bytes, or fails when fewer are left.
    bool Read(void* into, size_t size);
    bool Skip(uint64_t size);
    // Moves to offset from the start; fails for an offset past the end.
    bool Seek(uint64_t offset);

    uint64_t Tell() const { return m_position; }
    uint64_t Left() const { return m_size - m_position; }

private:
    std::FILE* m_file = nullptr;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
};
