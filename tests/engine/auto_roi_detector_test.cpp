// The grey image, its levels, the cell map and the summed-area table of the ROI detector.
#include "engine/auto_roi_detector.h"

#include "support/cell_pattern.h"
#include "support/synthetic_edge.h"
#include "thread_count_test.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace testsupport;

namespace
{

RGBImage GreyImage(int width, int height, uint8_t level)
{
    RGBImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height * 3, level);
    return image;
}

void SetPixel(RGBImage& image, int x, int y, std::array<uint8_t, 3> rgb)
{
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 3];
    p[0] = rgb[0];
    p[1] = rgb[1];
    p[2] = rgb[2];
}

} // namespace

TEST(GreyImage, IsTheTruncatedMeanOfTheThreeChannels)
{
    RGBImage image = GreyImage(3, 1, 0);
    SetPixel(image, 0, 0, {100, 101, 101}); // 302 / 3 = 100.67, truncated to 100
    SetPixel(image, 1, 0, {255, 255, 254}); // 764 / 3 = 254.67 -> 254
    SetPixel(image, 2, 0, {9, 0, 0});       // 3
    CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, 15);
    const std::unique_ptr<uint8_t[]> grey = detector.BuildGreyImage(image.data());
    EXPECT_EQ(grey[0], 100);
    EXPECT_EQ(grey[1], 254);
    EXPECT_EQ(grey[2], 3);
    EXPECT_EQ(detector.MinGrey(), 3);
    EXPECT_EQ(detector.MaxGrey(), 254);
    EXPECT_EQ(detector.MidGrey(), 128); // (3 + 254) / 2 = 128.5, truncated
}

TEST_F(ThreadCountTest, LevelsCoverEveryThreadsShare)
{
    // The extremes sit at the two ends of the image, in the first and the last thread's share.
    RGBImage image = GreyImage(400, 300, 120);
    SetPixel(image, 0, 0, {250, 250, 250});
    SetPixel(image, 399, 299, {7, 7, 7});
    for (int threads : {1, 4})
    {
        omp_set_num_threads(threads);
        CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, 15);
        EXPECT_EQ(detector.MinGrey(), 7);
        EXPECT_EQ(detector.MaxGrey(), 250);
        EXPECT_EQ(detector.MidGrey(), 128); // (7 + 250) / 2 = 128.5
    }
}

TEST(CellMap, ClassifiesEachCellByItsExtremesAgainstTheMiddleLevel)
{
    // Four cells side by side plus five pixels of a partial cell; image levels 0..200, middle 100.
    RGBImage image = GreyImage(37, 12, 0);
    for (int y = 0; y < 12; ++y)
    {
        for (int x = 0; x < 37; ++x)
        {
            const int cell = x / 8;
            const uint8_t level = cell == 0 ? 99 : (cell == 1 ? 200 : (cell == 2 ? 101 : (cell == 3 ? 0 : 150)));
            SetPixel(image, x, y, {level, level, level});
        }
    }
    SetPixel(image, 0, 0, {0, 0, 0});         // the image's darkest level
    SetPixel(image, 8, 0, {100, 101, 101});   // grey 100: the middle level itself
    SetPixel(image, 16, 0, {200, 200, 200});  // still above the middle
    SetPixel(image, 16, 1, {101, 101, 102});  // grey 101, just above
    SetPixel(image, 24, 0, {100, 100, 100});  // reaches the middle level from below
    CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, 15);
    ASSERT_EQ(detector.MidGrey(), 100); // (0 + 200) / 2
    ASSERT_EQ(detector.Cols(), 4u);     // 37 / 8: the partial cell takes no part
    ASSERT_EQ(detector.Rows(), 1u);     // 12 / 8
    EXPECT_EQ(detector.Cell(0, 0), CAutoROIDetector::kDarkCell);  // all below 100
    EXPECT_EQ(detector.Cell(1, 0), CAutoROIDetector::kMixedCell); // lowest equals 100
    EXPECT_EQ(detector.Cell(2, 0), CAutoROIDetector::kLightCell); // all above 100
    EXPECT_EQ(detector.Cell(3, 0), CAutoROIDetector::kMixedCell); // highest equals 100
}

TEST(CellMap, AUniformImageIsMixedEverywhere)
{
    // Lowest, highest and middle level are all 90: no cell lies strictly on one side.
    const RGBImage image = GreyImage(80, 64, 90);
    CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, 15);
    for (unsigned r = 0; r < detector.Rows(); ++r)
        for (unsigned c = 0; c < detector.Cols(); ++c)
            EXPECT_EQ(detector.Cell(c, r), CAutoROIDetector::kMixedCell);
}

TEST(CellMap, BoxSumsEqualTheSumOfTheirCells)
{
    const RGBImage image = MakeCellPattern({"#x.#.", "..x##", "x#..x", "#..x."});
    CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, 15);
    for (unsigned r0 = 0; r0 < 4; ++r0)
        for (unsigned c0 = 0; c0 < 5; ++c0)
            for (unsigned r1 = r0; r1 < 4; ++r1)
                for (unsigned c1 = c0; c1 < 5; ++c1)
                {
                    uint32_t expected = 0; // the plain sum of the rectangle's cells
                    for (unsigned r = r0; r <= r1; ++r)
                        for (unsigned c = c0; c <= c1; ++c)
                            expected += detector.Cell(c, r);
                    EXPECT_EQ(detector.BoxSum(c0, r0, c1, r1), expected) << c0 << "," << r0 << " " << c1 << "," << r1;
                }
}

TEST(CellMap, ImagesTooSmallForOneWindowGiveNoCandidate)
{
    // Under 8 pixels there are no cells at all; under 64 fewer than 8 cells across or down.
    struct Size
    {
        int width, height;
    };
    for (const Size& size : {Size{0, 0}, Size{5, 100}, Size{100, 5}, Size{63, 200}, Size{200, 63}, Size{-4, 80}})
    {
        RGBImage image = GreyImage(std::max(size.width, 0), std::max(size.height, 0), 255);
        // Dark columns on the left half: an edge wherever there is room for one.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width / 2; ++x)
                SetPixel(image, x, y, {0, 0, 0});
        CAutoROIDetector detector(image.data(), size.width, size.height, 0.0, 1.0, 15);
        std::vector<size_t> candidates;
        detector.FindCandidates(40, candidates, 3);
        EXPECT_TRUE(candidates.empty()) << size.width << " x " << size.height;
    }
}
