#include "engine/color_convert.h"
#include "engine/dft_tables.h"
#include "engine/edge_global_data.h"
#include "engine/luminance.h"
#include "support/curve_compare.h"
#include "support/measure_roi.h"
#include "support/mtf_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace testsupport;

namespace
{

const double kFiveDegrees = 5.0 * M_PI / 180.0;

class EdgeMeasurement : public ::testing::Test
{
protected:
    void TearDown() override { SetLumaWeights(0); }
};

// Geometry record of a measurement of the rectangle (x, y, w, h) in an image.
std::unique_ptr<EdgeGlobalData> Geometry(const Measurement& m, const RGBImage& image, int x, int y, int w, int h)
{
    const int tl[2] = {x, y}, br[2] = {x + w - 1, y + h - 1};
    return std::unique_ptr<EdgeGlobalData>(CreateEdgeGlobalData(image.width, image.height, tl, br, m.EdgeStart,
                                                                m.EdgeEnd, m.Angle, m.Cut, m.SD, m.Overexposed,
                                                                m.Underexposed, m.Orientation));
}

TEST_F(EdgeMeasurement, FindsTheDrawnEdge)
{
    // The default edge: 100 x 60, light right, 5 degrees through the centre (49.5, 29.5).
    const Measurement m = MeasureROI(MakeSlantedEdge(EdgeSpec{}), 0, 0, 100, 60);
    ASSERT_NE(m.curves, nullptr);
    EXPECT_EQ(m.Orientation, 0);
    // The block's edge runs x = 49.5 + (y - 29.5) tan 5 deg, so the slope is tan 5 deg and
    // the angle -atan(slope) = -5 degrees.
    EXPECT_NEAR(m.Angle, -kFiveDegrees, 2e-4);
    EXPECT_NEAR(m.EdgeStart[0], 49.5 - 29.5 * std::tan(kFiveDegrees), 0.02);
    EXPECT_NEAR(m.EdgeEnd[0], 49.5 + 29.5 * std::tan(kFiveDegrees), 0.02);
    EXPECT_EQ(m.EdgeEnd[1], 59.0);
    EXPECT_LT(m.SD, 0.05);
    EXPECT_EQ(m.Cut, 0.0f);
    // Both sides flat: no noise, levels at the drawn 40 and 200.
    EXPECT_EQ(m.Noise.m_noise.g, 0.0);
    EXPECT_EQ(m.Noise.m_level_sh.r, 40.0);
    EXPECT_EQ(m.Noise.m_level_hi.b, 200.0);
}

// A 300 x 200 image with the edge through (169.5, 99.5), the centre of the ROI (120, 70, 100, 60).
EdgeSpec WideImageSpec()
{
    EdgeSpec spec;
    spec.width = 300;
    spec.height = 200;
    spec.centre_x = 169.5;
    spec.centre_y = 99.5;
    return spec;
}

// The same ROI turned by quarter turns: the engine turns each block back, so every figure
// is the same to the bit, and the geometry record maps the edge back onto the drawn line.
TEST_F(EdgeMeasurement, AllFourOrientationsGiveTheSameFigures)
{
    EdgeSpec spec = WideImageSpec();
    spec.noise_sigma = 2.0;
    const RGBImage right = MakeSlantedEdge(spec);
    const Measurement reference = MeasureROI(right, 120, 70, 100, 60);
    ASSERT_NE(reference.curves, nullptr);

    for (int turns = 0; turns < 4; ++turns)
    {
        RGBImage image = RotateClockwise(right, turns);
        // Turning clockwise maps (x, y) to (H - 1 - y, x) of the unturned image's height H.
        int x = 120, y = 70, w = 100, h = 60, height = right.height;
        for (int t = 0; t < turns; ++t)
        {
            const int nx = height - y - h, ny = x;
            x = nx, y = ny;
            std::swap(w, h);
            height = (t % 2 == 0) ? right.width : right.height;
        }
        const Measurement m = MeasureROI(image, x, y, w, h);
        ASSERT_NE(m.curves, nullptr) << turns;
        // Clockwise turns bring the light half to the bottom (1), left (2) and top (3).
        EXPECT_EQ(m.Orientation, turns);
        {
            SCOPED_TRACE("turned");
            testsupport::ExpectSameCurves(*reference.curves, *m.curves);
        }
        EXPECT_EQ(m.Angle, reference.Angle);
        EXPECT_EQ(m.SD, reference.SD);
        EXPECT_EQ(m.Cut, reference.Cut);
        EXPECT_EQ(m.Noise.m_noise_hi.g, reference.Noise.m_noise_hi.g);
        EXPECT_EQ(m.Noise.m_max_sh.r, reference.Noise.m_max_sh.r);

        // Map the record's edge ends back to the unturned image: they lie on the drawn line
        // x = 169.5 + (y - 99.5) tan 5 deg, at its crossings of the ROI's first and last row.
        // Turn t was made on an image of height 200 (t even) or 300 (t odd); undo the last first.
        const auto g = Geometry(m, image, x, y, w, h);
        EXPECT_EQ(g->m_vertical_edge, turns % 2 == 0);
        double ends[2][2] = {{g->m_edge_start[0], g->m_edge_start[1]}, {g->m_edge_end[0], g->m_edge_end[1]}};
        for (int t = turns - 1; t >= 0; --t)
        {
            const int before = t % 2 == 0 ? right.height : right.width;
            for (auto& p : ends)
            {
                const double ox = p[1], oy = before - 1 - p[0];
                p[0] = ox, p[1] = oy;
            }
        }
        EXPECT_NEAR(ends[0][1], 70.0, 1e-9) << turns;
        EXPECT_NEAR(ends[1][1], 129.0, 1e-9) << turns;
        for (const auto& p : ends)
            EXPECT_NEAR(p[0], 169.5 + (p[1] - 99.5) * std::tan(kFiveDegrees), 0.02) << turns;
    }
}

TEST_F(EdgeMeasurement, GeometryRecordOfTheDrawnEdge)
{
    const RGBImage image = MakeSlantedEdge(WideImageSpec());
    const Measurement m = MeasureROI(image, 120, 70, 100, 60);
    ASSERT_NE(m.curves, nullptr);
    const auto g = Geometry(m, image, 120, 70, 100, 60);
    // -5 degrees, with the record's pi of 3.14159.
    EXPECT_NEAR(g->m_angle, -5.0 * M_PI / 3.14159, 0.01);
    EXPECT_EQ(g->m_left, 120);
    EXPECT_EQ(g->m_bottom, 129);
    // Centre (169, 99) against (150, 100).
    EXPECT_NEAR(g->m_center_dist, std::hypot(19.0, 1.0), 1e-12);
    EXPECT_EQ(g->m_pos_x, 0);
    EXPECT_EQ(g->m_pos_y, 0);
    EXPECT_EQ(g->m_overexposed, 0.0f);
    EXPECT_EQ(g->m_image_width, 300);
}

TEST_F(EdgeMeasurement, MTF50OfACleanEdgeFollowsTheModel)
{
    struct Case
    {
        unsigned bins;
        int interpolation, difference, detection;
        bool corrected;
    };
    const Case cases[] = {
        {400, 0, 1, 1, true},  {400, 0, 0, 1, true},  {400, 0, 1, 1, false}, {400, 0, 0, 0, false},
        {400, 0, 1, 2, true},  {800, 0, 1, 1, true},  {800, 0, 0, 1, true},  {400, 1, 1, 1, true},
        {400, 1, 0, 0, false}, {800, 1, 1, 2, true},
    };
    for (double sigma : {0.7, 1.0, 1.5})
    {
        EdgeSpec spec;
        spec.sigma = sigma;
        const RGBImage image = MakeSlantedEdge(spec);
        for (const Case& c : cases)
        {
            MeasureSettings s;
            s.BinCount = c.bins;
            s.Interpolation = c.interpolation;
            s.DifferenceSheme = c.difference;
            s.EdgeDetection = c.detection;
            s.DFTCorrection = c.corrected;
            const Measurement m = MeasureROI(image, 0, 0, 100, 60, s);
            ASSERT_NE(m.curves, nullptr);
            const double expected =
                ModelCrossing(0.5, sigma, kFiveDegrees, c.interpolation, c.difference, c.corrected, c.bins);
            EXPECT_NEAR(m.curves->GetMTFFrequency(0.5, &g_icolor_y), expected, 0.01 * expected)
                << "sigma " << sigma << " bins " << c.bins << " interpolation " << c.interpolation << " difference "
                << c.difference << " detection " << c.detection << " corrected " << c.corrected;
        }
    }
}

// Variance in square pixels of a clean edge's LSF as the measurement builds it: convolutions
// add their variances, term by term as in the MTF model. The drawn Gaussian (sigma^2) and
// the pixel aperture (1/12); linearly interpolated rows add a triangle cos a wide (cos^2 a / 6),
// while binning stretches the blur by 1 / cos a and adds the edge's drift over a pixel's
// height (tan^2 a / 12); the two-point difference adds a box one bin w wide (w^2 / 12), the
// three-point one a box of two bins (w^2 / 3).
double ModelLSFVariance(double sigma, double angle, int interpolation, int difference, unsigned bins)
{
    const double w = 40.0 / bins;
    const double construction = interpolation == 0
                                    ? sigma * sigma + std::pow(std::cos(angle), 2) / 6.0
                                    : std::pow(sigma / std::cos(angle), 2) + std::pow(std::tan(angle), 2) / 12.0;
    return construction + 1.0 / 12.0 + (difference == 0 ? w * w / 12.0 : w * w / 3.0);
}

TEST_F(EdgeMeasurement, LSFVarianceIsTheEdgesSpreadInSquarePixelsWhateverTheSampling)
{
    for (double sigma : {0.8, 1.5, 3.0})
    {
        EdgeSpec spec;
        spec.sigma = sigma;
        const RGBImage image = MakeSlantedEdge(spec);
        for (int interpolation : {0, 1})
        {
            std::vector<double> shown_sigmas;
            for (unsigned sampling : {4u, 10u, 20u})
            {
                MeasureSettings s;
                s.BinCount = sampling * 40;
                s.Interpolation = interpolation;
                // The default interpolation with the default three-point difference; binning
                // with the two-point one.
                s.DifferenceSheme = 1 - interpolation;
                const Measurement m = MeasureROI(image, 0, 0, 100, 60, s);
                ASSERT_NE(m.curves, nullptr);
                const double variance = m.curves->m_lsf_moment.g;
                const double expected =
                    ModelLSFVariance(sigma, kFiveDegrees, interpolation, s.DifferenceSheme, s.BinCount);
                EXPECT_NEAR(std::sqrt(variance), std::sqrt(expected), 0.01 * std::sqrt(expected))
                    << "sigma " << sigma << " interpolation " << interpolation << " sampling " << sampling;
                // Grey edge: every channel spreads alike.
                EXPECT_NEAR(m.curves->m_lsf_moment.r, variance, 1e-9);
                EXPECT_NEAR(m.curves->m_lsf_moment.b, variance, 1e-9);
                shown_sigmas.push_back(std::sqrt(variance));
            }
            const auto [lowest, highest] = std::minmax_element(shown_sigmas.begin(), shown_sigmas.end());
            EXPECT_LT(*highest / *lowest, 1.02) << "sigma " << sigma << " interpolation " << interpolation;
        }
    }
}

TEST_F(EdgeMeasurement, NoiseStatisticsMatchTheAddedNoise)
{
    // Gaussian noise of sigma 4 on 40 and 200, rounded to bytes (variance + 1/12). A pixel
    // minus the mean of its 2 x 2 block deviates with variance 3/4 of a pixel's, so the
    // noise is 100 sqrt(0.75 (16 + 1/12)) / 160 per cent on either side.
    EdgeSpec spec;
    spec.width = 200;
    spec.height = 100;
    spec.noise_sigma = 4.0;
    const Measurement m = MeasureROI(MakeSlantedEdge(spec), 0, 0, 200, 100);
    ASSERT_NE(m.curves, nullptr);
    const double expected = 100.0 * std::sqrt(0.75 * (16.0 + 1.0 / 12.0)) / 160.0;
    for (const RGBTriple* t : {&m.Noise.m_noise_sh, &m.Noise.m_noise_hi, &m.Noise.m_noise})
    {
        EXPECT_NEAR(t->r, expected, 0.03 * expected);
        EXPECT_NEAR(t->b, expected, 0.03 * expected);
    }
    EXPECT_NEAR(m.Noise.m_level_sh.g, 40.0, 0.2);
    EXPECT_NEAR(m.Noise.m_level_hi.g, 200.0, 0.2);
    EXPECT_GE(m.Noise.m_max.r, m.Noise.m_max_sh.r);
    EXPECT_LE(m.Noise.m_min.r, m.Noise.m_min_hi.r);
}

TEST_F(EdgeMeasurement, DetectorWindowInStrictMode)
{
    // A 56 x 56 window as the detector measures it: strict test, no residual, 3..7 degrees.
    EdgeSpec spec;
    spec.width = spec.height = 56;
    const Measurement m = MeasureROI(MakeSlantedEdge(spec), 0, 0, 56, 56, DetectorSettings());
    ASSERT_NE(m.curves, nullptr);
    EXPECT_NEAR(m.Angle, -kFiveDegrees, 2e-4);
    EXPECT_EQ(m.Cut, 0.0f);
}

TEST_F(EdgeMeasurement, RejectedEdgesGiveNoResult)
{
    struct Case
    {
        const char* what;
        EdgeSpec spec;
        MeasureSettings settings;
        unsigned w, h;
        // Shows that the measurement got as far as the cause it is rejected for.
        std::function<bool(const Measurement&)> cause;
    };
    EdgeSpec flat;
    flat.light = flat.dark;
    EdgeSpec faint; // a level range of 30 in the strict test
    faint.width = faint.height = 56;
    faint.light = {70.0, 70.0, 70.0};
    EdgeSpec steep = faint; // 10 degrees, outside the detector's 3..7
    steep.light = {200.0, 200.0, 200.0};
    steep.angle_deg = 10.0;
    EdgeSpec off_centre = steep; // interpolation runs past the rows: cut above 0
    off_centre.angle_deg = 5.0;
    off_centre.centre_x = 20.0;
    EdgeSpec near_border; // edge 8 pixels from the ROI's left border
    near_border.centre_x = 8.0;
    near_border.angle_deg = 2.0;
    EdgeSpec wavy; // noise moves the edge by more than a strict residual allows
    wavy.noise_sigma = 12.0;
    EdgeSpec green_flat; // the green channel does not change across the edge
    green_flat.dark = {40.0, 120.0, 40.0};
    green_flat.light = {200.0, 120.0, 200.0};
    MeasureSettings tight_sd;
    tight_sd.MaxSD = 0.001;
    const auto untouched = [](const Measurement& m) { return m.Angle == 0.0f && m.SD == 0.0; };
    const auto located = [](const Measurement& m) { return m.SD > 0.0 && m.Cut < 80.0f; };

    const Case cases[] = {
        {"uniform block", flat, MeasureSettings{}, 100, 60, untouched},
        {"strict level range below 40", faint, DetectorSettings(), 56, 56, untouched},
        {"strict angle outside the range", steep, DetectorSettings(), 56, 56,
         [](const Measurement& m) { return std::fabs(m.Angle) > 7.0 / 57.29; }},
        {"strict cut above 0", off_centre, DetectorSettings(), 56, 56,
         [](const Measurement& m) { return m.Cut > 0.0f; }},
        {"residual above the largest accepted", wavy, tight_sd, 100, 60,
         [](const Measurement& m) { return m.SD > 0.001; }},
        {"no dark pixel beyond 10 with a residual buffer", near_border, MeasureSettings{}, 100, 60, located},
        {"a channel whose ESF ends are equal", green_flat, MeasureSettings{}, 100, 60, located},
    };
    for (const Case& c : cases)
    {
        const Measurement m = MeasureROI(MakeSlantedEdge(c.spec), 0, 0, c.w, c.h, c.settings);
        EXPECT_EQ(m.curves, nullptr) << c.what;
        EXPECT_TRUE(c.cause(m)) << c.what;
        // Written whatever happens later (the helper starts them at -1).
        EXPECT_NE(m.Orientation, -1) << c.what;
        EXPECT_NE(m.Overexposed, -1) << c.what;
    }

    // Without the residual buffer (the detector's way) the edge near the border measures.
    MeasureSettings no_residual;
    no_residual.residual = false;
    EXPECT_NE(MeasureROI(MakeSlantedEdge(near_border), 0, 0, 100, 60, no_residual).curves, nullptr);
    // The manual limits accept the off-centre window's cut.
    const Measurement manual = MeasureROI(MakeSlantedEdge(off_centre), 0, 0, 56, 56, MeasureSettings{});
    ASSERT_NE(manual.curves, nullptr);
    EXPECT_GT(manual.Cut, 0.0f);
}

TEST_F(EdgeMeasurement, CountsClippedPixelsWhateverTheWeights)
{
    EdgeSpec spec;
    spec.dark = {0.0, 0.0, 0.0};
    spec.light = {255.0, 255.0, 255.0};
    const RGBImage image = MakeSlantedEdge(spec);
    int white = 0, black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
        {
            white += image.at(x, y)[0] == 255;
            black += image.at(x, y)[0] == 0;
        }
    for (long conversion : {0L, 1L})
    {
        MeasureSettings s;
        s.color_conversion = conversion;
        const Measurement m = MeasureROI(image, 0, 0, 100, 60, s);
        EXPECT_EQ(m.Overexposed, white) << conversion;
        EXPECT_EQ(m.Underexposed, black) << conversion;
    }
}

TEST_F(EdgeMeasurement, GammaLinearisesTheStoredValues)
{
    // The block is raised to the power 1 / Gamma: an edge stored as 255 (v / 255)^(1 / 2.2)
    // and measured with Gamma 1 / 2.2 comes back as trunc(255 (stored / 255)^2.2).
    EdgeSpec encoded;
    encoded.gamma = 2.2;
    const auto round_trip = [](double v) {
        const double stored = std::round(255.0 * std::pow(v / 255.0, 1.0 / 2.2));
        return std::trunc(255.0 * std::pow(stored / 255.0, 2.2));
    };
    MeasureSettings s;
    s.Gamma = 1.0 / 2.2;
    const Measurement decoded = MeasureROI(MakeSlantedEdge(encoded), 0, 0, 100, 60, s);
    ASSERT_NE(decoded.curves, nullptr);
    EXPECT_EQ(decoded.Noise.m_level_sh.g, round_trip(40.0)); // 110 stored, 40 back
    EXPECT_EQ(decoded.Noise.m_level_hi.g, round_trip(200.0)); // 228 stored, 199 back
    const Measurement raw = MeasureROI(MakeSlantedEdge(encoded), 0, 0, 100, 60);
    ASSERT_NE(raw.curves, nullptr);
    EXPECT_EQ(raw.Noise.m_level_sh.g, 110.0);

    // The decoded edge has the clean edge's MTF50, up to the stored bytes' rounding.
    const Measurement clean = MeasureROI(MakeSlantedEdge(EdgeSpec{}), 0, 0, 100, 60);
    ASSERT_NE(clean.curves, nullptr);
    const double f = clean.curves->GetMTFFrequency(0.5, &g_icolor_y);
    EXPECT_NEAR(decoded.curves->GetMTFFrequency(0.5, &g_icolor_y), f, 0.02 * f);
}

TEST_F(EdgeMeasurement, ConcurrentMeasurementsMatchSequentialOnes)
{
    // Each thread measures its own edge; the shared tables are built by whichever comes
    // first, under their lock, while the others wait.
    constexpr int kThreads = 8;
    std::vector<RGBImage> images;
    std::vector<Measurement> sequential;
    SetLumaWeights(1);
    for (int t = 0; t < kThreads; ++t)
    {
        EdgeSpec spec;
        spec.angle_deg = 3.0 + t * 0.5;
        spec.noise_sigma = 1.0;
        spec.noise_seed = t + 1;
        images.push_back(MakeSlantedEdge(spec));
        sequential.push_back(MeasureROI(images.back(), 0, 0, 100, 60, MeasureSettings{}, false));
        ASSERT_NE(sequential.back().curves, nullptr);
    }
    CChromaticData::FreeDFTTables();
    std::vector<Measurement> parallel(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { parallel[t] = MeasureROI(images[t], 0, 0, 100, 60, MeasureSettings{}, false); });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
    {
        ASSERT_NE(parallel[t].curves, nullptr);
        {
            SCOPED_TRACE("thread");
            testsupport::ExpectSameCurves(*sequential[t].curves, *parallel[t].curves);
        }
        EXPECT_EQ(parallel[t].Noise.m_noise.g, sequential[t].Noise.m_noise.g);
    }
    EXPECT_EQ(g_dft_size.load(), 400);
}

} // namespace
