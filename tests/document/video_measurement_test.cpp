// ROIs measured on video frames: the same as on the frame saved as an image, and cut again
// from every new frame.
#include "document/video_document.h"

#include "support/document/edge_document.h"
#include "engine/color_convert.h"
#include "support/clips_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace testsupport;

namespace
{

// The Gaussian blur of each frame's edge: MTF50 falls as 1 / sigma, so neighbouring frames
// measure at least 1 - 1.8 / 2.2 = 18 % apart.
const double kSigmas[] = {1.0, 1.4, 1.8, 2.2};
constexpr int kEdgeFrames = 4;

RGBImage EdgeFrame(int index)
{
    EdgeSpec spec = EdgeImageSpec();
    spec.sigma = kSigmas[index];
    return MakeSlantedEdge(spec);
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

double MTF50(const ROIData& roi) { return roi.mp_chromatic->GetMTFFrequency(0.5, &g_icolor_y); }

class VideoMeasurementTest : public ClipsTest
{
protected:
    void SetUp() override
    {
        ClipsTest::SetUp();
        if (IsSkipped())
            return;
        for (int k = 0; k < kEdgeFrames; ++k)
            m_frames.push_back(EdgeFrame(k));
        // FFV1 on planar RGB is lossless: the frames decode to the very pixels rendered.
        const std::string clip = Clips().Encode("edges.mkv", m_frames, "-c:v ffv1 -pix_fmt gbrp");
        ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
        ASSERT_TRUE(m_doc.OnOpenDocument(wxString::FromUTF8(clip)));
        ASSERT_EQ(m_doc.GetFrameCount(), kEdgeFrames);
    }

    // Moves the document to frame k as the frame field does.
    void GoTo(int k)
    {
        ASSERT_TRUE(m_doc.SetProgress(static_cast<double>(k) / kEdgeFrames, false));
        ASSERT_EQ(m_doc.GetFrameIndex(), k);
    }

    ScratchFolder m_folder;
    std::vector<RGBImage> m_frames;
    CVideoDocument m_doc;
};

TEST_F(VideoMeasurementTest, AROIOnAFrameMeasuresAsOnThatFrameSavedAsAnImage)
{
    const int order[] = {2, 0, 3, 1};
    for (int k : order)
    {
        SCOPED_TRACE(testing::Message() << "frame " << k);
        GoTo(k);
        ASSERT_TRUE(SamePixels(*m_doc.GetImage(), ToWxImage(m_frames[k])));
        ASSERT_TRUE(m_doc.SubmitAdd(EdgeROI(1)));

        const std::unique_ptr<CImageDocument> image =
            OpenTestDocument(SaveTestImage(m_frames[k], m_folder, "frame" + std::to_string(k) + ".png"));
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->SubmitAdd(EdgeROI(1)));
        // The same pixels measure the same.
        EXPECT_DOUBLE_EQ(MTF50(m_doc.GetROIArray().back()), MTF50(image->GetROIArray().back()));
        EXPECT_EQ(m_doc.GetROIArray().back().mp_edge->m_angle, image->GetROIArray().back().mp_edge->m_angle);
    }
    // Each ROI keeps what it measured on its own frame: the analytic MTF50 of that frame's
    // blur (Gaussian times pixel aperture), within 8 % since the engine's windowing and
    // binning lower it by up to about 6 % at sigma 1; the neighbouring frames' lie 18 % away.
    for (int i = 0; i < kEdgeFrames; ++i)
    {
        const double expected = AnalyticMTFCrossing(kSigmas[order[i]], 0.5);
        EXPECT_NEAR(MTF50(m_doc.GetROIArray()[i]), expected, 0.08 * expected)
            << "ROI " << i;
    }
}

TEST_F(VideoMeasurementTest, ANewFrameRecutsTheCurrentROIAndKeepsTheMeasurements)
{
    ASSERT_TRUE(m_doc.SubmitAdd(EdgeROI(1)));
    ASSERT_TRUE(m_doc.SubmitAdd(EdgeROI(2)));
    const std::vector<ROIData> measured = m_doc.GetROIArray();

    const auto expect_cut_from = [&](int k) {
        EXPECT_EQ(m_doc.GetEdgeRect(), EdgeROI(2));
        EXPECT_TRUE(SamePixels(m_doc.GetROIImage(), ToWxImage(m_frames[k]).GetSubImage(EdgeROI(2))));
        ASSERT_EQ(m_doc.GetROINumber(), 2);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(m_doc.GetROIArray()[i].m_rect, measured[i].m_rect);
            EXPECT_EQ(m_doc.GetROIArray()[i].mp_chromatic, measured[i].mp_chromatic);
        }
    };
    expect_cut_from(0);
    ASSERT_TRUE(m_doc.NextFrame());
    expect_cut_from(1);
    GoTo(3);
    expect_cut_from(3);
    ASSERT_TRUE(m_doc.PrevFrame());
    expect_cut_from(2);

    // The first ROI made current is cut from the frame shown.
    m_doc.NavigateNext();
    EXPECT_EQ(m_doc.GetEdgeRect(), EdgeROI(1));
    EXPECT_TRUE(SamePixels(m_doc.GetROIImage(), ToWxImage(m_frames[2]).GetSubImage(EdgeROI(1))));
}

TEST_F(VideoMeasurementTest, WithoutROIsNothingIsCut)
{
    ASSERT_TRUE(m_doc.NextFrame());
    EXPECT_EQ(m_doc.GetEdgeRect(), wxRect());
    EXPECT_FALSE(m_doc.GetROIImage().IsOk());
}

} // namespace
