// The plots rendered through the whole pipeline under the test display: sampled pixels where
// the geometry puts them, the reference pictures, and every scale and font size.
#include "view/plots/plot_rendering.h"

#include "engine/color_convert.h"
#include "plot_fixture.h"
#include "recording_canvas.h"
#include "settings/calculations_settings_values.h"
#include "support/gui/image_compare.h"
#include "support/scratch_folder.h"
#include "view/plots/dc_plot_canvas.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace
{

using testsupport::PixelIs;
using testsupport::ScopedValue;

constexpr int kWidth = CPlotBar::kImageWidth;
constexpr int kHeight = CPlotBar::kImageHeight;

const wxColour kWhite(255, 255, 255);
const wxColour kFrame(100, 100, 100);
const wxColour kRed(255, 49, 57);
const wxColour kGreen(67, 200, 74);
const wxColour kBlue(35, 63, 255);
const wxColour kDark(49, 49, 51);

// The renders as PNG files, read back: what a plot image file holds. With VELTRANE_PLOT_RENDERS
// naming a folder, they are kept there to be looked at.
wxImage SavedAndRead(const wxImage& render, const std::string& name)
{
    const testsupport::ScratchFolder folder;
    const wxString path = wxString::FromUTF8(folder.Path(name + ".png"));
    EXPECT_TRUE(render.SaveFile(path, wxBITMAP_TYPE_PNG));
    if (const char* keep = std::getenv("VELTRANE_PLOT_RENDERS"))
        render.SaveFile(wxString::FromUTF8(keep) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    return wxImage(path, wxBITMAP_TYPE_PNG);
}

wxImage Render(const CImageDocument* doc, int kind, const std::string& name)
{
    return SavedAndRead(CPlotBar::RenderToImage(doc, kind), name);
}

bool Near(const wxImage& image, int x, int y, const wxColour& colour, int tolerance)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// A pixel of the colour within `reach` pixels of (x, y) each way.
testing::AssertionResult ColourNear(const wxImage& image, int x, int y, const wxColour& colour, int reach = 2,
                                    int tolerance = 40)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.GetWidth() > x + dx && x + dx >= 0 && image.GetHeight() > y + dy && y + dy >= 0 &&
                Near(image, x + dx, y + dy, colour, tolerance))
                return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no pixel of (" << int(colour.Red()) << ", " << int(colour.Green()) << ", "
                                       << int(colour.Blue()) << ") near (" << x << ", " << y << ")";
}

bool AllWhite(const wxImage& image)
{
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; ++i)
        if (p[i] != 255)
            return false;
    return true;
}

// The toolkit's height of a text in a plot font.
int TextHeight(const PlotFont& font, const wxString& text)
{
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    CDCPlotCanvas canvas(dc, false);
    canvas.SelectFont(font);
    return canvas.GetTextExtent(text).y;
}

// The height of the plot area of the MTF plot in the line pass at scale s, where the label
// strip is 10 s + the height of "0.2" in the tick font of that scale.
int LinePassAreaHeight(int s, int strip_rows_of_text)
{
    SetupPlotFonts(s);
    const int th = TextHeight(g_font_tick, "0.2");
    const int height = kHeight * s - 10 * s - th;
    SetupPlotFonts(1);
    return height - strip_rows_of_text;
}

// The output row of world value v on an area `height` rows high at the top of a plot drawn at
// scale s: round(top + height - 1 - height v) in the large bitmap, shrunk s times.
int OutputRow(int top, int height, double v, int s)
{
    const double large = std::round(top + height - 1 - height * v);
    return static_cast<int>(std::floor(large / s));
}

class PlotRendering : public testing::Test
{
protected:
    PlotSettings settings;
    ScopedValue<const icolor_convert*> channel{CImageDocument::m_channel, &g_icolor_r};
    std::unique_ptr<CImageDocument> doc = PlotDocument({PlotROI(true, 0.4531)});
};

TEST_F(PlotRendering, ImageFilesAre950By500)
{
    for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
    {
        const wxImage image = Render(doc.get(), kind, "size");
        EXPECT_EQ(image.GetSize(), wxSize(kWidth, kHeight)) << "kind " << kind;
    }
}

TEST_F(PlotRendering, MTFPlotPixelsWhereTheGeometryPutsThem)
{
    for (int s : {1, 2, 4})
    {
        const ScopedValue<int> scale(CPlotBar::antialiasing_scale, s);
        for (const icolor_convert* selected : {static_cast<const icolor_convert*>(&g_icolor_r),
                                               static_cast<const icolor_convert*>(&g_icolor_g),
                                               static_cast<const icolor_convert*>(&g_icolor_b)})
        {
            const ScopedValue<const icolor_convert*> thick(CImageDocument::m_channel, selected);
            const std::string name = "mtf_" + std::to_string(s) + "x_channel" + std::to_string(selected->m_channel);
            const wxImage image = Render(doc.get(), CPlotBar::kMTF, name);
            // The label strip's corners are white; the frame (drawn at scale 1, 1 wide) runs along
            // the top and the left of the area.
            EXPECT_TRUE(PixelIs(image, 0, kHeight - 1, kWhite)) << name;
            EXPECT_TRUE(PixelIs(image, kWidth - 1, kHeight - 1, kWhite)) << name;
            EXPECT_TRUE(PixelIs(image, 0, 0, kFrame, 3)) << name; // two smoothed line ends meet
            EXPECT_TRUE(PixelIs(image, 0, 200, kFrame)) << name;
            EXPECT_TRUE(PixelIs(image, 400, 0, kFrame)) << name;
            // Bin 100 (0.25 c/p) lies at x round(100 x 950 / 399) = 238 in every pass; there R is
            // 0.75, G 0.5 and B 0, the selected channel drawn solid and 2 pixels wide.
            const double value[] = {0.75, 0.5, 0.0};
            const wxColour colour[] = {kRed, kGreen, kBlue};
            const int area = LinePassAreaHeight(s, 0);
            const int row = OutputRow(0, area, value[selected->m_channel], s);
            EXPECT_TRUE(ColourNear(image, 238, row, colour[selected->m_channel])) << name;
        }
    }
}

TEST_F(PlotRendering, MTFPlotShowsTheOtherROIsInGrey)
{
    doc = PlotDocument({PlotROI(true, 0.3, 0.5), PlotROI(true, 0.4531)});
    const wxImage image = Render(doc.get(), CPlotBar::kMTF, "mtf_two_rois");
    // The first ROI's red curve, halved: 0.375 at bin 100.
    const int area = LinePassAreaHeight(1, 0);
    EXPECT_TRUE(ColourNear(image, 238, OutputRow(0, area, 0.375, 1), wxColour(200, 200, 200), 1, 8));
}

// The ESF plot's line pass at scale s, in its own pixels: the strip is h1 / 15 rows,
// h1 = 500 s - 10 s - th, above the area.
struct ESFGeometry
{
    int strip;
    int area;
};

ESFGeometry ESFLinePass(int s)
{
    const int h1 = LinePassAreaHeight(s, 0);
    return {h1 / 15, h1 - h1 / 15};
}

TEST_F(PlotRendering, ESFPlotStripAndCurves)
{
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, true);
    for (int s : {1, 2, 4})
    {
        const ScopedValue<int> scale(CPlotBar::antialiasing_scale, s);
        const std::string name = "esf_" + std::to_string(s) + "x";
        const wxImage image = Render(doc.get(), CPlotBar::kESF, name);
        // The strip: the dark side left of the edge, the light side right of it.
        EXPECT_TRUE(PixelIs(image, 100, 3, wxColour(0x20, 0x20, 0x20))) << name;
        EXPECT_TRUE(PixelIs(image, 850, 3, wxColour(0xe0, 0xe0, 0xe0))) << name;
        // Bin 180 (2 pixels before the edge), in the curves' transform over bins 100..299:
        // x round(180 x 950 / 199 - 949 x 100 / 199) = round(382.4) = 382 / s pixels... in every
        // pass the same output column 382. ESF 0.25, LSF 0.6 - 0.3 = 0.3, both red.
        const ESFGeometry g = ESFLinePass(s);
        EXPECT_TRUE(ColourNear(image, 382, OutputRow(g.strip, g.area, 0.25, s), kRed)) << name;
        EXPECT_TRUE(ColourNear(image, 382, OutputRow(g.strip, g.area, 0.3, s), kRed)) << name;
    }
}

TEST_F(PlotRendering, ESFAndLSFSwitches)
{
    const ESFGeometry g = ESFLinePass(1);
    const int esf_row = OutputRow(g.strip, g.area, 0.25, 1);
    const int lsf_row = OutputRow(g.strip, g.area, 0.3, 1);
    struct Case
    {
        bool esf;
        bool lsf;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}})
    {
        const ScopedValue<bool> esf(CPlotBar::show_esf, c.esf);
        const ScopedValue<bool> lsf(CPlotBar::show_lsf, c.lsf);
        const std::string name = std::string("esf_switches_") + (c.esf ? "E" : "") + (c.lsf ? "L" : "");
        const wxImage image = Render(doc.get(), CPlotBar::kESF, name);
        if (!c.esf && !c.lsf)
        {
            EXPECT_TRUE(AllWhite(image)) << name;
            continue;
        }
        EXPECT_EQ(bool(ColourNear(image, 382, esf_row, kRed, 1)), c.esf) << name;
        EXPECT_EQ(bool(ColourNear(image, 382, lsf_row, kRed, 1)), c.lsf) << name;
    }
}

TEST_F(PlotRendering, DistancePlotCurvesAtTheROIsMTF)
{
    // Equal MTF at every distance: the fitted curves are flat, at R 0.9025 (10 c/mm) and 0.7025.
    doc = PlotDocument({PlotROI(false, 0.2), PlotROI(true, 0.45), PlotROI(false, 0.7)});
    for (int s : {1, 4})
    {
        const ScopedValue<int> scale(CPlotBar::antialiasing_scale, s);
        const std::string name = "distance_" + std::to_string(s) + "x";
        const wxImage image = Render(doc.get(), CPlotBar::kDistance, name);
        // The area starts 5 detail lines down and ends above the label strip.
        SetupPlotFonts(s);
        const int top = 5 * TextHeight(g_font_detail, "Vertical");
        const int area = kHeight * s - TextHeight(g_font_tick, "0.2") - 10 * s - top;
        SetupPlotFonts(1);
        EXPECT_TRUE(ColourNear(image, 300, OutputRow(top, area, 0.9025, s), kDark)) << name;
        EXPECT_TRUE(ColourNear(image, 300, OutputRow(top, area, 0.7025, s), kDark)) << name;
        EXPECT_TRUE(PixelIs(image, kWidth - 1, kHeight - 1, kWhite)) << name;
    }
}

TEST_F(PlotRendering, NoROIsNoDocumentAndNoSize)
{
    const auto empty = PlotDocument({});
    for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
    {
        EXPECT_TRUE(AllWhite(Render(empty.get(), kind, "empty"))) << "kind " << kind;
        EXPECT_TRUE(AllWhite(Render(nullptr, kind, "none"))) << "kind " << kind;
    }
    // Sizes of zero or below leave the context as it was.
    wxBitmap bitmap(20, 10);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        CPlotBar::Render(doc.get(), CPlotBar::kMTF, 0, 10, dc);
        CPlotBar::Render(doc.get(), CPlotBar::kMTF, 20, -5, dc);
    }
    const wxImage untouched = bitmap.ConvertToImage();
    EXPECT_TRUE(PixelIs(untouched, 0, 0, *wxBLACK));
    EXPECT_TRUE(PixelIs(untouched, 19, 9, *wxBLACK));
}

TEST_F(PlotRendering, RendersOnlyItsOwnRectangle)
{
    // A plot of 300 x 200 on a black context of 400 x 300: its texts are too large to fit, and
    // stop at its edges.
    wxBitmap bitmap(400, 300);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        CPlotBar::Render(doc.get(), CPlotBar::kMTF, 300, 200, dc);
    }
    const wxImage image = SavedAndRead(bitmap.ConvertToImage(), "own_rectangle");
    EXPECT_TRUE(PixelIs(image, 0, 100, kFrame));
    for (int y = 0; y < 300; ++y)
        for (int x = y < 200 ? 300 : 0; x < 400; ++x)
            ASSERT_TRUE(PixelIs(image, x, y, *wxBLACK));
}

TEST_F(PlotRendering, StoredSettingsOutsideTheirRangeCountAsTheNearestEnd)
{
    struct Case
    {
        int font_size;
        int scale;
        int nearest_font_size;
        int nearest_scale;
    };
    for (const Case& c : {Case{-1, 0, 0, 1}, Case{9, 12, 3, 4}})
    {
        wxImage nearest, stored;
        {
            const ScopedValue<int> font(CPlotBar::font_size, c.nearest_font_size);
            const ScopedValue<int> scale(CPlotBar::antialiasing_scale, c.nearest_scale);
            nearest = CPlotBar::RenderToImage(doc.get(), CPlotBar::kMTF);
        }
        {
            const ScopedValue<int> font(CPlotBar::font_size, c.font_size);
            const ScopedValue<int> scale(CPlotBar::antialiasing_scale, c.scale);
            stored = CPlotBar::RenderToImage(doc.get(), CPlotBar::kMTF);
        }
        EXPECT_EQ(0, std::memcmp(stored.GetData(), nearest.GetData(), kWidth * kHeight * 3))
            << "font size " << c.font_size << ", scale " << c.scale;
    }
}

// Each text of a plot's text pass on a pane of that size, with its box as the toolkit measures it.
std::vector<std::pair<std::string, wxRect>> DrawnTextBoxes(const CImageDocument& doc, int kind, const wxSize& size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    CDCPlotCanvas measure(dc, false);
    RecordingCanvas canvas(&measure);
    SetupPlotFonts(1);
    DrawPlotPass(doc, kind, canvas, wxRect(size), true);
    std::vector<std::pair<std::string, wxRect>> boxes;
    for (const DrawnItem& item : canvas.items)
    {
        if (item.kind != DrawnItem::Text && item.kind != DrawnItem::RotatedText)
            continue;
        measure.SelectFont(item.font);
        const wxSize extent = measure.GetTextExtent(wxString::FromUTF8(item.text));
        const wxPoint at = item.points[0];
        if (extent.x > 0)
            boxes.emplace_back(item.text, item.kind == DrawnItem::Text
                                              ? wxRect(at, extent)
                                              : wxRect(at.x, at.y - extent.x, extent.y, extent.x));
    }
    return boxes;
}

// Every text of a plot's text pass, measured by the toolkit, inside the 950 x 500 image.
testing::AssertionResult TextsInside(const CImageDocument& doc, int kind)
{
    const wxRect image(0, 0, kWidth, kHeight);
    for (const auto& [text, box] : DrawnTextBoxes(doc, kind, image.GetSize()))
        if (!image.Contains(box))
            return testing::AssertionFailure() << "\"" << text << "\" covers (" << box.x << ", " << box.y << ", "
                                               << box.width << ", " << box.height << ")";
    return testing::AssertionSuccess();
}

TEST_F(PlotRendering, EveryScaleAndFontSizeRendersWithoutClippedText)
{
    // A realistic document: three ROIs, a long file name, the user rise and level shown, both
    // ESF and LSF, numbers of several digits.
    doc = PlotDocument({PlotROI(false, 0.2), PlotROI(true, 0.45, 0.8), PlotROI(false, 0.7, 0.6)});
    doc->m_file_name = "DSC_0042-chart-at-f8.jpg";
    const ScopedValue<int> rise(CImageDocument::m_rise, 20);
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, true);
    const ScopedValue<int32_t> picture_height(CCalculationsSettingsValues::Initial_H, 4000);
    for (int font_size = 0; font_size < 4; ++font_size)
    {
        const ScopedValue<int> font(CPlotBar::font_size, font_size);
        for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
        {
            EXPECT_TRUE(TextsInside(*doc, kind)) << "font size " << font_size << ", kind " << kind;
            for (int s : {1, 2, 4})
            {
                const ScopedValue<int> scale(CPlotBar::antialiasing_scale, s);
                const std::string name =
                    "plot" + std::to_string(kind) + "_font" + std::to_string(font_size) + "_" + std::to_string(s) + "x";
                const wxImage image = Render(doc.get(), kind, name);
                EXPECT_TRUE(image.IsOk()) << name;
                EXPECT_TRUE(PixelIs(image, kWidth - 1, kHeight - 1, kWhite)) << name;
            }
        }
    }
}

TEST_F(PlotRendering, NoTwoTextsMeetAndNoneLeavesThePlot)
{
    // The panes' first size, a tall one, the image files' and some others, with every font size:
    // a text that has no room where the plot puts it is drawn smaller or left out, never over
    // another or past the edge.
    const auto realistic = PlotDocument({PlotROI(false, 0.2), PlotROI(true, 0.45, 0.8), PlotROI(false, 0.7, 0.6)});
    realistic->m_file_name = "DSC_0042-chart-at-f8.jpg";
    const ScopedValue<int> rise(CImageDocument::m_rise, 20);
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, true);
    for (const CImageDocument* plotted : {doc.get(), realistic.get()})
        for (const wxSize& size : {wxSize(245, 200), wxSize(330, 420), wxSize(950, 500), wxSize(180, 150),
                                   wxSize(600, 300), wxSize(1400, 260)})
            for (int font_size = 0; font_size < 4; ++font_size)
                for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
                {
                    const ScopedValue<int> font(CPlotBar::font_size, font_size);
                    const auto boxes = DrawnTextBoxes(*plotted, kind, size);
                    std::ostringstream where;
                    where << "kind " << kind << ", " << size.x << " x " << size.y << ", font size " << font_size
                          << ", " << plotted->GetROINumber() << " ROIs: ";
                    for (size_t i = 0; i < boxes.size(); ++i)
                    {
                        EXPECT_TRUE(wxRect(size).Contains(boxes[i].second))
                            << where.str() << "\"" << boxes[i].first << "\" leaves the plot";
                        for (size_t j = i + 1; j < boxes.size(); ++j)
                            EXPECT_FALSE(boxes[i].second.Intersects(boxes[j].second))
                                << where.str() << "\"" << boxes[i].first << "\" meets \"" << boxes[j].first << "\"";
                    }
                }
}

// Passes when both images have one size and at most one pixel in a thousand differs by more than
// 24 levels in a channel: the same drawing, whatever small changes of text smoothing a font
// library brings.
testing::AssertionResult LooksLike(const wxImage& actual, const wxImage& expected)
{
    if (!expected.IsOk())
        return testing::AssertionFailure() << "no reference picture";
    if (actual.GetSize() != expected.GetSize())
        return testing::AssertionFailure() << "sizes differ";
    const int pixels = actual.GetWidth() * actual.GetHeight();
    int differing = 0;
    int first = -1;
    for (int i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(actual.GetData()[3 * i + c] - expected.GetData()[3 * i + c]) > 24)
            {
                first = first < 0 ? i : first;
                ++differing;
                break;
            }
    if (differing * 1000 <= pixels)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, the first at (" << first % actual.GetWidth()
                                       << ", " << first / actual.GetWidth() << ")";
}

// The reference pictures were rendered once, looked at and kept; VELTRANE_WRITE_PLOT_REFERENCES
// renders them again into the source folder.
TEST_F(PlotRendering, PlotsLookLikeTheirReferencePictures)
{
    doc = PlotDocument({PlotROI(false, 0.2), PlotROI(true, 0.45, 0.8), PlotROI(false, 0.7, 0.6)});
    const ScopedValue<const icolor_convert*> luminance(CImageDocument::m_channel, &g_icolor_y);
    const ScopedValue<int> scale(CPlotBar::antialiasing_scale, 2);
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, true);
    const char* const names[] = {"mtf.png", "esf_lsf.png", "distance.png"};
    for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
    {
        const wxString path = wxString(VELTRANE_VIEW_REFERENCE_DIR) + "/" + names[kind];
        const wxImage render = Render(doc.get(), kind, std::string("reference_") + names[kind]);
        if (std::getenv("VELTRANE_WRITE_PLOT_REFERENCES"))
        {
            ASSERT_TRUE(render.SaveFile(path, wxBITMAP_TYPE_PNG));
        }
        EXPECT_TRUE(LooksLike(render, wxImage(path, wxBITMAP_TYPE_PNG))) << names[kind];
    }
}

} // namespace
