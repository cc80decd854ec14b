#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

// Decodes a JPEG file into an RGB image as the toolkit's JPEG reader does (the same
// decoder, CMYK turned into RGB the same way), with two refusals that reader lacks: a
// picture that may not be decoded (see IsDecodable) is refused from its header, before its
// data is read, and a file whose decoder reports missing or damaged data (a file cut short,
// a damaged Huffman code) gives no image, where the toolkit's reader fills the gap with grey
// and calls the image loaded. Null for those and for any file that does not decode.
std::unique_ptr<wxImage> ReadJPEGFile(const wxString& path, uint64_t memory_bytes);
