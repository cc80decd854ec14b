#pragma once

#include <wx/image.h>
#include <wx/string.h>

// Saves the picture in the format that the path's extension names, in any letter case (the
// toolkit's image writers: PNG, JPEG, BMP, TIFF). The picture is encoded in memory and the
// file written through a FileReplacement, so the old file stays whole when the save fails.
// False, reporting nothing, when no writer serves the extension, the encoding fails or the
// file is refused or not written whole.
bool SaveImageFile(const wxImage& image, const wxString& path);
