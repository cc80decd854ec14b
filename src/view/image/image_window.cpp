// The image window's input: cursor modes, drags, clicks, the wheel, scrolling and keys.
#include "view/image/image_window.h"

#include "document/commands.h"
#include "document/document_host.h"
#include "document/image_document.h"
#include "document/vltx_exception.h"
#include "resources/command_ids.h"
#include "view/image/cursor.h"
#include "view/image/image_view.h"
#include "view/image/image_window_drag.h"
#include "view/image/image_window_keys.h"
#include "view/image/visible_image_area.h"
#include "view/image/zoom_steps.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdlib>

// Each entry that matches an event is tried in turn, so OnScroll runs first, and because it skips,
// the later line entries also get their turn. Timer events with ID_SELECTION_TIMER go to
// OnSelectionUpdate. A lost capture has its own entry so that both drag flags end even when no
// button-up arrives.
wxBEGIN_EVENT_TABLE(CImageWindow, CScrolledImageWindow)
    EVT_IDLE(CImageWindow::OnIdle)
    EVT_MOTION(CImageWindow::OnMouseMotion)
    EVT_MOUSEWHEEL(CImageWindow::OnMouseWheel)
    // The general scroll handler skips, so that the line scrolls also reach their own
    // handlers below, which do not.
    EVT_SCROLLWIN_TOP(CImageWindow::OnScroll)
    EVT_SCROLLWIN_BOTTOM(CImageWindow::OnScroll)
    EVT_SCROLLWIN_LINEUP(CImageWindow::OnScroll)
    EVT_SCROLLWIN_LINEDOWN(CImageWindow::OnScroll)
    EVT_SCROLLWIN_PAGEUP(CImageWindow::OnScroll)
    EVT_SCROLLWIN_PAGEDOWN(CImageWindow::OnScroll)
    EVT_SCROLLWIN_THUMBTRACK(CImageWindow::OnScroll)
    EVT_SCROLLWIN_THUMBRELEASE(CImageWindow::OnScroll)
    EVT_RIGHT_DOWN(CImageWindow::OnRightDown)
    EVT_RIGHT_UP(CImageWindow::OnRightUp)
    EVT_LEFT_DOWN(CImageWindow::OnLeftDown)
    EVT_LEFT_UP(CImageWindow::OnLeftUp)
    EVT_MOUSE_CAPTURE_LOST(CImageWindow::OnMouseCaptureLost)
    EVT_SCROLLWIN_LINEUP(CImageWindow::OnScrollLineUp)
    EVT_SCROLLWIN_LINEDOWN(CImageWindow::OnScrollLineDown)
    EVT_ENTER_WINDOW(CImageWindow::OnEnterWindow)
    EVT_LEAVE_WINDOW(CImageWindow::OnLeaveWindow)
    EVT_KEY_DOWN(CImageWindow::OnKeyDown)
    EVT_TIMER(ID_SELECTION_TIMER, CImageWindow::OnSelectionUpdate)
wxEND_EVENT_TABLE()

namespace
{

// Shown when submitting a selection throws anything other than _VLTX_EXCEPTION, whose own message
// is shown instead.
const char kEdgeNotFound[] = "Sorry, edge not found. Please select another ROI.";

// Shows a modal error box through the document host; SubmitSelection uses it for both kinds of
// failure.
void ShowMeasurementError(const wxString& message)
{
    GetDocumentHost().ShowMessage(message, "Error", wxOK | wxICON_ERROR);
}

} // namespace

CImageWindow::CImageWindow(wxWindow* parent, const wxSize& size, CImageView* view)
    // Tab and the arrows reach the window only when it asks for every key.
    : CScrolledImageWindow(parent, size, wxWANTS_CHARS), mp_view(view)
{
    // A font of its own: every drawing context asks for one, and the toolkit's default costs
    // a look through the theme each time (a good part of a timer tick).
    SetFont(GetFont());
}

// The same document as EditableDocument, read-only; null once the view has closed.
const CImageDocument* CImageWindow::Document() const
{
    return EditableDocument();
}

CImageDocument* CImageWindow::EditableDocument() const
{
    return mp_view ? mp_view->GetImageDocument() : nullptr;
}

// True only when the view still exists, the main frame services are reachable and their active
// image view is this window's view.
bool CImageWindow::IsActiveImageWindow() const
{
    const IMainFrameServices* services = GetMainFrameServices();
    return mp_view && services && services->GetActiveImageView() == mp_view;
}

VisibleImageArea CImageWindow::GetVisibleArea() const
{
    return VisibleAreaOf(Viewport());
}

void CImageWindow::UpdateTitle() const
{
    if (mp_view)
        mp_view->UpdateTitle();
}

// Resetting the look makes the next paints draw inverting dashes until a timer tick switches it to
// Ticked. Refresh(false) repaints without erasing the background first.
void CImageWindow::RepaintAll()
{
    m_look = OutlineLook::Inverting;
    Refresh(false);
}

// The centre is taken in image coordinates before the scale changes, so CenterOn brings the same
// image point back after the resize. For example, a 1000 x 600 image at a step factor of 2.0 gets
// a 2000 x 1200 virtual size. m_zooming is true only while SetVirtualSize runs. With no image, or
// a step past the table, nothing changes.
void CImageWindow::ZoomTo(unsigned step)
{
    if (!m_image.IsOk() || step >= kZoomStepCount)
        return;
    const wxRealPoint centre = ViewCentreOf(Viewport());
    m_zooming = true;
    m_scale = g_zoom_steps[step];
    SetVirtualSize(TruncToInt(m_image.GetWidth() * m_scale), TruncToInt(m_image.GetHeight() * m_scale));
    m_zooming = false;
    CenterOn(centre.x, centre.y);
    RepaintAll();
}

// For example, (-5, 30) becomes Scroll(0, 30).
void CImageWindow::ScrollToPixels(const wxPoint& position)
{
    // The toolkit limits the end of the range; -1 would mean "leave as it is" to it.
    Scroll(std::max(position.x, 0), std::max(position.y, 0));
}

// ImageToWindowRect gives virtual coordinates, CalcScrolledPosition moves them into client
// coordinates, and Inflate grows every side by margin, so the width grows by twice the margin.
void CImageWindow::RefreshImageRect(const wxRect& image_rect, int margin)
{
    wxRect area = ImageToWindowRect(image_rect);
    area.SetPosition(CalcScrolledPosition(area.GetPosition()));
    RefreshRect(area.Inflate(margin), false);
}

// Only one capture is taken, even when both buttons drag, so a single ReleaseMouse in
// ReleaseMouseUnlessDragging frees it.
void CImageWindow::HoldMouse()
{
    if (!HasCapture())
        CaptureMouse();
}

// While the other button still drags, the capture is kept; it is freed only after both flags are
// clear.
void CImageWindow::ReleaseMouseUnlessDragging()
{
    if (!g_selecting && !g_panning && HasCapture())
        ReleaseMouse();
}

// Skipping lets other idle handlers run too. A window whose view has closed only hands the timer
// back. Otherwise the cursor mode is recomputed from the live modifier state, only for the active
// document and only when no drag runs. Because the document's progress is negative for a still
// image, Alt alone changes nothing on a still image.
void CImageWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    IMainFrameServices* services = GetMainFrameServices();
    if (!mp_view)
    {
        if (services)
            services->TakeTimerBack();
        return;
    }
    const CImageDocument* doc = Document();
    wxCHECK_RET(doc, "doc");
    if (!services || services->GetActiveImageDocument() != doc || g_selecting || g_panning)
        return;
    const wxMouseState keys = wxGetMouseState();
    const int mode = CursorModeFor(keys.ShiftDown() || keys.ControlDown(), keys.AltDown(), doc->GetProgress());
    if (mode == g_cursor_mode)
        return;
    // The position bar comes and goes with the video-position mode.
    if (g_cursor_mode == kCursorVideoPosition)
        RepaintAll();
    // On entering video-position mode, the cursor is left as it was, and the repaint below draws
    // the position bar.
    g_cursor_mode = mode;
    if (mode == kCursorAdd)
        SetCursor(g_cursor_cross_add);
    else if (mode == kCursorNormal)
        SetCursor(g_cursor_cross);
    else
        RepaintAll();
}

// Status field 1 shows the pixel under the pointer, and the colour shown is read from m_image at
// that pixel. During a video-position drag, only the position moves; there is no panning or
// selecting.
void CImageWindow::OnMouseMotion(wxMouseEvent& event)
{
    const CImageDocument* doc = Document();
    if (!doc || !m_image.IsOk())
        return;
    const wxPoint pixel = WindowToImagePoint(event.GetPosition());
    if (IMainFrameServices* services = GetMainFrameServices())
    {
        services->SetStatusField(1, wxString::Format("%d, %d", pixel.x, pixel.y));
        services->ShowPixelColor(
            wxColour(m_image.GetRed(pixel.x, pixel.y), m_image.GetGreen(pixel.x, pixel.y), m_image.GetBlue(pixel.x, pixel.y)));
    }
    if (g_cursor_mode == kCursorVideoPosition && g_selecting)
    {
        SetVideoPosition(event.GetX());
        return;
    }
    // The automatic scrolling outside the window moves the image itself (OnScrollLineDown).
    if (g_panning && !IsAutoScrolling())
    {
        const wxPoint position = event.GetPosition();
        // Feeds LineScrollStep. For example, a move from (10, 10) to (13, 17) gives 7.
        g_last_move = std::max(std::abs(position.x - g_last_pos.x), std::abs(position.y - g_last_pos.y));
        g_last_pos = position;
        // The scroll position is the start plus press minus pointer. Dragging 30 pixels to the
        // right from scroll x 100 gives 70, so the image follows the pointer.
        ScrollToPixels(PanScrollPosition(g_scroll_start, g_press_pos, position));
    }
    if (g_selecting && !IsAutoScrolling())
        UpdateSelection(pixel);
}

// Only called from a motion that has already checked for a document. After the progress changes,
// the title and the displayed image are reloaded from the document.
void CImageWindow::SetVideoPosition(int x)
{
    CImageDocument* doc = EditableDocument();
    doc->SetProgress(VideoPositionFraction(x, GetClientSize().x), false);
    UpdateTitle();
    if (doc->GetImage())
        SetImage(*doc->GetImage());
}

// The refresh covers the union of the old and new rectangles, so the old outline is erased. The
// margin of 6 window pixels covers outline pixels drawn outside the rectangle.
void CImageWindow::UpdateSelection(const wxPoint& pixel)
{
    const wxRect selection = SelectionRect(g_anchor, pixel, m_image.GetSize());
    if (IMainFrameServices* services = GetMainFrameServices())
        services->SetStatusField(2, wxString::Format("%d, %d", selection.width, selection.height));
    const wxRect previous = m_selection;
    m_selection = selection;
    RefreshImageRect(wxRect(selection).Union(previous), 6);
}

// Taking the focus lets the keys arrive here. In video-position mode, the press is treated as a
// motion, so the position jumps at once.
void CImageWindow::OnLeftDown(wxMouseEvent& event)
{
    if (!mp_view)
        return;
    SetFocus();
    HoldMouse();
    g_selecting = true;
    g_press_pos = g_last_pos = event.GetPosition();
    if (g_cursor_mode == kCursorVideoPosition)
    {
        OnMouseMotion(event);
        return;
    }
    g_anchor = WindowToImagePoint(event.GetPosition());
    // The corners are inclusive, so this gives a 2 x 2 selection starting at the anchor.
    m_selection = wxRect(g_anchor, g_anchor + wxPoint(1, 1));
    g_last_move = 0;
    g_scroll_start = GetViewStart();
}

void CImageWindow::OnLeftUp(wxMouseEvent& event)
{
    // A release without a press, or after the capture was lost, is ignored.
    if (!g_selecting)
        return;
    g_selecting = false;
    ReleaseMouseUnlessDragging();
    const CImageDocument* doc = Document();
    if (!doc || g_cursor_mode == kCursorVideoPosition)
        return;
    // Taken from the release event's own modifiers, not from g_cursor_mode.
    const bool adding = event.ShiftDown() || event.ControlDown();
    const LeftUpAction action = DecideLeftUp(g_cursor_mode, m_selection, adding, ROIRects(doc->GetROIArray()));
    if (action.kind == LeftUpAction::AddROI || action.kind == LeftUpAction::ReplaceROIs)
        SubmitSelection(action.kind == LeftUpAction::AddROI);
    else
        ClickSelection(action);
}

// The selection is cleared only when the submit succeeds. On failure it stays, and a refresh shows
// it with the error.
void CImageWindow::SubmitSelection(bool adding)
{
    CImageDocument* doc = EditableDocument();
    try
    {
        if (adding)
            doc->SubmitAdd(m_selection);
        else
            doc->SubmitDeleteAllAdd(m_selection);
        m_selection = wxRect();
    }
    catch (const _VLTX_EXCEPTION& error)
    {
        ShowMeasurementError(error.m_message);
        Refresh(false);
    }
    catch (...)
    {
        ShowMeasurementError(kEdgeNotFound);
        Refresh(false);
    }
}

void CImageWindow::ClickSelection(const LeftUpAction& action)
{
    CImageDocument* doc = EditableDocument();
    // Erases the small click rectangle.
    RefreshImageRect(m_selection, 4);
    if (action.kind == LeftUpAction::SelectROI)
    {
        // The new highlight comes with the next tick; the panels follow on idle.
        RefreshImageRect(doc->GetCurrentROIRect(), 4);
        doc->SetCurrentROI(action.hit);
    }
    else if (action.kind == LeftUpAction::DeleteAll)
        doc->GetCommandProcessor()->Submit(new CEraseAllCommand(doc, "Delete all", doc->GetROIArray()));
    m_selection = wxRect();
}

// Focus is taken even in video-position mode, where no pan starts.
void CImageWindow::OnRightDown(wxMouseEvent& event)
{
    if (!mp_view)
        return;
    SetFocus();
    if (g_cursor_mode == kCursorVideoPosition)
        return;
    HoldMouse();
    g_panning = true;
    g_last_move = 0;
    g_press_pos = g_last_pos = event.GetPosition();
    SetCursor(g_cursor_hand);
    g_scroll_start = GetViewStart();
}

void CImageWindow::OnRightUp(wxMouseEvent&)
{
    if (!g_panning)
        return;
    g_panning = false;
    ReleaseMouseUnlessDragging();
    // g_cursor_mode is left unchanged here, so OnIdle restores the add cursor only after the mode
    // next changes.
    SetCursor(g_cursor_cross);
}

// Both drags end without submitting anything, and m_selection keeps its last rectangle.
void CImageWindow::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    g_panning = false;
    g_selecting = false;
    SetCursor(g_cursor_cross);
}

void CImageWindow::OnEnterWindow(wxMouseEvent& event)
{
    event.Skip(); // the toolkit stops its automatic scrolling
    if (!g_panning && !g_selecting)
        return;
    // Re-referencing to the entry point means the next panning motion continues from here instead
    // of jumping by the distance moved outside the window.
    g_press_pos = event.GetPosition();
    g_scroll_start = GetViewStart();
}

void CImageWindow::OnLeaveWindow(wxMouseEvent& event)
{
    event.Skip(); // the toolkit starts its automatic scrolling
    if (!g_panning && !g_selecting)
        return;
    // On the screen: the automatic scrolling measures the pointer there.
    g_press_pos = wxGetMouseState().GetPosition();
    g_scroll_start = GetViewStart();
}

// Clicking a scroll bar gives the window the focus.
void CImageWindow::OnScroll(wxScrollWinEvent& event)
{
    event.Skip();
    SetFocus();
}

void CImageWindow::OnScrollLineUp(wxScrollWinEvent& event)
{
    LineScroll(event, false);
}

void CImageWindow::OnScrollLineDown(wxScrollWinEvent& event)
{
    LineScroll(event, true);
}

void CImageWindow::LineScroll(const wxScrollWinEvent& event, bool line_down)
{
    // Taking a new start on each step makes the steps add up.
    g_scroll_start = GetViewStart();
    const wxPoint pointer = wxGetMouseState().GetPosition();
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    // Both g_press_pos (saved on leaving the window) and the pointer are in screen coordinates
    // here. For example, when selecting while scrolling down, a pointer 30 pixels past the leave
    // point at scale 2 with last_move 0 gives a 20-pixel step.
    const int distance = horizontal ? std::abs(pointer.x - g_press_pos.x) : std::abs(pointer.y - g_press_pos.y);
    const int step = LineScrollStep(line_down, g_selecting, g_panning, distance, m_scale, g_last_move);
    ScrollToPixels(g_scroll_start + (horizontal ? wxPoint(step, 0) : wxPoint(0, step)));
}

void CImageWindow::OnMouseWheel(wxMouseEvent& event)
{
    // A zero rotation changes nothing, not even the title. TitleOnly skips the zoom but still
    // updates the title, and a zoom step is clamped before ZoomTo uses it.
    const WheelZoom zoom = WheelZoomFor(m_scale, event.GetWheelRotation());
    if (zoom.kind == WheelZoom::Nothing)
        return;
    if (zoom.kind == WheelZoom::Zoom)
    {
        unsigned step = zoom.step;
        ClampZoomIndex(step);
        ZoomTo(step);
    }
    UpdateTitle();
}

void CImageWindow::OnKeyDown(wxKeyEvent& event)
{
    // Keys the window does not use are skipped, so they reach the menus; when there is no
    // document, the key is swallowed.
    const ImageWindowKey action = ImageWindowKeyAction(event.GetKeyCode(), g_cursor_mode == kCursorVideoPosition);
    if (action == ImageWindowKey::PassOn)
    {
        event.Skip();
        return;
    }
    CImageDocument* doc = EditableDocument();
    if (!doc)
        return;
    switch (action)
    {
    case ImageWindowKey::NextROI:
        doc->NavigateNext();
        break;
    case ImageWindowKey::DeleteROI:
        doc->SubmitDelCurrent();
        break;
    case ImageWindowKey::NextFrame:
    case ImageWindowKey::PreviousFrame:
        // As with the video position, the title and the image are reloaded from the document after
        // the frame changes.
        if (action == ImageWindowKey::NextFrame)
            doc->NextFrame();
        else
            doc->PrevFrame();
        UpdateTitle();
        if (doc->GetImage())
            SetImage(*doc->GetImage());
        break;
    default:
        break;
    }
}
