#pragma once

#include "view/image/image_window_drag.h"
#include "view/image/roi_outline.h"
#include "view/image/scrolled_image_window.h"
#include "view/image/visible_image_area.h"

#include <vector>

class CImageDocument;
class CImageView;
class wxTimerEvent;

// The image canvas of an image view: the zoomable image plus the user's work on the
// document's ROIs. Shift or Ctrl chooses the add mode, Alt on a video the video-position mode
// (image_window_drag.h); the left button draws a new ROI or selects one by a click, a click
// beside all ROIs deletes them, the right button pans, the wheel zooms, a drag outside the
// window scrolls it; Tab makes the next ROI current, Backspace deletes the current one, and in
// video-position mode the arrows step through the frames; the keys it does not use go on to
// the menus (image_window_keys.h). It draws the ROI outlines with
// their edge segments, the current ROI's highlight, the selection being dragged and the video
// position bar; the main frame's timer, lent to the active image window, moves their dashes.
class CImageWindow : public CScrolledImageWindow
{
public:
    // Fills parent; the window of `view`.
    CImageWindow(wxWindow* parent, const wxSize& size, CImageView* view);

    // Paints the image, then the outlines as the last timer tick left them (dashes inverting
    // the image until the first tick after the contents changed), the video position bar, and
    // tells the navigator what is visible.
    void OnDraw(wxDC& dc) override;

    // Zoom step `step` (below the step count) keeping the image point at the window's centre,
    // and a repaint of everything.
    void ZoomTo(unsigned step);
    // Repaints everything, the outlines as right after a change of contents.
    void RepaintAll();
    // The part of the image in view (visible_image_area.h).
    VisibleImageArea GetVisibleArea() const;

    // The view; null once it has closed (the window then only gives the timer back).
    CImageView* mp_view = nullptr;
    // The rectangle being drawn with the left button (image pixels); empty otherwise.
    wxRect m_selection;

private:
    // What the outlines look like now: the paint draws them with dashes that invert the image;
    // a tick draws them white with black dashes, and repaints then keep that look.
    enum class OutlineLook
    {
        Inverting,
        Ticked,
    };

    // One outline to draw, in window coordinates: its corners, grow pixels outside the
    // rectangle, and the fitted edge of a ROI (none for the selection and the highlight).
    struct Outline
    {
        OutlineCorners corners{};
        int grow = 0;
        bool has_segment = false;
        wxPoint segment_from, segment_to;
    };

    const CImageDocument* Document() const;
    CImageDocument* EditableDocument() const;
    bool IsActiveImageWindow() const;
    void UpdateTitle() const;

    // Drawing (image_window_drawing.cpp).
    // The ROIs, the selection while one is dragged and the current ROI's highlight when there
    // are two ROIs or more, in the order a tick draws them; only those in view, and within
    // area (virtual coordinates) unless that is empty.
    std::vector<Outline> OutlinesToDraw(const wxRect& area = wxRect()) const;
    // Adds the runs of one outline, or of its edge segment.
    void DrawROIOutline(std::vector<wxRect>& runs, const Outline& outline, int phase, bool dashed) const;
    void AddEdgeSegment(std::vector<wxRect>& runs, const Outline& outline, bool dashed) const;
    void DrawOverImage(PixelCanvas& canvas) override;
    void DrawInvertingOutlines(PixelCanvas& canvas, const std::vector<Outline>& outlines) const;
    void DrawTickedOutlines(PixelCanvas& canvas, const std::vector<Outline>& outlines) const;
    void DrawPositionBar(wxDC& dc, double progress) const;
    void TellNavigator() const;
    void OnSelectionUpdate(wxTimerEvent& event);

    // Input (image_window.cpp).
    void OnIdle(wxIdleEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnScrollLineUp(wxScrollWinEvent& event);
    void OnScrollLineDown(wxScrollWinEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void SetVideoPosition(int x);
    void UpdateSelection(const wxPoint& pixel);
    // A dragged selection measured as a new ROI, added or replacing the others.
    void SubmitSelection(bool adding);
    // A click: selects the ROI hit, or deletes them all, or nothing.
    void ClickSelection(const LeftUpAction& action);
    // A scroll bar's arrow, or the automatic scrolling of a drag outside the window.
    void LineScroll(const wxScrollWinEvent& event, bool line_down);
    // Scrolls to a position in pixels, as near as the scroll range allows.
    void ScrollToPixels(const wxPoint& position);
    // Refreshes an image rectangle's place, grown by margin window pixels.
    void RefreshImageRect(const wxRect& image_rect, int margin);
    // The mouse is held while either button drags; both drags may run at once.
    void HoldMouse();
    void ReleaseMouseUnlessDragging();

    OutlineLook m_look = OutlineLook::Inverting;

    wxDECLARE_EVENT_TABLE();
};
