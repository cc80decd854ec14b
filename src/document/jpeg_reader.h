#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

// Decodes a JPEG file into an RGB image as the toolkit's JPEG reader does (the same
// decoder, CMYK turned into RGB the same way), with a refusal that reader lacks: a picture
// that may not be decoded (see IsDecodable) is refused from its header, before its data is
// read. Null for that and for any file that does not decode.
std::unique_ptr<wxImage> ReadJPEGFile(const wxString& path, uint64_t memory_bytes);
