/*
 * Draws the program picture with a wxGraphicsContext on an RGBA image, in layers: a light rounded
 * tile, its dark left part bounded by a slanted edge, a thick curve across both, and a border over
 * everything. Every size is drawn from scratch with measures proportional to the smaller side.
 * ApplicationIcons draws one picture per entry of kSizes and gathers the resulting icons into a
 * bundle.
 */
#include "app/frame/application_icon.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>

namespace
{

// One icon per size goes into the bundle, each drawn at that size instead of scaled from another.
const int kSizes[] = {16, 24, 32, 48, 64, 256};

const wxColour kDark(48, 52, 59);
const wxColour kLight(238, 241, 244);
const wxColour kBorder(27, 30, 34);
const wxColour kCurve(242, 140, 40);

// The dark side of the tile: left of an edge tilted a few degrees off the vertical, with the
// tile's rounded corners on the left.
wxGraphicsPath DarkSide(wxGraphicsContext& gc, double left, double top, double right, double bottom, double radius)
{
    // The dark part's edge runs from 42% of the width at the top to 58% at the bottom; for a tile
    // with left 0 and width 64 that is x 26.88 at the top and 37.12 at the bottom.
    const double width = right - left;
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(left + radius, top);
    path.AddLineToPoint(left + width * 0.42, top);
    path.AddLineToPoint(left + width * 0.58, bottom);
    path.AddLineToPoint(left + radius, bottom);
    // AddArcToPoint rounds the corner at (left, bottom) toward the next point with the tile's
    // radius, so the dark fill follows the tile's rounded corners and does not spill outside them.
    path.AddArcToPoint(left, bottom, left, bottom - radius, radius);
    path.AddLineToPoint(left, top + radius);
    path.AddArcToPoint(left, top, left + radius, top, radius);
    path.CloseSubpath();
    return path;
}

} // namespace

wxImage ApplicationPicture(const wxSize& size)
{
    wxImage image(size);
    image.InitAlpha();
    // InitAlpha makes every pixel opaque; zeroing the alpha keeps everything outside the tile,
    // such as the spots by its rounded corners, transparent.
    std::fill_n(image.GetAlpha(), size.x * size.y, 0);
    {
        // The context lives in its own scope: its drawing is written back into the image when it
        // is destroyed, which has to happen before the image is returned.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        const double w = size.x, h = size.y;
        const double s = std::min(w, h);
        // The border is 1/32 of the smaller side, never under 1 pixel (16 gives 1, 256 gives 8);
        // the tile is inset by half of it so that the stroke stays inside the image.
        const double line = std::max(1.0, s / 32);
        const double left = line / 2, top = line / 2, right = w - line / 2, bottom = h - line / 2;
        // For example a 64 x 64 tile gets corners of radius 10.67, the About box's 57 x 64 one
        // 9.5.
        const double radius = s / 6;

        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(kLight));
        gc->DrawRoundedRectangle(left, top, right - left, bottom - top, radius);
        gc->SetBrush(wxBrush(kDark));
        gc->FillPath(DarkSide(*gc, left, top, right, bottom, radius));

        wxGraphicsPath curve = gc->CreatePath();
        curve.MoveToPoint(w * 0.14, h * 0.24);
        curve.AddCurveToPoint(w * 0.58, h * 0.24, w * 0.42, h * 0.78, w * 0.86, h * 0.78);
        // The curve's width is a tenth of the smaller side, at least 1.5 (16 gives 1.6, 256 gives
        // 25.6); its points are fractions of width and height, so a non-square tile stretches it.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(kCurve).Width(std::max(1.5, s / 10)).Cap(wxCAP_ROUND)));
        gc->StrokePath(curve);

        // Drawn last so the border covers the edges of the fills and the curve's ends near the
        // tile's sides.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(kBorder).Width(line)));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->DrawRoundedRectangle(left, top, right - left, bottom - top, radius);
    }
    return image;
}

wxIconBundle ApplicationIcons()
{
    wxIconBundle icons;
    for (int size : kSizes)
    {
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(ApplicationPicture(wxSize(size, size))));
        icons.AddIcon(icon);
    }
    return icons;
}
