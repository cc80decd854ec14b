#pragma once

#include <wx/gdicmn.h>

#include <cstdint>

class SettingsFile;

// The main window's place as it is stored: "Size" (width and height), "Pos" (x and y), each
// pair packed into one 32-bit value as first * 65536 + second, and "Max" (maximised).
struct WindowGeometry
{
    wxPoint position{0, 0};
    wxSize size{500, 400};
    bool maximised = false;
};

// first * 65536 + second, wrapped to 32 bits as the stored value is.
int32_t PackWindowPair(int first, int second);
// The halves of a packed value by C division: value / 65536 and value % 65536, both
// truncated toward zero, so a negative value gives a negative second half.
void UnpackWindowPair(int32_t value, int& first, int& second);

// Puts a restored position back on the primary display: a negative coordinate, or one
// beyond two thirds of the display's extent, becomes 0.
wxPoint PositionOnDisplay(const wxPoint& stored, const wxSize& display);

// A stored size that leaves too little room for the menu bar, the toolbars and the panes
// (below 400 x 300 pixels either way) gives the first start's 500 x 400.
wxSize UsableSize(const wxSize& stored);

// The window's outer rectangle made to fit the display's work area (the display without its
// panels, starting at its own top-left), so that the title bar and the status bar can be seen:
// a size larger than the work area shrinks to it, then the window moves into it.
wxRect WithinWorkArea(const wxRect& window, const wxRect& work_area);

// The geometry the window opens with: 500 x 400 at (0, 0), not maximised, for what is not
// stored; the size made usable, the position kept on the display, and the whole window kept
// inside the work area. A maximised window gets this as its restored place.
WindowGeometry ReadWindowGeometry(const SettingsFile& file, const wxSize& display, const wxRect& work_area);
// Writes "Size", "Pos" and "Max" of a window with the outer rectangle `rect`.
void WriteWindowGeometry(SettingsFile& file, const wxRect& rect, bool maximised);
