/*
 * Copies a window's client area from the screen into a 24-bit bitmap and converts it to an image,
 * either directly or after a repaint, and can save the repainted capture as a PNG file.
 */
#include "support/gui/window_capture.h"

#include "support/gui/gui_events.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

namespace testsupport
{

wxImage CaptureClientArea(wxWindow& window)
{
    // When the repaint does not happen, the result is an invalid image, which SaveClientArea then
    // refuses to write.
    if (!RepaintAndWait(window))
        return wxImage();
    return CaptureClientAreaAsShown(window);
}

wxImage CaptureClientAreaAsShown(wxWindow& window)
{
    const wxSize size = window.GetClientSize();
    // A window with no client area gives an invalid image instead of a zero-sized bitmap.
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxClientDC source(&window);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    return bitmap.ConvertToImage();
}

bool SaveClientArea(wxWindow& window, const std::string& path)
{
    const wxImage image = CaptureClientArea(window);
    return image.IsOk() && image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

} // namespace testsupport
