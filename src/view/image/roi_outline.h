#pragma once

#include <wx/gdicmn.h>

#include <vector>

// The pixels of the ROI outlines that the image windows draw, worked out here so that the
// drawing, the refresh of a timer tick and the tests agree on them to the pixel. Lines are
// walked pixel by pixel as the classic raster devices draw them: from the first point to the
// last, the last one left out, and a dashed pen's pattern running on across a polyline's corners.
// The pixels come out as runs: rectangles one pixel high or one pixel wide.

// Where the dashed part of every outline starts, in pixels; advanced by each tick of the
// animation, 1 to 7 and round again (0 before the first tick).
extern int g_dash_phase;

// The phase after one more tick.
int NextDashPhase(int phase);

// The dash pattern: 3 pixels drawn, 4 left out.
constexpr int kDashOn = 3;
constexpr int kDashOff = 4;
constexpr int kDashPeriod = kDashOn + kDashOff;

// The corners of one outline in window coordinates, grow pixels outside the places of a
// rectangle's first and last pixel.
struct OutlineCorners
{
    int left, top, right, bottom;
};
OutlineCorners CornersAround(const wxPoint& first_pixel, const wxPoint& last_pixel, int grow);

// Adds the runs of one outline: the top and right sides from grow + phase pixels right of the
// top-left corner, the left and bottom sides from grow + phase pixels below it, both ending at
// the bottom-right corner; past phase 4, two short lines close the gap at the top-left corner.
// Moving the start moves the dashes along the outline. With a solid pen (dashed false) every
// pixel of the walk is drawn.
void AddOutlineRuns(const OutlineCorners& corners, int grow, int phase, bool dashed, std::vector<wxRect>& runs);

// Adds the runs of the line from `from` to `to` (`to` left out).
void AddLineRuns(const wxPoint& from, const wxPoint& to, bool dashed, std::vector<wxRect>& runs);

// Whether an outline within box is repainted whole rather than as its strips: when the box
// holds at most five times the pixels of its border, one rectangle for the window system
// costs less than several, each of which makes it go over all it has to repaint.
bool RepaintWhole(const wxRect& box);

// Adds box to the rectangles to repaint, joined with the last of them when the two together
// hold few more pixels than apart: outlines side by side become one rectangle.
void AddRepaintBox(std::vector<wxRect>& rects, const wxRect& box);

// The video-position bar along the bottom of the visible area V (window coordinates, the
// client area's corners inclusive): 10 pixels high, 10 pixels in from each side.
wxRect PositionBarRect(const wxRect& visible);
// The filled part of a bar `width` wide at video position `progress` (0 to 1).
int ProgressBarWidth(int width, double progress);
