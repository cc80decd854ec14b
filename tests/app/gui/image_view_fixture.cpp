/*
 * Builds the image view fixture on the main frame test: the constructor clears the drag globals,
 * sizes the frame and opens the edge image, and the helpers map image pixels to client points and
 * send synthetic mouse, key and timer events straight to the image window's handlers, pumping
 * events where the test checks the effects next.
 */
#include "image_view_fixture.h"

#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "resources/command_ids.h"
#include "support/gui/gui_events.h"
#include "view/image/image_view.h"
#include "view/image/image_window.h"
#include "view/image/image_window_drag.h"

#include <wx/timer.h>

namespace
{

// The drag state is global, so one test's unfinished drag would carry into the next; the
// constructor and the destructor both reset it.
void ResetDragState()
{
    g_selecting = false;
    g_panning = false;
    g_cursor_mode = kCursorNormal;
}

} // namespace

ImageViewTest::ImageViewTest() : MainFrameTest(wxCLASSINFO(CImageView))
{
    ResetDragState();
    mp_frame->SetSize(wxSize(900, 700));
    // Waits until the frame reports the new size, so that the view is laid out at that size before
    // the image opens.
    testsupport::WaitUntil([this] { return mp_frame->GetSize() == wxSize(900, 700); });
    mp_doc = Open(ImageFile("edge.png"));
}

ImageViewTest::~ImageViewTest()
{
    // A test that stops mid-drag leaves the mouse captured; releasing it keeps the capture from
    // outliving the test.
    if (wxWindow* captured = wxWindow::GetCapture())
        captured->ReleaseMouse();
    ResetDragState();
}

CImageDocument* ImageViewTest::Open(const wxString& path)
{
    auto* doc = dynamic_cast<CImageDocument*>(mp_manager->CreateDocument(path, wxDOC_SILENT));
    EXPECT_NE(doc, nullptr) << path;
    if (!doc)
        return nullptr;
    auto* view = dynamic_cast<CImageView*>(doc->GetFirstView());
    EXPECT_NE(view, nullptr);
    testsupport::WaitUntil([view] { return view->mp_window->IsShownOnScreen(); });
    testsupport::RepaintAndWait(*view->mp_window);
    testsupport::PumpEvents();
    return doc;
}

CImageView& ImageViewTest::ImageView() const
{
    return *dynamic_cast<CImageView*>(mp_doc->GetFirstView());
}

CImageWindow& ImageViewTest::Window() const
{
    return *ImageView().mp_window;
}

wxPoint ImageViewTest::ClientPoint(const wxPoint& p) const
{
    return Window().CalcScrolledPosition(Window().ImageToWindowPoint(p));
}

void ImageViewTest::Mouse(wxEventType type, const wxPoint& client, int modifiers)
{
    wxMouseEvent event(type);
    event.SetPosition(client);
    event.SetEventObject(&Window());
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetAltDown(modifiers & wxMOD_ALT);
    // Motion reports the button as held only while a selection or a pan is under way, as the
    // toolkit would during a real drag.
    event.SetLeftDown(type == wxEVT_LEFT_DOWN || (type == wxEVT_MOTION && g_selecting));
    event.SetRightDown(type == wxEVT_RIGHT_DOWN || (type == wxEVT_MOTION && g_panning));
    Window().GetEventHandler()->ProcessEvent(event);
}

void ImageViewTest::Drag(const wxPoint& from, const wxPoint& to, int modifiers)
{
    Mouse(wxEVT_LEFT_DOWN, ClientPoint(from), modifiers);
    // The midpoint gives the window one motion between press and release: from (70, 60) to (129,
    // 119) it passes (99, 89).
    Mouse(wxEVT_MOTION, ClientPoint((from + to) / 2), modifiers);
    Mouse(wxEVT_MOTION, ClientPoint(to), modifiers);
    Mouse(wxEVT_LEFT_UP, ClientPoint(to), modifiers);
    testsupport::PumpEvents();
}

void ImageViewTest::Click(const wxPoint& pixel, int modifiers)
{
    Mouse(wxEVT_LEFT_DOWN, ClientPoint(pixel), modifiers);
    Mouse(wxEVT_LEFT_UP, ClientPoint(pixel), modifiers);
    testsupport::PumpEvents();
}

void ImageViewTest::Key(int keycode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keycode;
    event.SetEventObject(&Window());
    Window().GetEventHandler()->ProcessEvent(event);
    testsupport::PumpEvents();
}

void ImageViewTest::Tick()
{
    // The frame's timer as the window receives it while it borrows the timer.
    wxTimer timer(&Window(), ID_SELECTION_TIMER);
    wxTimerEvent tick(timer);
    // Straight to the window, past any handler that keeps the frame's own ticks away.
    static_cast<wxEvtHandler&>(Window()).ProcessEvent(tick);
}
