#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

// Registers the toolkit's PNG, JPEG and TIFF image readers (BMP is always there). Start-up
// and every program that opens images calls it once before the first load; again is harmless.
void AddImageHandlers();

// Loads an image file by its extension, whatever its letter case: "jpg", "jpeg" and "jpe" as
// JPEG, "bmp", "png", "tif" and "tiff" as TIFF. Null, without reading the file, for any other
// extension; null for a file that does not give a valid image: one whose header declares a
// picture that may not be decoded (more than 2^29 pixels, or a decoding larger than the
// machine's memory), refused before it is decoded, and a JPEG whose decoder reports missing
// or damaged data. Reports nothing.
std::unique_ptr<wxImage> LoadImageFile(const wxString& path);
// The same with the memory a decoding may take.
std::unique_ptr<wxImage> LoadImageFile(const wxString& path, uint64_t memory_bytes);
