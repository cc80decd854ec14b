// The extremes over a document's ROIs: plot scales and the best and worst MTF50.
#include "document/image_document.h"

#include "engine/color_convert.h"
#include "support/document/mtf_shaped_roi.h"
#include "support/document/recording_host.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

ROIData ROIWithScales(const RGBTriple& peak, double peak_y, double esf_min, double esf_max)
{
    auto c = std::make_unique<CChromaticData>(4, -2, 2);
    c->m_mtf_peak = peak;
    c->m_mtf_peak_y = peak_y;
    c->m_esf_min = esf_min;
    c->m_esf_max = esf_max;
    ROIData roi;
    roi.SetMeasurement(wxRect(0, 0, 10, 10), std::move(c), std::make_unique<EdgeGlobalData>(), EdgeNoiseData{},
                       nullptr);
    return roi;
}

// The index that the navigation made current, with the point it centred the view on.
struct Shown
{
    int index;
    std::vector<wxPoint> centred;
};

template <class Show>
Shown ShowIn(const std::vector<double>& mtf_shapes, Show show)
{
    const ScopedValue<const icolor_convert*> green(CImageDocument::m_channel, &g_icolor_g);
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    const RecordingHost host;
    CImageDocument doc;
    doc.SetImage(std::make_unique<wxImage>(100, 100));
    std::vector<ROIData> rois;
    for (size_t k = 0; k < mtf_shapes.size(); ++k)
        rois.push_back(ROIWithMTF(mtf_shapes[k], wxRect(10 * k, 20, 31, 40)));
    doc.SetROIArray(rois);
    show(doc);
    if (!mtf_shapes.empty())
    {
        EXPECT_FALSE(CImageDocument::m_use_mean_data);
        EXPECT_EQ(doc.GetEdgeRect(), doc.GetCurrentROIRect());
    }
    else
        EXPECT_TRUE(CImageDocument::m_use_mean_data);
    return {doc.GetCurrentROIIndex(), host.centred};
}

void Best(CImageDocument& doc)
{
    doc.ShowBestMTF50();
}

void Worst(CImageDocument& doc)
{
    doc.ShowWorstMTF50();
}

} // namespace

TEST(Extremes, ScaleThePlotsFromTheROIsOnly)
{
    CImageDocument doc;
    EXPECT_EQ(doc.GetMaxMTFPeak(), -100);
    EXPECT_EQ(doc.GetMaxESF(), -100000);
    EXPECT_EQ(doc.GetMinESF(), 100000);

    doc.SetROIArray({ROIWithScales({0.9, 1.3, 1.1}, 1.0, 0.1, 1.2), ROIWithScales({1, 1, 1}, 1.4, 0.3, 1.05)});
    // The mean ROI's curves are flat, so nothing in them is computed: its lowest ESF stays 0,
    // below both ROIs', and must not count.
    ASSERT_EQ(doc.GetMeanROI().mp_chromatic->m_esf_min, 0.0);
    EXPECT_EQ(doc.GetMaxMTFPeak(), 1.4);
    EXPECT_EQ(doc.GetMaxESF(), 1.2);
    EXPECT_EQ(doc.GetMinESF(), 0.1);

    doc.EraseROIAt(1);
    EXPECT_EQ(doc.GetMaxMTFPeak(), 1.3); // the green peak
}

// ROI k at (10 k, 20), 31 x 40: centred on ((2 x 10 k + 30) / 2, (40 + 39) / 2) = (10 k + 15, 39).
TEST(Extremes, BestAndWorstMTF50PickTheFirstOfEquals)
{
    const struct
    {
        std::vector<double> shapes;
        int best;
        int worst;
    } cases[] = {
        {{0.6, 0.8, 0.8, 0.55}, 1, 3},
        {{0.7, 0.7}, 0, 0},
        {{0.9}, 0, 0},
    };
    for (const auto& c : cases)
    {
        const Shown best = ShowIn(c.shapes, Best);
        EXPECT_EQ(best.index, c.best);
        EXPECT_EQ(best.centred, std::vector<wxPoint>{wxPoint(10 * c.best + 15, 39)});
        const Shown worst = ShowIn(c.shapes, Worst);
        EXPECT_EQ(worst.index, c.worst);
        EXPECT_EQ(worst.centred, std::vector<wxPoint>{wxPoint(10 * c.worst + 15, 39)});
    }
}

TEST(Extremes, BestAndWorstDoNothingWithoutROIs)
{
    for (const auto show : {Best, Worst})
    {
        const Shown shown = ShowIn({}, show);
        EXPECT_EQ(shown.index, -1);
        EXPECT_TRUE(shown.centred.empty());
    }
}
