#pragma once

#include <wx/gdicmn.h>

#include <vector>

// What the image windows do with the mouse, as plain rules: the cursor mode the modifier keys
// choose, the rectangle a left-button drag selects, what the release of the left button does,
// the scrolling of a right-button pan and of the automatic scrolling outside the window, and
// the wheel's zoom step. The drag state itself is process-wide, one set for all image windows:
// at most one of them holds the mouse at a time.

// The left button went down in an image window and has not been released.
extern bool g_selecting;
// The right button went down (not in video-position mode) and has not been released.
extern bool g_panning;
// One of the CursorMode values; normal at start.
extern int g_cursor_mode;
// Client position where the current drag started; screen position after the pointer left the
// window during a drag (the automatic scrolling measures from there).
extern wxPoint g_press_pos;
// Client position of the last panning motion, and the larger of its x and y distances from
// the one before (0 at each button press).
extern wxPoint g_last_pos;
extern int g_last_move;
// Scroll position (pixels) when the current drag started or was last re-referenced.
extern wxPoint g_scroll_start;
// Image pixel where the current selection started.
extern wxPoint g_anchor;

enum CursorMode : int
{
    kCursorNormal = 0,
    kCursorAdd = 1,           // Shift or Ctrl held: a drag adds a ROI, a click beside them does nothing
    kCursorVideoPosition = 3, // Alt held on a video: the left button sets the position
};

// The mode the modifier keys choose; progress is the document's video position, negative for
// a still image.
int CursorModeFor(bool shift_or_ctrl, bool alt, double progress);

// The rectangle selected by a drag from image pixel anchor to pixel pointer: both pixels
// inclusive plus one more column and row, cut at the image's last column and row.
wxRect SelectionRect(const wxPoint& anchor, const wxPoint& pointer, const wxSize& image);

// A selection wider or higher than 10 pixels was dragged; a smaller one is a click.
bool IsDraggedSelection(const wxRect& selection);

// The index of the first rectangle that holds pixel, or -1.
int HitROI(const std::vector<wxRect>& rois, const wxPoint& pixel);

// What releasing the left button does with the selection.
struct LeftUpAction
{
    enum Kind
    {
        Nothing,     // video-position mode, or a click beside the ROIs while adding
        AddROI,      // a drag while adding: the ROI joins the list
        ReplaceROIs, // a drag: the list becomes this one ROI
        SelectROI,   // a click on ROI `hit`: it becomes current
        DeleteAll,   // a click beside every ROI: all are deleted, undoably, even none
    };
    Kind kind = Nothing;
    int hit = -1;
};

// rois: the rectangles of the document's ROIs in list order; adding: Shift or Ctrl is down.
// A click tests the pixel at the selection's bottom-right, which for a click is the pixel one
// right of and one below the clicked one.
LeftUpAction DecideLeftUp(int cursor_mode, const wxRect& selection, bool adding, const std::vector<wxRect>& rois);

// The video position for a pointer at client x in video-position mode: x = 10 is the start,
// x = client width - 10 the end; not limited to 0..1 (the document limits it).
double VideoPositionFraction(int x, int client_width);

// The scroll position that keeps the image under the pointer while panning.
wxPoint PanScrollPosition(const wxPoint& scroll_start, const wxPoint& press, const wxPoint& pointer);

// The scroll step (pixels, negative up or left) of one line scroll. Without a drag it is a
// scroll bar's arrow: 20 pixels. During a drag it is the automatic scrolling outside the
// window: distance is how far the pointer is beyond where it left the window, along the
// scroll's direction; a selection scrolls toward the pointer, a pan alone the other way, so
// that the image follows the pointer.
int LineScrollStep(bool line_down, bool selecting, bool panning, int distance, double scale, int last_move);

// What one turn of the wheel does at zoom factor `scale`.
struct WheelZoom
{
    enum Kind
    {
        Nothing,   // no rotation
        TitleOnly, // turning down at the first step
        Zoom,      // to `step`, before the window limits it to the image
    };
    Kind kind = Nothing;
    unsigned step = 0;
};
WheelZoom WheelZoomFor(double scale, int rotation);
