#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <memory>

// Decodes a JPEG file into an RGB image as the toolkit's JPEG reader does (the same
// decoder, CMYK turned into RGB the same way), but with the decoder's own error handling
// in reach. Null for a file that does not decode.
std::unique_ptr<wxImage> ReadJPEGFile(const wxString& path);
