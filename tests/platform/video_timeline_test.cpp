#include "platform/video_timeline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr AVRational kUnknownRate{0, 0};

TEST(VideoTimeline, CountsFramesWhenTheFrameCountIsKnown)
{
    // 20 frames at 25 fps in MP4's usual 1/12800 s ticks: 12800 / 25 = 512 ticks a frame.
    const VideoTimeline timeline(20, AVRational{25, 1}, AVRational{1, 12800}, 10240, 0);
    EXPECT_EQ(timeline.Step(), 1);
    EXPECT_EQ(timeline.Duration(), 20);
    EXPECT_EQ(timeline.FrameTimestamps(), 512);
    EXPECT_EQ(timeline.ToTimestamp(3), 3 * 512);
    EXPECT_EQ(timeline.ToPosition(3 * 512), 3);
    // Less than half a frame (256 ticks) off still names frame 3; half a frame names frame 4.
    EXPECT_EQ(timeline.ToPosition(3 * 512 + 255), 3);
    EXPECT_EQ(timeline.ToPosition(3 * 512 + 256), 4);
    EXPECT_EQ(timeline.ToPosition(3 * 512 - 255), 3);
}

TEST(VideoTimeline, CountsHundredNanosecondsWhenTheFrameCountIsUnknown)
{
    // 25 fps: 1e7 / 25 = 400000 units a frame; 800 ms = 8000000 units.
    const VideoTimeline timeline(0, AVRational{25, 1}, AVRational{1, 1000}, 800, 0);
    EXPECT_EQ(timeline.Step(), 400000);
    EXPECT_EQ(timeline.Duration(), 8000000);
    EXPECT_EQ(timeline.FrameTimestamps(), 40);
    EXPECT_EQ(timeline.ToTimestamp(2 * 400000), 80);
    EXPECT_EQ(timeline.ToPosition(80), 2 * 400000);
}

TEST(VideoTimeline, CountsFromTheFirstFramesTimestamp)
{
    // An MPEG transport stream: 90 kHz ticks, 3600 a frame at 25 fps, starting at 1.4 s.
    const VideoTimeline timeline(0, AVRational{25, 1}, AVRational{1, 90000}, 72000, 126000);
    EXPECT_EQ(timeline.ToTimestamp(0), 126000);
    EXPECT_EQ(timeline.ToTimestamp(5 * 400000), 126000 + 5 * 3600);
    EXPECT_EQ(timeline.ToPosition(126000 + 5 * 3600), 5 * 400000);
}

TEST(VideoTimeline, StepsThirtyMillisecondsWithoutAFrameRate)
{
    // No rate: no frame positions either, whatever the count; 30 ms = 300000 units.
    const VideoTimeline timeline(20, kUnknownRate, AVRational{1, 1000}, 800, 0);
    EXPECT_EQ(timeline.Step(), 300000);
    EXPECT_EQ(timeline.Duration(), 8000000);
}

TEST(VideoTimeline, ClampsToTheNearestFrameWithinTheClip)
{
    const VideoTimeline frames(20, AVRational{25, 1}, AVRational{1, 12800}, 10240, 0);
    const VideoTimeline units(0, AVRational{25, 1}, AVRational{1, 1000}, 800, 0);
    const VideoTimeline unknown_length(0, AVRational{25, 1}, AVRational{1, 1000}, 0, 0);
    const struct
    {
        const VideoTimeline* timeline;
        int64_t position;
        int64_t expected;   // the first frame 0, the last frame duration - step
    } cases[] = {
        {&frames, 7, 7},
        {&frames, -1, 0},
        {&frames, 20, 19},
        {&frames, INT64_MAX, 19},
        {&frames, INT64_MIN, 0},
        {&units, 2150000, 2000000},   // 0.375 of a frame past frame 5
        {&units, 2200000, 2400000},   // half a frame rounds up
        {&units, 8000000, 7600000},
        {&units, -400000, 0},
        {&unknown_length, 2000000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.timeline->Clamp(c.position), c.expected) << "position " << c.position;
}

TEST(VideoTimeline, NamesEveryFrameWhereTheContainerRoundedItsTimestamps)
{
    // 29.97 fps in Matroska's millisecond ticks: frame k at round(k x 1001 / 30) ms. The step
    // is 1e7 x 1001 / 30000 = 333666.67 rounded to 333667; position / step must still be k,
    // and the position must lead back to the frame's own timestamp.
    const VideoTimeline timeline(0, AVRational{30000, 1001}, AVRational{1, 1000}, 0, 0);
    ASSERT_EQ(timeline.Step(), 333667);
    for (int64_t k = 0; k <= 200000; ++k)
    {
        const auto timestamp = static_cast<int64_t>(std::llround(static_cast<double>(k) * 1001.0 / 30.0));
        const int64_t position = timeline.ToPosition(timestamp);
        ASSERT_EQ(position, k * timeline.Step()) << "frame " << k;
        ASSERT_LE(std::llabs(timeline.ToTimestamp(position) - timestamp), 16) << "frame " << k;
    }
}

} // namespace
