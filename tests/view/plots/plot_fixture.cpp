/*
 * Builds the synthetic data the plot tests draw. PlotCurves fills 400 bins of MTF, ESF, LSF, CA
 * and colour. PlotEdge makes a fixed edge record, and PlotROI joins the curves and the edge into a
 * measured ROI. PlotDocument copies ROIs into a named document over a blank 600 x 400 image.
 * PlotSettings pins the global display and calculation settings through ScopedValue members, which
 * put the old values back when it is destroyed, then sets up the fonts at scale 1.
 */
#include "plot_fixture.h"

#include "engine/color_convert.h"
#include "settings/calculations_settings_values.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<CChromaticData> PlotCurves(double mtf_scale)
{
    // 400 bins spanning -20..20. The loop below fills every index from 0 to 399.
    auto c = std::make_unique<CChromaticData>(400, -20, 20);
    for (unsigned k = 0; k < 400; ++k)
    {
        // Each channel falls linearly to zero at its own bin. At k = 100, before scaling, R is
        // 0.75, G is 0.5 and B is 0.
        c->m_mtf[k] = MulScalar({1 - k / 400.0, std::max(0.0, 1 - k / 200.0), std::max(0.0, 1 - k / 100.0)}, mtf_scale);
        // Each bin is 0.1 pixel wide, so bin 200 lands on x = 0, the edge.
        const double x = -20 + 0.1 * k;
        // The ramp is clamped to 0..1. At x = -3.2 it gives 0.5 - 0.4 = 0.1.
        const double esf = std::clamp(0.5 + x / 8, 0.0, 1.0);
        c->m_esf[k] = {esf, esf, esf};
        // Drops by 0.15 a pixel from 0.6 at the edge, reaching zero at |x| = 4.
        const double lsf = std::max(0.0, 0.6 - 0.15 * std::abs(x));
        c->m_lsf[k] = {lsf, lsf, lsf};
        c->m_ca[k] = std::abs(x) < 2 ? 0.1 : 0.0;
        c->m_colors[k] = k < 200 ? 0x202020 : 0xe0e0e0;
    }
    // The peaks scale with the curves, so a scaled ROI keeps the same peak-to-curve ratio.
    c->m_mtf_peak = {mtf_scale, mtf_scale, mtf_scale};
    c->m_mtf_peak_y = mtf_scale;
    c->m_esf_min = 0;
    c->m_esf_max = 1;
    c->m_lsf_moment = {1, 4, 9};
    c->m_ca_area = 0.25;
    return c;
}

// Any field not set below keeps the value-initialised default from the braces.
EdgeGlobalData PlotEdge(bool vertical_edge, double center_dist_rel)
{
    EdgeGlobalData edge{};
    edge.m_vertical_edge = vertical_edge;
    edge.m_edge_start[0] = 131.7;
    edge.m_edge_start[1] = 200.2;
    edge.m_edge_end[0] = 137.3;
    edge.m_edge_end[1] = 263.0;
    edge.m_left = 100;
    edge.m_top = 200;
    edge.m_right = 163;
    edge.m_bottom = 263;
    edge.m_pos_x = -1;
    edge.m_pos_y = -1;
    edge.m_center_dist_rel = center_dist_rel;
    // 360.555 is half the diagonal of the 600 x 400 image (sqrt(600² + 400²) / 2), so the absolute
    // distance agrees with the relative one.
    edge.m_center_dist = center_dist_rel * 360.555;
    edge.m_angle = 5.0f;
    edge.m_sd = 0.05f;
    edge.m_image_width = 600;
    return edge;
}

ROIData PlotROI(bool vertical_edge, double center_dist_rel, double mtf_scale)
{
    const EdgeGlobalData edge = PlotEdge(vertical_edge, center_dist_rel);
    ROIData roi;
    // The bounds are inclusive, so the rectangle is 163 - 100 + 1 = 64 wide and 263 - 200 + 1 = 64
    // high.
    roi.SetMeasurement(wxRect(edge.m_left, edge.m_top, edge.m_right - edge.m_left + 1, edge.m_bottom - edge.m_top + 1),
                       PlotCurves(mtf_scale), std::make_unique<EdgeGlobalData>(edge), EdgeNoiseData{}, nullptr);
    return roi;
}

// ROIs are added in the order given. The image is blank, so only the ROI records feed the plots.
std::unique_ptr<CImageDocument> PlotDocument(const std::vector<ROIData>& rois)
{
    auto doc = std::make_unique<CImageDocument>();
    doc->m_file_name = "chart.png";
    doc->SetImage(std::make_unique<wxImage>(600, 400));
    for (const ROIData& roi : rois)
        doc->AddROI(roi);
    return doc;
}

// These members have no in-class value, so they are set here. The constructor body runs after
// every member has taken its value, so the fonts are built with font_size already pinned to 2.
PlotSettings::PlotSettings()
    : m_channel(CImageDocument::m_channel, &g_icolor_y),
      m_default_mtf(CCalculationsSettingsValues::DefaultMTF, 50),
      m_sensor_width(CCalculationsSettingsValues::mSensorWidth, 6.0),
      m_use_exif(CCalculationsSettingsValues::mUseEXIFData, false),
      m_initial_w(CCalculationsSettingsValues::Initial_W, 0),
      m_initial_h(CCalculationsSettingsValues::Initial_H, 0),
      m_gamma(CCalculationsSettingsValues::DefaultGamma, 1.0),
      m_code(CCalculationsSettingsValues::settings_code, "code")
{
    SetupPlotFonts(1);
}
