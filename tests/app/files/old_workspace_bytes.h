#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One ROI record of an older workspace file: the image path as stored and two corners.
struct OldRecord
{
    std::string path;
    double x1, y1, x2, y2;
};

// The bytes of an older workspace file of the version, written field by field as its layout
// gives them; every reserved field holds bytes that a reader must skip, not zeros. Without
// end, the file stops right after the last record, where its end tag belongs.
std::string OldWorkspaceBytes(int8_t version, const std::vector<OldRecord>& records, bool end = true);

// Little-endian fields.
std::string Int32Bytes(int32_t value);
std::string DoubleBytes(double value);
