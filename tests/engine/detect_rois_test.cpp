// The whole detection on synthetic charts: which edges are found, how windows merge,
// the order of the rectangles, thread independence and the progress reports.
#include "engine/roi_detector.h"

#include "engine/auto_roi_detector.h"
#include "roi_box_printing.h"
#include "support/cell_pattern.h"
#include "support/default_detection.h"
#include "support/square_chart.h"
#include "thread_count_test.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace
{

// The four sides in the order SideUnder and SidesWhere try them; near a corner, where two sides
// lie within tolerance, SideUnder returns the one listed first.
constexpr SquareSide kSides[] = {SquareSide::Left, SquareSide::Right, SquareSide::Top, SquareSide::Bottom};

// 960 x 720 pixels: one square on the image centre and one near each corner, 200 pixels
// a side, blurred by a 1 pixel Gaussian as a sharp lens would.
ChartLayout TestChart(double angle_deg)
{
    ChartLayout layout;
    layout.width = 960;
    layout.height = 720;
    layout.sigma = 1.0;
    // Each square is centre x, centre y, side and turn in degrees; square 0 sits on the image
    // centre (480, 360), which the distance test relies on.
    layout.squares = {{480, 360, 200, angle_deg},
                    {170, 150, 200, angle_deg},
                    {790, 150, 200, angle_deg},
                    {170, 570, 200, angle_deg},
                    {790, 570, 200, angle_deg}};
    return layout;
}

// Names one side of one square by its index in chart.squares; ordering by square then side keeps a
// std::set sorted, so Describe prints found and expected sides alike.
struct SideRef
{
    int square;
    SquareSide side;
    bool operator<(const SideRef& o) const { return std::make_pair(square, side) < std::make_pair(o.square, o.side); }
};

// Top and bottom sides take the bits 1 and 2 of the orientation mask, left and right the bits 4
// and 8.
bool IsHorizontal(SquareSide side)
{
    return side == SquareSide::Top || side == SquareSide::Bottom;
}

// The side whose edge runs through the middle of the rectangle; square -1 when none does.
SideRef SideUnder(const ChartLayout& chart, const ROIBox& box)
{
    // The rectangle's middle pixel, with x1 and y1 one past the last pixel: a box from x 0 to 56
    // has its middle at 27.5.
    const double x = 0.5 * (box.x0 + box.x1 - 1), y = 0.5 * (box.y0 + box.y1 - 1);
    for (int i = 0; i < static_cast<int>(chart.squares.size()); ++i)
    {
        const TiltedSquare& square = chart.squares[i];
        // Squares whose outline lies more than 8 pixels from the point are skipped; of a near
        // square, the first side within 8 pixels by SideDepth is taken.
        if (std::fabs(SquareDepth(square, x, y)) > 8.0)
            continue;
        for (SquareSide side : kSides)
            if (std::fabs(SideDepth(square, side, x, y)) <= 8.0)
                return {i, side};
    }
    // No side is near: Left carries no meaning here, and every caller checks square >= 0 first.
    return {-1, SquareSide::Left};
}

// The orientation bit that finds a side: its direction, and whether the image centre lies
// on its dark (the square's) or its light side.
int NeededBit(const ChartLayout& chart, const SideRef& ref)
{
    // A positive SideDepth at the image centre puts the centre on the side's dark side. Horizontal
    // sides then need bit 2, else bit 1; vertical sides bit 8, else bit 4. So mask 15 asks for
    // every side and 0 for none.
    const bool dark_faces_centre = SideDepth(chart.squares[ref.square], ref.side, chart.width / 2.0,
                                             chart.height / 2.0) > 0.0;
    if (IsHorizontal(ref.side))
        return dark_faces_centre ? 2 : 1;
    return dark_faces_centre ? 8 : 4;
}

std::set<SideRef> SidesFound(const ChartLayout& chart, const std::vector<ROIBox>& found)
{
    std::set<SideRef> sides;
    for (const ROIBox& box : found)
    {
        const SideRef ref = SideUnder(chart, box);
        // A rectangle on no side fails the test without stopping it and is left out; several runs
        // on one side collapse into a single entry.
        EXPECT_GE(ref.square, 0) << "a rectangle off every edge: " << ::testing::PrintToString(box);
        if (ref.square >= 0)
            sides.insert(ref);
    }
    return sides;
}

// Every side the predicate picks, and no other.
template <class Pick>
std::set<SideRef> SidesWhere(const ChartLayout& chart, Pick pick)
{
    // The expected set comes from asking the predicate about all four sides of each square.
    std::set<SideRef> sides;
    for (int i = 0; i < static_cast<int>(chart.squares.size()); ++i)
        for (SquareSide side : kSides)
            if (pick(SideRef{i, side}))
                sides.insert({i, side});
    return sides;
}

std::string Describe(const std::set<SideRef>& sides)
{
    std::string text;
    // Sides print as square/side with the side's enum value, so a mismatch shows exactly which
    // sides differ.
    for (const SideRef& ref : sides)
        text += std::to_string(ref.square) + "/" + std::to_string(static_cast<int>(ref.side)) + " ";
    return text;
}

// Writes each call down as text.
class RecordingProgress : public IProgress
{
public:
    // Each call is kept as text in arrival order, so a test can compare the whole sequence; the
    // format string is stored as given, not expanded.
    void SetRange(int total) override { calls.push_back("SetRange(" + std::to_string(total) + ")"); }
    void SetPosition(int pos, const char* text) override
    {
        calls.push_back("SetPosition(" + std::to_string(pos) + ", " + text + ")");
    }
    void SetPositionFormat(int pos, const char* format, int value) override
    {
        calls.push_back("SetPositionFormat(" + std::to_string(pos) + ", " + format + ", " + std::to_string(value) +
                        ")");
        // The values are also kept apart so they can be checked as numbers.
        counts.push_back(value);
    }

    std::vector<std::string> calls;
    std::vector<int> counts; // the values of SetPositionFormat
};

// Detection with the default settings.
std::vector<ROIBox> Detect(const RGBImage& image, const ROISearch& search = ROISearch(), IProgress* progress = nullptr)
{
    // MeasurementParameters{} gives the default measurement settings; progress may be null.
    return DetectOnImage(image, search, MeasurementParameters{}, progress);
}

size_t CandidateCount(const RGBImage& image)
{
    // The whole distance range 0 to 1 and all four orientation bits; the candidates FindCandidates
    // returns decide how many progress steps detection reports.
    const CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, 15);
    std::vector<size_t> candidates;
    detector.FindCandidates(CAutoROIDetector::kBucketGrid, candidates, CAutoROIDetector::kCandidatesPerBucket);
    return candidates.size();
}

} // namespace

TEST(DetectROIs, FindsTheSidesThatTheOrientationMaskAsksFor)
{
    const ChartLayout chart = TestChart(5.0);
    const RGBImage image = MakeSquareChart(chart);
    // 15 asks for all sides, 0 for none, and each single bit for the sides NeededBit gives it.
    for (int mask : {15, 0, 1, 2, 4, 8})
    {
        ROISearch area;
        area.EdgeOrient = mask;
        const std::set<SideRef> found = SidesFound(chart, Detect(image, area));
        const std::set<SideRef> expected =
            SidesWhere(chart, [&](const SideRef& ref) { return (NeededBit(chart, ref) & mask) != 0; });
        EXPECT_EQ(Describe(found), Describe(expected)) << "mask " << mask;
    }
}

TEST(DetectROIs, DistanceRangeSeparatesTheCentreSquareFromTheCornerSquares)
{
    // Half diagonal 600 pixels. The centre square's edges lie within 0.24 of it (its corners
    // are 141 pixels out); the corner squares' edges begin at 0.39 (their centres are
    // 374 pixels out, less 141).
    const ChartLayout chart = TestChart(5.0);
    const RGBImage image = MakeSquareChart(chart);
    struct Case
    {
        double min_dist, max_dist;
        bool centre, corners;
    };
    // The third case has its minimum above its maximum and expects no side at all.
    for (const Case& c : {Case{0.0, 0.3, true, false}, Case{0.35, 1.0, false, true}, Case{0.5, 0.3, false, false}})
    {
        ROISearch area;
        area.MinDist = c.min_dist;
        area.MaxDist = c.max_dist;
        const std::set<SideRef> found = SidesFound(chart, Detect(image, area));
        const std::set<SideRef> expected =
            SidesWhere(chart, [&](const SideRef& ref) { return ref.square == 0 ? c.centre : c.corners; });
        EXPECT_EQ(Describe(found), Describe(expected)) << c.min_dist << " .. " << c.max_dist;
    }
}

TEST(DetectROIs, EdgesOutsideTheAngleRangeAreNotFound)
{
    struct Case
    {
        double drawn, min_angle, max_angle;
        bool found;
    };
    const Case cases[] = {
        {3.0, 4.0, 6.0, false}, // 5 +- 1 excludes 3 degrees
        {3.0, 2.0, 8.0, true},  // 5 +- 3 takes it
        {5.0, 5.0, 5.0, false}, // no tolerance: both ends are excluded
        {5.0, 5.5, 9.0, false},
    };
    for (const Case& c : cases)
    {
        // The chart is redrawn for each case because the drawn angle changes.
        const ChartLayout chart = TestChart(c.drawn);
        ROISearch search;
        search.MinAngle = c.min_angle;
        search.MaxAngle = c.max_angle;
        const std::vector<ROIBox> found = DetectOnImage(MakeSquareChart(chart), search);
        EXPECT_EQ(!found.empty(), c.found) << c.drawn << " in " << c.min_angle << " .. " << c.max_angle;
        SidesFound(chart, found); // whatever is found lies on an edge
    }
}

TEST(DetectROIs, NeighbouringWindowsMergeIntoRunsAlongTheirEdge)
{
    const ChartLayout chart = TestChart(5.0);
    const std::vector<ROIBox> found = Detect(MakeSquareChart(chart));
    bool long_horizontal = false, long_vertical = false;
    for (const ROIBox& box : found)
    {
        const SideRef ref = SideUnder(chart, box);
        ASSERT_GE(ref.square, 0) << ::testing::PrintToString(box);
        // A run is one window across the edge and whole cells of 8 pixels longer along it.
        const int across = IsHorizontal(ref.side) ? box.y1 - box.y0 : box.x1 - box.x0;
        const int along = IsHorizontal(ref.side) ? box.x1 - box.x0 : box.y1 - box.y0;
        // A box 72 pixels along passes, being two cells longer than one window; one 60 along would
        // fail.
        EXPECT_EQ(across, 56) << ::testing::PrintToString(box);
        EXPECT_EQ((along - 56) % 8, 0) << ::testing::PrintToString(box);
        (IsHorizontal(ref.side) ? long_horizontal : long_vertical) |= along > 56;
    }
    // Both flags must be set, so merging happened on at least one horizontal and one vertical
    // edge.
    EXPECT_TRUE(long_horizontal);
    EXPECT_TRUE(long_vertical);
    // Runs on one row (or column) that touched would have merged.
    for (size_t i = 1; i < found.size(); ++i)
    {
        // Neighbours in output order that share a row band (same y0 and y1) must leave a gap, b.x0
        // above a.x1; neighbours sharing a column band must do the same in y.
        const ROIBox& a = found[i - 1];
        const ROIBox& b = found[i];
        if (a.y0 == b.y0 && a.y1 == b.y1 && IsHorizontal(SideUnder(chart, a).side))
        {
            EXPECT_GT(b.x0, a.x1);
        }
        if (a.x0 == b.x0 && a.x1 == b.x1 && !IsHorizontal(SideUnder(chart, a).side))
        {
            EXPECT_GT(b.y0, a.y1);
        }
    }
}

TEST(DetectROIs, HorizontalRunsByRowComeFirstThenVerticalRunsByColumn)
{
    const ChartLayout chart = TestChart(5.0);
    // A sentinel occupies index 0 so the detected boxes start at index 1; order checks begin only
    // from index 2, so the sentinel is never compared.
    std::vector<ROIBox> found = {{-1, -1, -1, -1}};
    const std::vector<ROIBox> detected = Detect(MakeSquareChart(chart));
    found.insert(found.end(), detected.begin(), detected.end());
    ASSERT_GT(found.size(), 1u);
    EXPECT_EQ(found[0], (ROIBox{-1, -1, -1, -1}));
    size_t i = 1;
    // Horizontal runs come first with (y0, x0) strictly rising; the loop stops at the first box on
    // a vertical side.
    for (; i < found.size() && IsHorizontal(SideUnder(chart, found[i]).side); ++i)
    {
        if (i > 1)
        {
            EXPECT_LT(std::make_pair(found[i - 1].y0, found[i - 1].x0), std::make_pair(found[i].y0, found[i].x0));
        }
    }
    const size_t first_vertical = i;
    // At least one horizontal and at least one vertical run must be present.
    EXPECT_GT(first_vertical, 1u);
    EXPECT_LT(first_vertical, found.size());
    // Every box after the first vertical one must be vertical too, with (x0, y0) strictly rising.
    for (; i < found.size(); ++i)
    {
        EXPECT_FALSE(IsHorizontal(SideUnder(chart, found[i]).side)) << ::testing::PrintToString(found[i]);
        if (i > first_vertical)
        {
            EXPECT_LT(std::make_pair(found[i - 1].x0, found[i - 1].y0), std::make_pair(found[i].x0, found[i].y0));
        }
    }
}

TEST_F(ThreadCountTest, OneThreadAndFourFindTheSameRectangles)
{
    const RGBImage image = MakeSquareChart(TestChart(5.0));
    // The same image with one OpenMP thread and then with four must give equal vectors, order
    // included.
    omp_set_num_threads(1);
    const std::vector<ROIBox> one = Detect(image);
    omp_set_num_threads(4);
    const std::vector<ROIBox> four = Detect(image);
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, four);
}

TEST(DetectROIsProgress, ReportsEveryChunkThenTheEnd)
{
    // Squares at 3 degrees give more candidates than one chunk holds.
    const RGBImage image = MakeSquareChart(TestChart(3.0));
    ROISearch search;
    search.MinAngle = 2.0;
    search.MaxAngle = 8.0;
    RecordingProgress progress;
    const std::vector<ROIBox> reported = DetectOnImage(image, search, MeasurementParameters{}, &progress);
    // One step per 170 candidates, plus one.
    const int steps = static_cast<int>(CandidateCount(image) / 170 + 1);
    ASSERT_GE(steps, 2);
    // SetRange first, then one SetPositionFormat per step numbered 1 to steps, then one
    // SetPosition on the last step: steps + 2 calls.
    ASSERT_EQ(progress.calls.size(), static_cast<size_t>(steps + 2));
    EXPECT_EQ(progress.calls.front(), "SetRange(" + std::to_string(steps) + ")");
    for (int k = 1; k <= steps; ++k)
    {
        const std::string start = "SetPositionFormat(" + std::to_string(k) + ", Scanning, found %d ROI, ";
        // rfind from position 0 checks only the prefix, since the count at the end varies.
        EXPECT_EQ(progress.calls[k].rfind(start, 0), 0u) << progress.calls[k];
    }
    EXPECT_EQ(progress.calls.back(), "SetPosition(" + std::to_string(steps) + ", Finalizing...)");
    // The counts are of windows, before they merge into runs, and only grow.
    ASSERT_EQ(progress.counts.size(), static_cast<size_t>(steps));
    EXPECT_GT(progress.counts.front(), 0);
    EXPECT_TRUE(std::is_sorted(progress.counts.begin(), progress.counts.end()));
    EXPECT_GE(progress.counts.back(), static_cast<int>(reported.size()));
    // Without a sink: no call to make, and the same rectangles.
    EXPECT_EQ(DetectOnImage(image, search), reported);
}

TEST(DetectROIsProgress, NoCandidateGivesOneEmptyStep)
{
    struct Case
    {
        int width, height;
        const char* what;
    };
    // Each image is flat grey 90 in all three channels; the last two are too small in one
    // direction for a cell.
    for (const Case& c : {Case{200, 150, "uniform"}, Case{5, 100, "no cell across"}, Case{100, 5, "no cell down"}})
    {
        RGBImage image;
        image.width = c.width;
        image.height = c.height;
        image.pixels.assign(static_cast<size_t>(c.width) * c.height * 3, 90);
        RecordingProgress progress;
        // out starts with one box and must keep it as its only entry: finding nothing adds nothing
        // and removes nothing.
        std::vector<ROIBox> out = {{1, 2, 3, 4}};
        // Arguments follow the long form below: distances 0 to 1, mask 15, angles 3 to 7, 400 bins
        // over -20 to 20, then the measurement settings.
        DetectROIs(image.data(), image.width, image.height, 0.0, 1.0, 15, 3.0, 7.0, 400, -20, 20, 0, true, true, 1, 1,
                   true, true, 40.0, 1.0, out, &progress);
        EXPECT_EQ(out, std::vector<ROIBox>{(ROIBox{1, 2, 3, 4})}) << c.what;
        // Zero candidates still give a range of one step, a count of 0 and then Finalizing.
        const std::vector<std::string> expected = {"SetRange(1)", "SetPositionFormat(1, Scanning, found %d ROI, 0)",
                                                   "SetPosition(1, Finalizing...)"};
        EXPECT_EQ(progress.calls, expected) << c.what;
    }
}

TEST(DetectROIsProgress, ExactlyOneChunkOfCandidatesAddsAnEmptyStep)
{
    // Five upright edges down 41 cell rows: 34 windows each, every one in a bucket of its
    // own edge (buckets of 2 rows by 1 column), so 170 candidates. Upright edges have no
    // accepted angle: no hit.
    const RGBImage image = MakeCellPattern(std::vector<std::string>(41, "###x...x###x...x###x...x"));
    // 170 candidates fill exactly one chunk, so 170 / 170 + 1 = 2 steps and the second scans
    // nothing.
    ASSERT_EQ(CandidateCount(image), 170u);
    RecordingProgress progress;
    EXPECT_TRUE(Detect(image, ROISearch(), &progress).empty());
    const std::vector<std::string> expected = {"SetRange(2)", "SetPositionFormat(1, Scanning, found %d ROI, 0)",
                                               "SetPositionFormat(2, Scanning, found %d ROI, 0)",
                                               "SetPosition(2, Finalizing...)"};
    EXPECT_EQ(progress.calls, expected);
}

TEST(DetectROIs, TheLongFormFindsWhatTheGroupedFormFinds)
{
    const RGBImage image = MakeSquareChart(TestChart(5.0));
    ROISearch search;
    search.MinDist = 0.1;
    search.MaxDist = 0.9;
    search.EdgeOrient = 5;
    search.MinAngle = 4.0;
    search.MaxAngle = 6.5;
    MeasurementParameters p;
    p.BinCount = 200;
    p.Interpolation = 1;
    p.EdgeDetection = 0;
    p.HammingR = 30.0;
    p.Gamma = 1.5;
    const std::vector<ROIBox> grouped = DetectOnImage(image, search, p);
    ASSERT_FALSE(grouped.empty());
    std::vector<ROIBox> single;
    // The long form takes each ROISearch and MeasurementParameters field as its own argument, in
    // this order, and writes into single with no progress sink.
    DetectROIs(image.data(), image.width, image.height, search.MinDist, search.MaxDist, search.EdgeOrient,
               search.MinAngle, search.MaxAngle, static_cast<int>(p.BinCount), p.RangeMin, p.RangeMax,
               p.Interpolation, p.LinearRegression, p.DFTCorrection, p.EdgeDetection, p.DifferenceSheme,
               p.LSFMaxAlign, p.HammingOn, p.HammingR, p.Gamma, single, nullptr);
    // Most fields are set away from their defaults, so a field passed to the wrong parameter is
    // likely to change the result.
    EXPECT_EQ(single, grouped);
}
