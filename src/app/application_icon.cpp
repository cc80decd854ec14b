/*
 * Draws the application icon at each listed size and gathers the results in one bundle. Each size
 * starts as a fully transparent square, then gets a light rounded tile, a dark left part cut off
 * by a slanted edge, an orange curve and a dark border.
 */
#include "app/application_icon.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>

namespace
{

const int kSizes[] = {16, 24, 32, 48, 64, 256};

const wxColour kDark(48, 52, 59);
const wxColour kLight(238, 241, 244);
const wxColour kBorder(27, 30, 34);
const wxColour kCurve(242, 140, 40);

// The dark side of the tile: left of an edge tilted a few degrees off the vertical, with the
// tile's rounded corners on the left.
wxGraphicsPath DarkSide(wxGraphicsContext& gc, double left, double top, double right, double bottom, double radius)
{
    const double width = right - left;
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(left + radius, top);
    path.AddLineToPoint(left + width * 0.42, top);
    path.AddLineToPoint(left + width * 0.58, bottom);
    path.AddLineToPoint(left + radius, bottom);
    // Rounds the bottom-left corner, from the bottom edge up to the left side, with the tile's
    // radius.
    path.AddArcToPoint(left, bottom, left, bottom - radius, radius);
    path.AddLineToPoint(left, top + radius);
    path.AddArcToPoint(left, top, left + radius, top, radius);
    path.CloseSubpath();
    return path;
}

wxImage DrawIcon(int size)
{
    wxImage image(size, size);
    image.InitAlpha();
    // Every pixel starts transparent, so the corners outside the rounded tile stay see-through.
    std::fill_n(image.GetAlpha(), size * size, 0);
    {
        // The context lives in this block because a wxGraphicsContext made on a wxImage writes its
        // drawing back when it is destroyed, which must happen before the image is returned.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        const double s = size;
        const double line = std::max(1.0, s / 32);
        // The tile is inset by half the line width so that the border stays inside the image: at
        // 64 pixels the line is 2, the tile spans 1 to 63 and the radius is about 10.7.
        const double left = line / 2, top = line / 2, right = s - line / 2, bottom = s - line / 2;
        const double radius = s / 6;

        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(kLight));
        gc->DrawRoundedRectangle(left, top, right - left, bottom - top, radius);
        gc->SetBrush(wxBrush(kDark));
        gc->FillPath(DarkSide(*gc, left, top, right, bottom, radius));

        wxGraphicsPath curve = gc->CreatePath();
        curve.MoveToPoint(s * 0.14, s * 0.24);
        curve.AddCurveToPoint(s * 0.58, s * 0.24, s * 0.42, s * 0.78, s * 0.86, s * 0.78);
        // The pen is never thinner than 1.5 pixels: 16 pixels gives 1.6, and 256 gives 25.6.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(kCurve).Width(std::max(1.5, s / 10)).Cap(wxCAP_ROUND)));
        gc->StrokePath(curve);

        // The border is drawn last, so it lies over the fills and the curve.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(kBorder).Width(line)));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->DrawRoundedRectangle(left, top, right - left, bottom - top, radius);
    }
    return image;
}

} // namespace

wxIconBundle ApplicationIcons()
{
    wxIconBundle icons;
    for (int size : kSizes)
    {
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(DrawIcon(size)));
        icons.AddIcon(icon);
    }
    return icons;
}
