#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <vector>

enum class PlotPenStyle
{
    Solid,
    Dot,
    LongDash,
    DotDash
};

// An opaque colour.
struct PlotColour
{
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
};

constexpr bool operator==(const PlotColour& a, const PlotColour& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

struct PlotPen
{
    PlotColour colour;
    int width = 1;
    PlotPenStyle style = PlotPenStyle::Solid;
};

// A plot font: sans-serif, not underlined, no face name, the default encoding.
struct PlotFont
{
    int point_size = 0;
    bool italic = false;
    bool bold = false;
};

inline bool operator==(const PlotPen& a, const PlotPen& b)
{
    return a.colour == b.colour && a.width == b.width && a.style == b.style;
}

inline bool operator==(const PlotFont& a, const PlotFont& b)
{
    return a.point_size == b.point_size && a.italic == b.italic && a.bold == b.bold;
}

// A polyline and the pen it is drawn with.
struct PlotPolyline
{
    PlotPen pen;
    std::vector<wxPoint> vertices;
};

// What the plots draw with: a device context, or a recorder in the tests. The selected pen,
// font and text style stay until they are replaced, as on a device context.
class PlotCanvas
{
public:
    virtual ~PlotCanvas() = default;

    virtual void SelectPen(const PlotPen& pen) = 0;
    virtual void SelectFont(const PlotFont& font) = 0;
    // Texts on a solid white background in black; the pen black, width 1, solid.
    virtual void SelectTextStyle() = 0;
    // Width and height of a text in the selected font; the lines of a text of several one under
    // the other.
    virtual wxSize GetTextExtent(const wxString& text) = 0;

    virtual void DrawLine(const wxPoint& from, const wxPoint& to) = 0;
    virtual void DrawLines(const std::vector<wxPoint>& vertices) = 0;
    // Many polylines in order, each with its own pen; which pen is selected afterwards is open.
    virtual void DrawPolylines(const std::vector<PlotPolyline>& lines)
    {
        for (const PlotPolyline& line : lines)
        {
            SelectPen(line.pen);
            DrawLines(line.vertices);
        }
    }
    // Outlined with the pen and filled with the brush the context has.
    virtual void DrawEllipse(const wxRect& box) = 0;
    // The text's top-left corner at `at`.
    virtual void DrawText(const wxString& text, const wxPoint& at) = 0;
    // Turned by 90 degrees, reading upwards from `at`, the text's top towards the left.
    virtual void DrawRotatedText(const wxString& text, const wxPoint& at) = 0;
    // The image stretched onto target, each target pixel the average of the image area it covers.
    virtual void StretchImage(const wxImage& image, const wxRect& target) = 0;
    // A block of texts that belong together, drawn by draw on the canvas it is given: drawn whole
    // or, where a canvas finds no room for it, left out whole. True when drawn.
    virtual bool DrawBlock(const std::function<void(PlotCanvas&)>& draw)
    {
        draw(*this);
        return true;
    }
};
