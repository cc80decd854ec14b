#include "view/plots/polyline_batch.h"

#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace
{

// Records, and counts the calls that hand over many polylines at once.
class BatchRecorder : public RecordingCanvas
{
public:
    void DrawPolylines(const std::vector<PlotPolyline>& lines) override
    {
        ++batches;
        RecordingCanvas::DrawPolylines(lines);
    }

    int batches = 0;
};

const PlotPen kGrey{{150, 150, 150}, 2, PlotPenStyle::Solid};
const PlotPen kDashed{{180, 180, 180}, 2, PlotPenStyle::LongDash};
const PlotPen kFrame{{100, 100, 100}, 1, PlotPenStyle::Solid};

// Lines, a line between them and a text: what a plot might draw while a batch is open.
void DrawSome(PlotCanvas& canvas)
{
    canvas.SelectPen(kGrey);
    canvas.DrawLines({{0, 0}, {10, 10}});
    canvas.SelectPen(kDashed);
    canvas.DrawLines({{0, 5}, {10, 5}, {20, 0}});
    canvas.SelectPen(kFrame);
    canvas.DrawLine({0, 0}, {0, 9});
    canvas.SelectPen(kGrey);
    canvas.DrawLines({{1, 1}, {2, 2}});
    canvas.DrawText("text", {3, 4});
    canvas.DrawLines({{5, 5}, {6, 6}});
}

TEST(PolylineBatch, DrawsWhatWasDrawnOnItInTheSameOrder)
{
    RecordingCanvas direct;
    DrawSome(direct);
    BatchRecorder target;
    {
        CPolylineBatch batch(target);
        DrawSome(batch);
    }
    ASSERT_EQ(target.items.size(), direct.items.size());
    for (size_t i = 0; i < direct.items.size(); ++i)
    {
        EXPECT_EQ(target.items[i].kind, direct.items[i].kind) << i;
        EXPECT_EQ(target.items[i].points, direct.items[i].points) << i;
        EXPECT_EQ(target.items[i].pen, direct.items[i].pen) << i;
        EXPECT_EQ(target.items[i].text, direct.items[i].text) << i;
    }
    // The two polylines before the line go together, the one before the text, the last at the
    // end.
    EXPECT_EQ(target.batches, 3);
}

TEST(PolylineBatch, LinesBeforeAnyPenUseTheTargetsPen)
{
    BatchRecorder target;
    target.SelectPen(kFrame);
    {
        CPolylineBatch batch(target);
        batch.DrawLines({{0, 0}, {1, 1}});
    }
    ASSERT_EQ(target.items.size(), 1u);
    EXPECT_EQ(target.items[0].pen, kFrame);
}

} // namespace
