/*
 * Wraps a stdio stream whose size is measured once on opening; every read and seek is checked
 * against that size and the tracked position, so Left never goes below zero.
 */
#include "document/binary_file_reader.h"

#include "platform/regular_file.h"

BinaryFileReader::~BinaryFileReader()
{
    if (m_file)
        std::fclose(m_file);
}

bool BinaryFileReader::Open(const wxString& path)
{
    m_file = OpenRegularFileForReading(path.fn_str());
    // The size is taken by seeking to the end, then the stream is put back at the start.
    if (!m_file || fseeko(m_file, 0, SEEK_END) != 0)
        return false;
    const off_t size = ftello(m_file);
    if (size < 0 || fseeko(m_file, 0, SEEK_SET) != 0)
        return false;
    m_size = static_cast<uint64_t>(size);
    m_position = 0;
    return true;
}

bool BinaryFileReader::Read(void* into, size_t size)
{
    if (!m_file || size > Left() || std::fread(into, 1, size, m_file) != size)
        return false;
    m_position += size;
    return true;
}

bool BinaryFileReader::Skip(uint64_t size)
{
    // Checking against Left first keeps m_position + size from overflowing: a size past the end
    // fails before the addition.
    return size <= Left() && Seek(m_position + size);
}

bool BinaryFileReader::Seek(uint64_t offset)
{
    if (!m_file || offset > m_size || fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    m_position = offset;
    return true;
}
