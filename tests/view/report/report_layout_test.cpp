// Where the printed report puts its parts, worked out by hand from the page's sizes.
#include "view/report/report_layout.h"

#include <gtest/gtest.h>

namespace
{

TEST(ReportPageGeometry, LogicalUnitsAreHalfAScreenPixelOnPaper)
{
    // An A4 page at 600 dpi, 4960 x 7016 pixels, printed (a context of the page's own size)
    // and previewed at a quarter (1240 x 1754): scale = (w / 4960) x (600 / 96) x 0.5.
    const std::optional<ReportPage> printed = ReportPageGeometry(wxSize(4960, 7016), 4960, 600, 96);
    ASSERT_TRUE(printed);
    EXPECT_FLOAT_EQ(printed->scale, 3.125f);
    // 496 / 3.125 = 158.72, 701.6 / 3.125 = 224.51, 3968 / 3.125 = 1269.76, 5612.8 / 3.125 = 1796.1.
    EXPECT_EQ(printed->area, wxRect(158, 224, 1269, 1796));

    const std::optional<ReportPage> preview = ReportPageGeometry(wxSize(1240, 1754), 4960, 600, 96);
    ASSERT_TRUE(preview);
    EXPECT_FLOAT_EQ(preview->scale, 0.78125f);
    EXPECT_EQ(preview->area, printed->area) << "the same layout, only the scale differs";
}

TEST(ReportPageGeometry, NothingToLayOutWithoutASizeOrResolution)
{
    EXPECT_FALSE(ReportPageGeometry(wxSize(0, 100), 100, 96, 96));
    EXPECT_FALSE(ReportPageGeometry(wxSize(100, 0), 100, 96, 96));
    EXPECT_FALSE(ReportPageGeometry(wxSize(100, 100), 0, 96, 96));
    EXPECT_FALSE(ReportPageGeometry(wxSize(100, 100), 100, 0, 96));
    EXPECT_FALSE(ReportPageGeometry(wxSize(100, 100), 100, 96, 0));
}

TEST(ReportImageFactor, TheSideThatFillsItsThirdFirstDecides)
{
    // An area of 1200 x 1500 gives a box of 400 x 500.
    const wxSize area(1200, 1500);
    // Landscape 3000 x 1000: 3000 / 400 = 7.5 against 1000 / 500 = 2; the width limits.
    EXPECT_DOUBLE_EQ(ReportImageFactor(wxSize(3000, 1000), area), 7.5);
    EXPECT_EQ(ShrunkSize(wxSize(3000, 1000), 7.5), wxSize(400, 133));
    // Portrait 1000 x 4000: 4000 / 500 = 8 against 1000 / 400 = 2.5; the height limits.
    EXPECT_DOUBLE_EQ(ReportImageFactor(wxSize(1000, 4000), area), 8.0);
    EXPECT_EQ(ShrunkSize(wxSize(1000, 4000), 8.0), wxSize(125, 500));
}

TEST(ReportFrame, ShrinksTheRectangleAndMovesItToTheImage)
{
    // 100 / 7.5 = 13.3, 50 / 7.5 = 6.7, 64 / 7.5 = 8.5, 30 / 7.5 = 4: each truncated.
    EXPECT_EQ(ReportFrame(wxRect(100, 50, 64, 30), 7.5, wxPoint(10, 20)), wxRect(23, 26, 8, 4));
    EXPECT_EQ(ReportFrame(wxRect(), 7.5, wxPoint(10, 20)), wxRect(10, 20, 0, 0));
}

TEST(FitIntoBox, KeepsTheProportionsAndNeverDividesByZero)
{
    // 60 x 20 into 300 x 80: 20 / 80 = 0.25 against 60 / 300 = 0.2; the height fills the box.
    EXPECT_EQ(FitIntoBox(wxSize(60, 20), wxSize(300, 80)), wxSize(240, 80));
    // A small picture is enlarged: 64 x 64 into 128 x 256 by 0.5.
    EXPECT_EQ(FitIntoBox(wxSize(64, 64), wxSize(128, 256)), wxSize(128, 128));
    EXPECT_EQ(FitIntoBox(wxSize(0, 0), wxSize(300, 80)), wxSize(0, 0));
    EXPECT_EQ(FitIntoBox(wxSize(60, 20), wxSize(0, 80)), wxSize(0, 0));
}

TEST(ReportBands, FollowTheShrunkImageAndTheROIImage)
{
    const wxRect area(158, 224, 1269, 1796);
    const wxSize image(423, 282);

    // x: 158 + 1.1 x 423 = 623.3; width 1269 / 4 = 317.
    EXPECT_EQ(ReportROIImageBox(area, image), wxRect(623, 224, 317, 282));

    const ReportBands bands = ReportBandsOf(area, image, 200, 15);
    // 158 + 1.1 x (423 + 1.1 x 200) = 865.3.
    EXPECT_EQ(bands.texts, wxPoint(865, 224));
    // Two lines of 15 above the image's bottom: 224 + 282 - 30.
    EXPECT_EQ(bands.edge_texts, wxPoint(865, 476));
    // Plots from 224 + 1.2 x 282 = 562.4; the rest, 1796 - 338.4 = 1457.6, truncated and halved:
    // 728.5 each, the ESF plot from 562 + 728.5 = 1290.5, the rule at 1290 + 728.5 = 2018.5.
    EXPECT_EQ(bands.mtf_plot, wxRect(158, 562, 1269, 728));
    EXPECT_EQ(bands.esf_plot, wxRect(158, 1290, 1269, 728));
    EXPECT_EQ(bands.rule_y, 2018);

    // Without a ROI image the texts stand beside the image: 158 + 1.1 x 423 = 623.3.
    EXPECT_EQ(ReportBandsOf(area, image, 0, 15).texts, wxPoint(623, 224));
}

} // namespace
