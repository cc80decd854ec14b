// The position and edge-quality texts of the current ROI.
#include "document/image_document.h"

#include "hand_made_roi.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

// Only the position, its signs and the relative distance vary between records. The other fields
// are fixed, so the edge-info text is the same for every ROI.
EdgeGlobalData Edge(int pos_x, int pos_y, double center_dist_rel)
{
    EdgeGlobalData e{};
    e.m_pos_x = pos_x;
    e.m_pos_y = pos_y;
    e.m_center_dist_rel = center_dist_rel;
    e.m_angle = 5.1234f;
    e.m_underexposed = 2.9f;
    e.m_overexposed = 0.5f;
    e.m_cut_percent = 12.7f;
    e.m_sd = 0.25f;
    return e;
}

} // namespace

TEST(ROITexts, DescribeTheCurrentROI)
{
    // Mean mode is off so that the texts describe the single current ROI. With it on, both texts
    // are empty.
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, false);
    CImageDocument doc;
    // The position signs map to letters: (0, 0) gives c, (-1, 1) gives lb and (1, 0) gives r. A
    // distance of 0.4567 shows as 45.7%.
    doc.SetROIArray({HandMadeROI(Edge(0, 0, 0)), HandMadeROI(Edge(-1, 1, 0.4567)), HandMadeROI(Edge(1, 0, 1))});
    const struct
    {
        int current;
        const char* position;
    } cases[] = {
        {0, "ROI: c, 0.0% from center"},
        {1, "ROI: lb, 45.7% from center"},
        {2, "ROI: r, 100.0% from center"},
        {7, "ROI: r, 100.0% from center"}, // an index past the end is the last ROI
    };
    for (const auto& c : cases)
    {
        // An index past the end, such as 7 with three ROIs, is held at the last one. The index
        // still reads 2 after the loop.
        doc.SetCurrentROI(c.current);
        EXPECT_EQ(doc.GetROIPositionText(), c.position);
        // Underexposed, overexposed and cut percentages truncated to whole numbers.
        EXPECT_EQ(doc.GetEdgeInfoText(), "5.12 deg, u/o(2/0)%, cut 12%, SD 0.25 pix");
    }
    EXPECT_EQ(doc.GetCurrentROIIndex(), 2);
}

TEST(ROITexts, AreEmptyWithoutROIsAndInMeanMode)
{
    CImageDocument doc;
    EXPECT_EQ(doc.GetROIPositionText(), "");
    EXPECT_EQ(doc.GetEdgeInfoText(), "");

    doc.SetROIArray({HandMadeROI(Edge(0, 0, 0))});
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    EXPECT_EQ(doc.GetROIPositionText(), "");
    EXPECT_EQ(doc.GetEdgeInfoText(), "");
}
