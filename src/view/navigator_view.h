#pragma once

#include <wx/geometry.h>

// What the navigator asks of the active image view; the image view implements it.
class INavigatorView
{
public:
    virtual ~INavigatorView() = default;

    // The part of the image that the window shows, in image pixels (fractions where the
    // window's edge cuts a pixel).
    virtual wxRect2DDouble GetVisibleRect() const = 0;
    // Scrolls image point (x, y) to the middle of the window, as near as scrolling allows
    // (the point may lie outside the image), and repaints.
    virtual void CenterOn(double x, double y) = 0;
    // Zooms to a step of the zoom table, without the minimum drawn size of the mouse wheel.
    virtual void SetZoom(unsigned step) = 0;
    // The window's zoom factor, one of the zoom steps.
    virtual double GetZoom() const = 0;
};

// What the image window tells the navigator pane, which implements it. The image window finds
// the pane through the main frame's pane manager and knows no pane class.
class INavigatorPane
{
public:
    virtual ~INavigatorPane() = default;

    // The image window has painted: the part it shows may have moved.
    virtual void UpdateViewRect() = 0;
};
