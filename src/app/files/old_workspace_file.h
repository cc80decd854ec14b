#pragma once

#include "document/binary_file_reader.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>

// The record tags of an older workspace file.
constexpr uint8_t kOldWorkspaceEndTag = 0;
constexpr uint8_t kOldWorkspaceROITag = 0xFE;

// The fields of an older workspace file, read in file order: the header, then per record its
// image path, its corners and its reserved fields, each record introduced by a tag. Every read
// fails, instead of passing the end, when the file holds fewer bytes than the field needs.
class OldWorkspaceFile
{
public:
    // False when the file cannot be opened at all.
    bool Open(const wxString& path);
    // The header with the first tag; false when short, of another magic or of a version above 3.
    bool ReadHeader(uint8_t* tag);
    // The image path of a ROI record, as stored (8-bit text); false when short or when the
    // stored length is out of range.
    bool ReadPath(std::string* path);
    // The two corners x1, y1, x2, y2; false when short.
    bool ReadCorners(double corners[4]);
    // Skips the reserved fields of the file's version and reads the next tag; false when short.
    bool ReadNextTag(uint8_t* tag);

private:
    bool ReadLittleEndian(int size, uint64_t* value);

    BinaryFileReader m_file;
    int m_version = 0;
};

// The stored path as text in the C library's current character set; bytes that it cannot
// convert are taken as Latin-1, so that the path can still be named to the user.
wxString OldWorkspacePathText(const std::string& bytes);

// The rectangle spanned by two corners, both included, each coordinate truncated toward
// zero; none when a coordinate is not a number or the rectangle lies beyond the int range.
std::optional<wxRect> OldWorkspaceRect(const double corners[4]);
