/*
 * Loads image files by their extension. The extension picks the format. JPEG goes to ReadJPEGFile,
 * which checks its own header. For PNG, TIFF and BMP, the file's header declaration is read first
 * and checked against the memory limit before the toolkit decodes the file. Every failure returns
 * null with the toolkit's log silenced. AddImageHandlers registers the PNG, JPEG and TIFF handlers
 * only when they are not already present.
 */
#include "document/image_loader.h"

#include "document/binary_file_reader.h"
#include "document/image_declaration.h"
#include "document/jpeg_reader.h"
#include "platform/physical_memory.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <optional>

namespace
{

wxBitmapType ImageTypeOf(const wxString& path)
{
    // The extension is lower-cased, so "PHOTO.JPG" loads as JPEG.
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "jpg" || extension == "jpeg" || extension == "jpe")
        return wxBITMAP_TYPE_JPEG;
    if (extension == "bmp")
        return wxBITMAP_TYPE_BMP;
    if (extension == "png")
        return wxBITMAP_TYPE_PNG;
    if (extension == "tif" || extension == "tiff")
        return wxBITMAP_TYPE_TIFF;
    return wxBITMAP_TYPE_INVALID;
}

// Whether the picture that the file's header declares may be decoded; a header that
// cannot be read declares nothing that may.
bool IsDeclaredDecodable(const wxString& path, wxBitmapType type, uint64_t memory_bytes)
{
    BinaryFileReader file;
    // A file that cannot be opened is not decodable.
    if (!file.Open(path))
        return false;
    std::optional<DeclaredImage> declared;
    if (type == wxBITMAP_TYPE_PNG)
        declared = ReadPNGDeclaration(file);
    else if (type == wxBITMAP_TYPE_TIFF)
        declared = ReadTIFFDeclaration(file);
    else
        declared = ReadBMPDeclaration(file);
    // A header that could not be read gives no declaration, so the result is false.
    return declared && IsDecodable(*declared, memory_bytes);
}

template <class Handler>
void AddHandlerOnce(wxBitmapType type)
{
    // Checking first means repeated calls never register the same format twice.
    if (!wxImage::FindHandler(type))
        wxImage::AddHandler(new Handler);
}

} // namespace

void AddImageHandlers()
{
    AddHandlerOnce<wxPNGHandler>(wxBITMAP_TYPE_PNG);
    AddHandlerOnce<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
    AddHandlerOnce<wxTIFFHandler>(wxBITMAP_TYPE_TIFF);
}

std::unique_ptr<wxImage> LoadImageFile(const wxString& path)
{
    // The limit is the machine's physical memory.
    return LoadImageFile(path, PhysicalMemoryBytes());
}

std::unique_ptr<wxImage> LoadImageFile(const wxString& path, uint64_t memory_bytes)
{
    const wxBitmapType type = ImageTypeOf(path);
    if (type == wxBITMAP_TYPE_INVALID)
        return nullptr;
    if (type == wxBITMAP_TYPE_JPEG)
        return ReadJPEGFile(path, memory_bytes);
    if (!IsDeclaredDecodable(path, type, memory_bytes))
        return nullptr;
    auto image = std::make_unique<wxImage>();
    // The callers report a failure in their own words.
    wxLogNull quiet;
    // Index 0 asks for the first image of a file that holds several, such as a multi-page TIFF.
    if (!image->LoadFile(path, type, 0) || !image->IsOk())
        return nullptr;
    return image;
}
