#pragma once

#include "document/image_document.h"
#include "engine/luminance.h"
#include "support/scoped_value.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"

#include <memory>

// Curves of 400 bins over -20..20 pixels whose plots follow by hand. x is the ESF position in
// pixels (bin i at -20 + 0.1 i), k the MTF bin (k / 400 cycles per pixel):
//   MTF R = 1 - k/400, G = max(0, 1 - k/200), B = max(0, 1 - k/100); every peak 1.
//   ESF R = G = B = min(1, max(0, 0.5 + x/8)): 10 % at -3.2 and 90 % at +3.2 pixels; extremes 0, 1.
//   LSF R = G = B = max(0, 0.6 - 0.15 |x|), a triangle 0.6 high at the edge.
//   CA 0.1 within 2 pixels of the edge, else 0.
//   Colours 0x202020 before the edge (bins below 200), 0xe0e0e0 from it.
//   LSF moment (1, 4, 9); CA area 0.25.
// mtf_scale multiplies the MTF and its peaks.
std::unique_ptr<CChromaticData> PlotCurves(double mtf_scale = 1.0);

// The edge record of a 64 x 64 ROI at (100, 200) in the left-top third of a 600 pixel wide
// image, its fitted edge starting at (131.7, 200.2).
EdgeGlobalData PlotEdge(bool vertical_edge, double center_dist_rel);

// A ROI record of PlotCurves with that edge.
ROIData PlotROI(bool vertical_edge = true, double center_dist_rel = 0.4531, double mtf_scale = 1.0);

// A document "chart.png" over a 600 x 400 image, with the given ROIs.
std::unique_ptr<CImageDocument> PlotDocument(const std::vector<ROIData>& rois);

// The display settings the plot tests assume, put back afterwards: scale 1 fonts of size
// "Normal", antialiasing "Off", the luminance channel, DefaultMTF 50 and level 30, rise 10,
// frequency 0.1, no mean data, the ESF shown and the LSF not, a 6 mm sensor (0.01 mm a pixel
// on the 600 pixel image), gamma 1, settings code "code", and the Rec. 601 luminance weights
// (a measurement earlier in the same process may have left others).
class PlotSettings
{
public:
    PlotSettings();

private:
    testsupport::ScopedValue<int> m_font_size{CPlotBar::font_size, 2};
    testsupport::ScopedValue<int> m_antialiasing{CPlotBar::antialiasing_scale, 1};
    testsupport::ScopedValue<int> m_draw_scale{CPlotBar::draw_scale, 1};
    testsupport::ScopedValue<bool> m_show_esf{CPlotBar::show_esf, true};
    testsupport::ScopedValue<bool> m_show_lsf{CPlotBar::show_lsf, false};
    testsupport::ScopedValue<const icolor_convert*> m_channel;
    testsupport::ScopedValue<int> m_default_mtf;
    testsupport::ScopedValue<int> m_level{CImageDocument::m_level, 30};
    testsupport::ScopedValue<int> m_rise{CImageDocument::m_rise, 10};
    testsupport::ScopedValue<double> m_cpp{CImageDocument::m_cpp, 0.1};
    testsupport::ScopedValue<bool> m_mean{CImageDocument::m_use_mean_data, false};
    testsupport::ScopedValue<double> m_sensor_width;
    testsupport::ScopedValue<bool> m_use_exif;
    testsupport::ScopedValue<int32_t> m_initial_w;
    testsupport::ScopedValue<int32_t> m_initial_h;
    testsupport::ScopedValue<double> m_gamma;
    testsupport::ScopedValue<wxString> m_code;
    testsupport::ScopedValue<float> m_weight_r{g_luma_weight_r, 0.299f};
    testsupport::ScopedValue<float> m_weight_g{g_luma_weight_g, 0.587f};
    testsupport::ScopedValue<float> m_weight_b{g_luma_weight_b, 0.114f};
};
