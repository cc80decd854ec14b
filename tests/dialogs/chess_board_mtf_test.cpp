#include "dialogs/chess_board_render.h"
#include "settings/chess_board_settings_values.h"
#include "engine/color_convert.h"
#include "support/measure_roi.h"
#include "support/mtf_model.h"
#include "support/scoped_value.h"
#include "support/test_image_file.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cmath>

using namespace testsupport;

namespace
{

// A chart turned by 5 degrees, measured by the engine with the default settings, gives the
// MTF of its cell borders. Each border is a step blended linearly over one lattice step, a
// box of one pixel across the edge, and the pixels are point samples of it, so the edge's
// own MTF is |sinc f|. The measurement multiplies that by its own factors (the model shared
// with the engine's tests, with no Gaussian blur): the linear interpolation of the rows,
// sinc^2(f cos 5 deg); the three-point difference over bins of 0.1 pixel, sinc(0.2 f); and
// the derivative correction of 400 bins.
TEST(ChessBoardMeasurement, BorderAtFiveDegreesHasTheMTFOfAOnePixelBox)
{
    ScopedValue<double> angle(CChessBoardSettingsValues::angle, 5.0);
    ScopedValue<bool> antialias(CChessBoardSettingsValues::antial, true);
    // 400 x 300 in 2 x 2 cells: the column border through the centre, dark left of it. Rows 30
    // to 129 keep well away from the row border through the centre.
    wxImage chart(400, 300, false);
    ASSERT_TRUE(RenderChessBoard(chart, 20, 230, 150, 200));
    const Measurement m = MeasureROI(FromWxImage(chart), 170, 30, 70, 100);
    ASSERT_NE(m.curves, nullptr);
    EXPECT_EQ(m.Orientation, 0);
    EXPECT_NEAR(std::fabs(m.Angle), 5.0 * M_PI / 180.0, 2e-3);

    const double a = 5.0 * M_PI / 180.0;
    const unsigned n = m.curves->m_count;
    ASSERT_EQ(n, 400u);
    for (double f : {0.05, 0.1, 0.2, 0.3, 0.4, 0.5})
    {
        // MTF bin k stands for k / n cycles per pixel.
        const unsigned k = static_cast<unsigned>(std::lround(f * n));
        const double measured = m.curves->m_mtf[k].g; // grey: every channel alike
        EXPECT_NEAR(measured, ModelMTF(f, 0.0, a, 0, 1, true, n), 0.01) << "f = " << f;
    }
    const double mtf50 = ModelCrossing(0.5, 0.0, a, 0, 1, true, n);
    EXPECT_NEAR(m.curves->GetMTFFrequency(0.5, &g_icolor_y), mtf50, 0.01 * mtf50);
}

} // namespace
