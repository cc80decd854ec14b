/*
 * Builds the bytes of older workspace files for tests: a fixed header, then one tagged record per
 * ROI whose trailing reserved block grows with the version, then an optional end byte. Int32Bytes
 * and DoubleBytes write every number least significant byte first, whatever the host's byte order.
 */
#include "old_workspace_bytes.h"

#include <cstring>

namespace
{

// The reserved bytes that end a record: 8 from version 1, 27 more from version 2 and 9 more
// from version 3.
size_t ReservedRecordBytes(int8_t version)
{
    switch (version)
    {
    case 1:
        return 8;
    case 2:
        return 8 + 27;
    case 3:
        return 8 + 27 + 9;
    default:
        // Unknown versions get no reserved bytes.
        return 0;
    }
}

} // namespace

std::string Int32Bytes(int32_t value)
{
    // Unsigned bits make the shifts defined for negative values; each char keeps the low byte, so
    // -1 gives four 0xFF bytes and 0x7FFFFFFF gives FF FF FF 7F.
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

std::string DoubleBytes(double value)
{
    uint64_t bits = 0;
    // Copies the raw IEEE bit pattern rather than converting the value.
    std::memcpy(&bits, &value, sizeof(bits));
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<char>(bits >> (8 * i)));
    return bytes;
}

std::string OldWorkspaceBytes(int8_t version, const std::vector<OldRecord>& records, bool end)
{
    // Magic, version, three reserved bytes and four reserved 32-bit fields.
    std::string bytes = "TBNVLHZD";
    bytes.push_back(static_cast<char>(version));
    bytes += std::string(3, '\x5A') + Int32Bytes(-1) + Int32Bytes(0x7FFFFFFF) + Int32Bytes(12345) + Int32Bytes(-7);
    for (const OldRecord& record : records)
    {
        bytes.push_back('\xFE');
        // The path is stored as a 32-bit byte count followed by its bytes, with no terminator.
        bytes += Int32Bytes(static_cast<int32_t>(record.path.size())) + record.path;
        bytes += DoubleBytes(record.x1) + DoubleBytes(record.y1) + DoubleBytes(record.x2) + DoubleBytes(record.y2);
        // For version 2 this adds 35 filler bytes per record, each non-zero so that a reader must
        // skip them rather than rely on zeros.
        bytes += std::string(ReservedRecordBytes(version), '\xA5');
    }
    if (end)
        bytes.push_back('\0');
    return bytes;
}
