#pragma once

#include "main_frame_fixture.h"

#include <wx/event.h>
#include <wx/image.h>

class CImageDocument;
class CImageView;
class CImageWindow;

// The main window whose documents are shown by image views, with the edge image open: 200 x
// 240 pixels, a vertical edge tilted by 5 degrees through the middle, dark left of it and light
// right of it (support/document/edge_document.h). The window is 900 x 700 pixels, so that the
// image shows whole at 1:1. The image windows' drag state is reset before and after.
class ImageViewTest : public MainFrameTest
{
protected:
    ImageViewTest();
    ~ImageViewTest() override;

    // Opens the file as the command line does and waits until its window has painted.
    CImageDocument* Open(const wxString& path);

    CImageDocument& Document() const { return *mp_doc; }
    CImageView& ImageView() const;
    CImageWindow& Window() const;

    // The client point showing image pixel p.
    wxPoint ClientPoint(const wxPoint& p) const;

    // Mouse events as the toolkit delivers them, at client points.
    void Mouse(wxEventType type, const wxPoint& client, int modifiers = wxMOD_NONE);
    // Presses the left button on one image pixel, moves to another and releases it there.
    void Drag(const wxPoint& from, const wxPoint& to, int modifiers = wxMOD_NONE);
    void Click(const wxPoint& pixel, int modifiers = wxMOD_NONE);
    void Key(int keycode);
    // One tick of the outline animation, painted at once.
    void Tick();

    CImageDocument* mp_doc = nullptr;
};
