#include "app/files/old_workspace_file.h"

#include <wx/strconv.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{

constexpr char kMagic[8] = {'T', 'B', 'N', 'V', 'L', 'H', 'Z', 'D'};
// Three reserved bytes and four reserved 32-bit fields after the version.
constexpr uint64_t kHeaderReserved = 3 + 4 * 4;
constexpr int kMaxVersion = 3;
constexpr int32_t kMaxPathLength = 32759;

// The reserved bytes at the end of a ROI record of a version.
uint64_t RecordReserved(int version)
{
    return (version >= 1 ? 8 : 0) + (version >= 2 ? 27 : 0) + (version >= 3 ? 9 : 0);
}

std::optional<int64_t> Truncated(double coordinate)
{
    // Also false for NaN. Integers beyond the int range fail the span check below.
    if (!(coordinate > -1e18 && coordinate < 1e18))
        return std::nullopt;
    return static_cast<int64_t>(coordinate);
}

// The first pixel and the pixel count from one corner coordinate to the other.
bool Span(double a, double b, int* start, int* length)
{
    const std::optional<int64_t> first = Truncated(a);
    const std::optional<int64_t> second = Truncated(b);
    if (!first || !second)
        return false;
    const int64_t low = std::min(*first, *second);
    const int64_t count = std::max(*first, *second) - low + 1;
    if (low < INT_MIN || low > INT_MAX || count > INT_MAX)
        return false;
    *start = static_cast<int>(low);
    *length = static_cast<int>(count);
    return true;
}

} // namespace

bool OldWorkspaceFile::Open(const wxString& path)
{
    return m_file.Open(path);
}

bool OldWorkspaceFile::ReadLittleEndian(int size, uint64_t* value)
{
    uint8_t bytes[8];
    if (!m_file.Read(bytes, size))
        return false;
    *value = 0;
    for (int i = size - 1; i >= 0; --i)
        *value = (*value << 8) | bytes[i];
    return true;
}

bool OldWorkspaceFile::ReadHeader(uint8_t* tag)
{
    char magic[sizeof(kMagic)];
    if (!m_file.Read(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0)
        return false;
    int8_t version = 0;
    if (!m_file.Read(&version, 1) || version > kMaxVersion)
        return false;
    // A version of 0 or below (a byte of 0x80 or more) is read like version 0.
    m_version = version > 0 ? version : 0;
    return m_file.Skip(kHeaderReserved) && m_file.Read(tag, 1);
}

bool OldWorkspaceFile::ReadPath(std::string* path)
{
    uint64_t stored = 0;
    if (!ReadLittleEndian(4, &stored))
        return false;
    const auto length = static_cast<int32_t>(static_cast<uint32_t>(stored));
    if (length < 0 || length > kMaxPathLength)
        return false;
    path->resize(length);
    return m_file.Read(path->data(), path->size());
}

bool OldWorkspaceFile::ReadCorners(double corners[4])
{
    for (int i = 0; i < 4; ++i)
    {
        uint64_t bits = 0;
        if (!ReadLittleEndian(8, &bits))
            return false;
        std::memcpy(&corners[i], &bits, sizeof(double));
    }
    return true;
}

bool OldWorkspaceFile::ReadNextTag(uint8_t* tag)
{
    return m_file.Skip(RecordReserved(m_version)) && m_file.Read(tag, 1);
}

wxString OldWorkspacePathText(const std::string& bytes)
{
    wxString text(bytes.data(), wxConvLibc, bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

std::optional<wxRect> OldWorkspaceRect(const double corners[4])
{
    wxRect rect;
    if (!Span(corners[0], corners[2], &rect.x, &rect.width) || !Span(corners[1], corners[3], &rect.y, &rect.height))
        return std::nullopt;
    return rect;
}
