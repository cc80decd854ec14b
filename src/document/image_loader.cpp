#include "document/image_loader.h"

#include "document/jpeg_reader.h"

#include <wx/filename.h>
#include <wx/log.h>


namespace
{

wxBitmapType ImageTypeOf(const wxString& path)
{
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

template <class Handler>
void AddHandlerOnce(wxBitmapType type)
{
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
    const wxBitmapType type = ImageTypeOf(path);
    if (type == wxBITMAP_TYPE_INVALID)
        return nullptr;
    if (type == wxBITMAP_TYPE_JPEG)
        return ReadJPEGFile(path);
    auto image = std::make_unique<wxImage>();
    // The callers report a failure in their own words.
    wxLogNull quiet;
    if (!image->LoadFile(path, type, 0) || !image->IsOk())
        return nullptr;
    return image;
}
