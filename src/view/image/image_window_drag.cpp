/*
 * The mouse rules of the image windows, written as plain functions of their arguments. The
 * process-wide drag variables are defined here, but none of these functions read or write them;
 * the window's handlers set them and pass their values in. The click threshold, the video bar
 * margin and the arrow step are fixed in pixels.
 */
#include "view/image/image_window_drag.h"

#include "view/image/image_viewport.h"
#include "view/image/zoom_steps.h"

#include <algorithm>
#include <cstdlib>

bool g_selecting = false;
bool g_panning = false;
int g_cursor_mode = kCursorNormal;
wxPoint g_press_pos;
wxPoint g_last_pos;
int g_last_move = 0;
wxPoint g_scroll_start;
wxPoint g_anchor;

namespace
{

// A selection as small as this is a click (a click alone selects 2 x 2 pixels).
constexpr int kClickSize = 10;
// Where the video-position bar starts and ends inside the client area.
constexpr int kVideoBarMargin = 10;
// What a scroll bar's arrow scrolls, in pixels.
constexpr int kArrowScroll = 20;

} // namespace

int CursorModeFor(bool shift_or_ctrl, bool alt, double progress)
{
    if (shift_or_ctrl)
        return kCursorAdd;
    if (alt && progress >= 0)
        return kCursorVideoPosition;
    return kCursorNormal;
}

// For example, anchor (5, 5) and pointer (2, 8) on a 7 x 9 image give x 2, y 5, width 5 and height
// 5. The bottom row 5 + 5 - 1 = 9 reaches the image height, so the height is cut to 4.
wxRect SelectionRect(const wxPoint& anchor, const wxPoint& pointer, const wxSize& image)
{
    wxRect selection(std::min(anchor.x, pointer.x), std::min(anchor.y, pointer.y), std::abs(pointer.x - anchor.x) + 2,
                     std::abs(pointer.y - anchor.y) + 2);
    if (selection.x + selection.width - 1 >= image.x)
        selection.width = image.x - selection.x;
    if (selection.y + selection.height - 1 >= image.y)
        selection.height = image.y - selection.y;
    return selection;
}

bool IsDraggedSelection(const wxRect& selection)
{
    // A 10 x 10 selection is still a click; an 11-pixel width makes it a drag.
    return selection.width > kClickSize || selection.height > kClickSize;
}

int HitROI(const std::vector<wxRect>& rois, const wxPoint& pixel)
{
    for (size_t i = 0; i < rois.size(); ++i)
        if (rois[i].Contains(pixel))
            return static_cast<int>(i);
    return -1;
}

LeftUpAction DecideLeftUp(int cursor_mode, const wxRect& selection, bool adding, const std::vector<wxRect>& rois)
{
    LeftUpAction action;
    if (cursor_mode == kCursorVideoPosition)
        return action;
    if (IsDraggedSelection(selection))
    {
        action.kind = adding ? LeftUpAction::AddROI : LeftUpAction::ReplaceROIs;
        return action;
    }
    // For a click's 2 x 2 selection, this is the anchor plus (1, 1).
    action.hit = HitROI(rois, wxPoint(selection.x + selection.width - 1, selection.y + selection.height - 1));
    if (action.hit >= 0)
        action.kind = LeftUpAction::SelectROI;
    else if (!adding)
        action.kind = LeftUpAction::DeleteAll;
    return action;
}

double VideoPositionFraction(int x, int client_width)
{
    // For example, with a client width of 220, x 10 gives 0, x 110 gives 0.5 and x 210 gives 1.
    return double(x - kVideoBarMargin) / double(client_width - 2 * kVideoBarMargin);
}

wxPoint PanScrollPosition(const wxPoint& scroll_start, const wxPoint& press, const wxPoint& pointer)
{
    return scroll_start + press - pointer;
}

int LineScrollStep(bool line_down, bool selecting, bool panning, int distance, double scale, int last_move)
{
    if (!selecting && !panning)
        return line_down ? kArrowScroll : -kArrowScroll;
    // When selecting and panning at once, selecting wins. For example, a pan alone scrolling down
    // gives -1.
    const int sign = line_down == selecting ? 1 : -1;
    return TruncToInt((distance * scale / 3 + last_move) * sign);
}

WheelZoom WheelZoomFor(double scale, int rotation)
{
    WheelZoom zoom;
    if (rotation == 0)
        return zoom;
    // Turning up gives the next step, even past the last one; the caller clamps it.
    const unsigned step = ___GetNearScaleNum(scale);
    if (rotation > 0)
    {
        zoom.kind = WheelZoom::Zoom;
        zoom.step = step + 1;
    }
    else if (step == 0)
        zoom.kind = WheelZoom::TitleOnly;
    else
    {
        zoom.kind = WheelZoom::Zoom;
        zoom.step = step - 1;
    }
    return zoom;
}
