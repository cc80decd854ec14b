// The printed report drawn into a memory context as the toolkit's printing would: the page
// at scale 1 (a 1700 x 2200 page, printer 192 and screen 96 dots per inch, so (1700 / 1700) x
// (192 / 96) x 0.5 = 1), the margins 170 and 220, the area 1360 x 1760. A 600 x 400 image
// shrinks by max(400 / (1760 / 3), 600 / (1360 / 3)) = 1800 / 1360 to 453 x 302.
#include "view/report/print_out.h"

#include "plots/plot_fixture.h"
#include "support/gui/image_compare.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>

#include <cstdlib>
#include <queue>
#include <string>
#include <vector>

namespace
{

using testsupport::PixelIs;

const wxSize kPage(1700, 2200);
const wxRect kArea(170, 220, 1360, 1760);
const wxSize kImage(600, 400);
const wxSize kShrunk(453, 302);
const wxColour kGrey(128, 128, 128);
const wxColour kWhite(255, 255, 255);
const wxColour kCyan(0, 255, 255);
const wxColour kBlack(0, 0, 0);

// x on the page of image column x: trunc(x / (1800 / 1360)) + 170, and the same for rows.
int PageX(int x) { return x * 1360 / 1800 + kArea.x; }
int PageY(int y) { return y * 1360 / 1800 + kArea.y; }
// A 64 pixel ROI side on the page: trunc(64 x 1360 / 1800) = 48.
const int kFrameSide = 48;

// A grey image without ROIs.
std::unique_ptr<CImageDocument> GreyDocument()
{
    auto doc = std::make_unique<CImageDocument>();
    doc->m_file_name = "chart.png";
    auto image = std::make_unique<wxImage>(kImage);
    image->SetRGB(wxRect(kImage), kGrey.Red(), kGrey.Green(), kGrey.Blue());
    doc->SetImage(std::move(image));
    return doc;
}

// Ten 64 x 64 ROIs in two rows of five, the last added (the tenth) current.
std::vector<wxPoint> TenCorners()
{
    std::vector<wxPoint> corners;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            corners.emplace_back(20 + 110 * column, 60 + 200 * row);
    return corners;
}

void AddROIAt(CImageDocument& doc, const wxPoint& corner)
{
    ROIData roi = PlotROI();
    roi.m_rect = wxRect(corner, wxSize(64, 64));
    doc.AddROI(roi);
}

// The page as the printout draws it on a white context; with VELTRANE_PLOT_RENDERS naming a
// folder, kept there as name.png to be looked at.
wxImage PrintPage(const CImageDocument* doc, const std::string& name)
{
    wxBitmap bitmap(kPage);
    wxImage page;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CPrintOut printout(doc);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(192, 192);
        printout.SetPageSizePixels(kPage.x, kPage.y);
        EXPECT_TRUE(printout.OnPrintPage(1));
    }
    page = bitmap.ConvertToImage();
    if (const char* keep = std::getenv("VELTRANE_PLOT_RENDERS"))
        page.SaveFile(wxString::FromUTF8(keep) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    return page;
}

bool Is(const wxImage& image, int x, int y, const wxColour& colour)
{
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

// The separate areas of the colour on the page, four neighbours apart.
int CountAreas(const wxImage& image, const wxColour& colour)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    std::vector<bool> seen(static_cast<size_t>(w) * h, false);
    int areas = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (seen[y * w + x] || !Is(image, x, y, colour))
                continue;
            ++areas;
            std::queue<wxPoint> next;
            next.push(wxPoint(x, y));
            seen[y * w + x] = true;
            while (!next.empty())
            {
                const wxPoint p = next.front();
                next.pop();
                for (const wxPoint& d : {wxPoint(1, 0), wxPoint(-1, 0), wxPoint(0, 1), wxPoint(0, -1)})
                {
                    const wxPoint q = p + d;
                    if (q.x < 0 || q.y < 0 || q.x >= w || q.y >= h || seen[q.y * w + q.x] ||
                        !Is(image, q.x, q.y, colour))
                        continue;
                    seen[q.y * w + q.x] = true;
                    next.push(q);
                }
            }
        }
    return areas;
}

class PrintOutTest : public testing::Test
{
protected:
    PlotSettings settings;
};

TEST_F(PrintOutTest, TheReportIsOnePage)
{
    const auto doc = GreyDocument();
    CPrintOut printout(doc.get());
    EXPECT_EQ(printout.GetTitle(), "Print");
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    EXPECT_EQ(min_page, 1);
    EXPECT_EQ(max_page, 1);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 1);
}

TEST_F(PrintOutTest, TenROIsShowNineCyanFramesAndTheCurrentOneWhite)
{
    auto doc = GreyDocument();
    const std::vector<wxPoint> corners = TenCorners();
    for (const wxPoint& corner : corners)
        AddROIAt(*doc, corner);
    ASSERT_EQ(doc->GetCurrentROIIndex(), 9);
    const wxImage page = PrintPage(doc.get(), "report_ten_rois");

    // The image at the area's corner, 453 x 302.
    EXPECT_TRUE(PixelIs(page, kArea.x + 2, kArea.y + 2, kGrey, 2));
    EXPECT_TRUE(PixelIs(page, kArea.x + kShrunk.x - 3, kArea.y + kShrunk.y - 3, kGrey, 2));
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const int x = PageX(corners[i].x), y = PageY(corners[i].y);
        const wxColour fill = i == 9 ? kWhite : kCyan;
        EXPECT_TRUE(PixelIs(page, x + kFrameSide / 2, y + kFrameSide / 2, fill)) << "ROI " << i;
        // Outlined in black: the frame's left and top edges.
        EXPECT_TRUE(PixelIs(page, x, y + kFrameSide / 2, kBlack, 60)) << "ROI " << i;
        EXPECT_TRUE(PixelIs(page, x + kFrameSide / 2, y, kBlack, 60)) << "ROI " << i;
    }
    EXPECT_EQ(CountAreas(page, kCyan), 9);
}

TEST_F(PrintOutTest, TheROIImageEndsLevelWithTheImageBottom)
{
    auto doc = GreyDocument();
    AddROIAt(*doc, wxPoint(100, 100));
    const wxImage page = PrintPage(doc.get(), "report_one_roi");
    // The box: x 170 + 1.1 x 453 = 668.3, 1360 / 4 = 340 wide, 302 high. The 64 x 64 grey
    // ROI image fills its height, 302 x 302, leaving the box's right part white.
    const int box_x = 668;
    EXPECT_TRUE(PixelIs(page, box_x + 2, kArea.y + kShrunk.y - 3, kGrey, 2));
    EXPECT_TRUE(PixelIs(page, box_x + 2, kArea.y + 2, kGrey, 2));
    EXPECT_TRUE(PixelIs(page, box_x + 302 + 10, kArea.y + kShrunk.y / 2, kWhite));
}

TEST_F(PrintOutTest, WithoutROIsThePageHoldsTheImageTextsAndRuleOnly)
{
    const auto doc = GreyDocument();
    const wxImage page = PrintPage(doc.get(), "report_no_rois");
    EXPECT_TRUE(PixelIs(page, kArea.x + kShrunk.x / 2, kArea.y + kShrunk.y / 2, kGrey, 2));
    EXPECT_EQ(CountAreas(page, kCyan), 0);
    // The plot band, from 220 + 1.2 x 302 = 582 on, is white down to the rule at
    // 582 + 2 x (1760 - 362.4) / 2 = 1978 (1397 / 2 = 698.5 twice).
    for (int y = 600; y < 1970; y += 50)
        EXPECT_TRUE(PixelIs(page, kArea.x + kArea.width / 2, y, kWhite)) << "row " << y;
    EXPECT_TRUE(PixelIs(page, kArea.x + kArea.width / 2, 1978, wxColour(100, 100, 100), 2));
    // The footer below it stays within the area's width, on a second line if need be.
    for (int y = 1983; y < kPage.y; ++y)
        for (int x = kArea.GetRight() + 1; x < kPage.x; ++x)
            ASSERT_TRUE(PixelIs(page, x, y, kWhite)) << "footer text beyond the area";
}

// Ink outside the area of the page: to its left, right or above it, or below it past the lines
// of the footer, which stand under the rule at the area's foot. The plots' frames lie on the
// area's sides, their lines 2 wide at the report's scale and smoothed: 2 units either side of
// the area's edges count as inside.
int InkOutsideTheMargins(const wxImage& page)
{
    const wxRect lines = wxRect(kArea).Inflate(2);
    const int footer_end = kArea.GetBottom() + 100;
    int ink = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
        {
            const bool inside = lines.Contains(x, y) ||
                                (y > kArea.GetBottom() && y < footer_end && x >= kArea.x && x <= kArea.GetRight());
            if (!inside && !Is(page, x, y, kWhite))
                ++ink;
        }
    return ink;
}

TEST_F(PrintOutTest, EverythingStaysInsideTheMargins)
{
    // A measured edge's line beside the ROI image ("5.00 deg, u/o(0/0)%, cut 0%, SD 0.05 pix")
    // and a long file name, on a landscape, a portrait and a panorama image, in every font size.
    for (const wxSize& image_size : {kImage, wxSize(300, 600), wxSize(1200, 200)})
        for (int font_size = 0; font_size < 4; ++font_size)
        {
            const testsupport::ScopedValue<int> font(CPlotBar::font_size, font_size);
            auto doc = GreyDocument();
            doc->SetImage(std::make_unique<wxImage>(image_size));
            doc->m_file_name = "DSC_0042-a-chart-photographed-at-f8-with-the-long-lens.jpg";
            AddROIAt(*doc, wxPoint(100, 100));
            ASSERT_FALSE(doc->GetEdgeInfoText().empty());
            const std::string name =
                "report_margins_" + std::to_string(image_size.x) + "x" + std::to_string(image_size.y) + "_font" +
                std::to_string(font_size);
            EXPECT_EQ(InkOutsideTheMargins(PrintPage(doc.get(), name)), 0) << name;
        }
}

TEST_F(PrintOutTest, AnEmptyROIImageDrawsNothing)
{
    auto doc = GreyDocument();
    // Outside the image: the ROI is listed, but nothing is cut out for it.
    AddROIAt(*doc, wxPoint(700, 500));
    ASSERT_FALSE(doc->GetROIImage().IsOk() && doc->GetROIImage().GetWidth() > 0);
    CPrintOut printout(doc.get());
    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    EXPECT_EQ(printout.DrawROIImage(wxRect(0, 0, 100, 100), dc), wxSize(0, 0));
    const wxImage page = PrintPage(doc.get(), "report_empty_roi_image");
    EXPECT_TRUE(PixelIs(page, 668 + 2, kArea.y + kShrunk.y - 3, kWhite));
}

// A printer's context: a PostScript file, which draws the images and texts as commands.
TEST_F(PrintOutTest, APrinterContextGetsThePageToo)
{
    auto doc = GreyDocument();
    for (const wxPoint& corner : TenCorners())
        AddROIAt(*doc, corner);
    const testsupport::ScratchFolder folder;
    const wxString path = wxString::FromUTF8(folder.Path("report.ps"));
    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(path);
    {
        wxPostScriptDC dc(data);
        ASSERT_TRUE(dc.IsOk());
        ASSERT_TRUE(dc.StartDoc("Print"));
        dc.StartPage();
        CPrintOut printout(doc.get());
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(dc.GetResolution(), dc.GetResolution());
        printout.SetPageSizePixels(dc.GetSize().x, dc.GetSize().y);
        EXPECT_TRUE(printout.OnPrintPage(1));
        dc.EndPage();
        dc.EndDoc();
    }
    const std::string file = testsupport::ReadBytes(path.utf8_string());
    EXPECT_EQ(file.rfind("%!PS-Adobe", 0), 0u);
    EXPECT_NE(file.find("Veltrane 2.13 Platform"), std::string::npos) << "the footer";
    EXPECT_NE(file.find("Make: N/A"), std::string::npos) << "the camera data";
}

TEST(ReportFooter, VersionWebSiteAndTimeFourBlanksApart)
{
    const wxDateTime when(17, wxDateTime::Mar, 2024, 14, 5, 9);
    EXPECT_EQ(ReportFooter(when), "Veltrane 2.13 Platform (build 4936) for Linux    https://www.veltrane.com    " +
                                      when.Format("%c"));
    EXPECT_EQ(ReportFooter(when, false),
              "Veltrane 2.13 Platform (build 4936) for Linux    https://www.veltrane.com\n" + when.Format("%c"));
}

} // namespace
