// The main window's title, its pixel read-out and the width of its status-line progress bar.
#include "app/frame/main_frame_texts.h"
#include "app/frame/status_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MainFrameTitle, NamesTheProductAndTheActiveImage)
{
    EXPECT_EQ(MainFrameTitle(nullptr), "Veltrane 2.13 Platform");
    const wxString child = "a.jpg (200x240) : 100%";
    EXPECT_EQ(MainFrameTitle(&child), "a.jpg (200x240) : 100% - Veltrane 2.13 Platform");
}

TEST(PixelColorText, ShowsTheBytesAndTheirLinearLevels)
{
    // 128 / 255 = 0.50196; with gamma 2 its square root 0.70849.
    EXPECT_EQ(PixelColorText(wxColour(255, 128, 0), 1.0), "255, 128, 0 (1.00, 0.50, 0.00)");
    EXPECT_EQ(PixelColorText(wxColour(255, 128, 0), 2.0), "255, 128, 0 (1.00, 0.71, 0.00)");
    // (64 / 255)^(1 / 2.2) = 0.25098^0.45455 = 0.53325.
    EXPECT_EQ(PixelColorText(wxColour(64, 64, 64), 2.2), "64, 64, 64 (0.53, 0.53, 0.53)");
}

TEST(ProgressBarWidth, IsTheFractionOfTheFieldWithinItsBounds)
{
    const struct
    {
        float fraction;
        int width; // of a 400-pixel field: 400 * fraction, truncated, within 0..400
    } cases[] = {
        {0.5f, 200},
        {0.0f, 0},
        {1.0f, 400},
        {0.999f, 399},
        {1.5f, 400},
        {-0.25f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressBarWidth(400, c.fraction), c.width) << c.fraction;
}
