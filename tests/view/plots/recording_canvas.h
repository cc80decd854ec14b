#pragma once

#include "view/plots/plot_canvas.h"

#include <ostream>
#include <string>
#include <vector>

// One drawing call, with the pen and font selected when it was made.
struct DrawnItem
{
    enum Kind
    {
        Line,
        Lines,
        Ellipse,
        Text,
        RotatedText,
        Image
    };

    Kind kind;
    std::vector<wxPoint> points; // the two ends of a line, the vertices of a polyline, a text's corner
    wxRect box;                  // an ellipse's box, a stretched image's target
    wxSize image_size;           // a stretched image's own size
    std::vector<PlotColour> image_pixels;
    std::string text;
    PlotPen pen;
    PlotFont font;
    bool text_style = false; // the text style was selected before
};

// Writes down what a plot draws, so that positions, vertices and texts can be checked without
// a display. Texts are measured by a fixed rule unless a canvas to measure with is given: each
// character point_size / 2 + 1 pixels wide, every text point_size * 3 / 2 pixels high.
class RecordingCanvas : public PlotCanvas
{
public:
    explicit RecordingCanvas(PlotCanvas* measure = nullptr) : m_measure(measure) {}

    void SelectPen(const PlotPen& pen) override { m_pen = pen; }
    void SelectFont(const PlotFont& font) override;
    void SelectTextStyle() override;
    wxSize GetTextExtent(const wxString& text) override;
    void DrawLine(const wxPoint& from, const wxPoint& to) override;
    void DrawLines(const std::vector<wxPoint>& vertices) override;
    void DrawEllipse(const wxRect& box) override;
    void DrawText(const wxString& text, const wxPoint& at) override;
    void DrawRotatedText(const wxString& text, const wxPoint& at) override;
    void StretchImage(const wxImage& image, const wxRect& target) override;

    // The items of one kind; those drawn with one pen.
    std::vector<DrawnItem> Of(DrawnItem::Kind kind) const;
    std::vector<DrawnItem> DrawnWith(DrawnItem::Kind kind, const PlotPen& pen) const;
    // The texts in the order drawn, plain and turned.
    std::vector<std::string> TextStrings() const;
    // The first text item with exactly this text; when there is none, an item of kind Line at
    // (-1, -1) that says so.
    DrawnItem FindText(const std::string& text) const;

    std::vector<DrawnItem> items;

private:
    DrawnItem Item(DrawnItem::Kind kind) const;

    PlotCanvas* m_measure;
    PlotPen m_pen;
    PlotFont m_font;
    bool m_text_style = false;
};

// The points of each item, in order: the ends of lines, the vertices of polylines.
std::vector<std::vector<wxPoint>> Segments(const std::vector<DrawnItem>& items);

// Readable points in test messages.
inline void PrintTo(const wxPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const wxRect& r, std::ostream* os)
{
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
