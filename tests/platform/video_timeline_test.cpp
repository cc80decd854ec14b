#include "platform/video_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// A length whose 100-ns form needs more than 64 bits (1e15 ms is 1e19 units, where the
// conversion gives INT64_MIN), or whose frames do not fit the titles' 32 bits: the timeline
// does not fit, and its arithmetic still stays within 64 bits.
TEST(VideoTimeline, ALengthBeyondAnyPositionDoesNotFit)
{
    const struct
    {
        const char* what;
        VideoTimeline timeline;
    } cases[] = {
        {"1e15 ms", VideoTimeline(0, AVRational{25, 1}, AVRational{1, 1000}, 1000000000000000, 0)},
        {"INT64_MAX ticks of a second", VideoTimeline(0, AVRational{25, 1}, AVRational{1, 1}, INT64_MAX, 0)},
        {"INT64_MAX frames", VideoTimeline(INT64_MAX, AVRational{25, 1}, AVRational{1, 12800}, 0, 0)},
        {"2^31 frames", VideoTimeline(int64_t{1} << 31, AVRational{25, 1}, AVRational{1, 12800}, 0, 0)},
        {"2^31 frames of 400000 units", VideoTimeline(0, AVRational{25, 1}, AVRational{1, 25}, int64_t{1} << 31, 0)},
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(c.timeline.Fits()) << c.what;
        for (int64_t position : {int64_t{0}, int64_t{1}, INT64_MAX, INT64_MIN})
        {
            c.timeline.Clamp(position);
            c.timeline.ToTimestamp(position);
            c.timeline.ToPosition(position);
        }
        c.timeline.FrameTimestamps();
    }
    // The largest that fit: 2^31 - 1 frames, counted or as 100-ns units.
    EXPECT_TRUE(VideoTimeline(INT32_MAX, AVRational{25, 1}, AVRational{1, 12800}, 0, 0).Fits());
    EXPECT_TRUE(VideoTimeline(0, AVRational{25, 1}, AVRational{1, 25}, INT32_MAX, 0).Fits());
    EXPECT_TRUE(VideoTimeline().Fits());
}

// Every call with the most extreme values of its interface, under the sanitizers: no
// overflow, and the answers stay in their ranges.
TEST(VideoTimeline, ExtremeValuesNeverOverflow)
{
    const int64_t extremes[] = {INT64_MIN, INT64_MIN + 1, -1, 0, 1, INT64_MAX - 1, INT64_MAX};
    const AVRational rates[] = {{25, 1}, {1, INT32_MAX}, {INT32_MAX, 1}, {0, 0}};
    const AVRational bases[] = {{1, 1000}, {1, INT32_MAX}, {INT32_MAX, 1}};
    for (const AVRational rate : rates)
        for (const AVRational base : bases)
            for (const int64_t origin : extremes)
                for (const int64_t length : {int64_t{0}, int64_t{800}, INT64_MAX})
                {
                    const VideoTimeline timeline(length == 800 ? 20 : 0, rate, base, length, origin);
                    EXPECT_GE(timeline.Step(), 1);
                    EXPECT_GE(timeline.Duration(), 0);
                    EXPECT_GE(timeline.FrameTimestamps(), 1);
                    for (const int64_t value : extremes)
                    {
                        const int64_t clamped = timeline.Clamp(value);
                        EXPECT_GE(clamped, 0);
                        EXPECT_LE(clamped, std::max<int64_t>(0, timeline.Duration() - timeline.Step()));
                        timeline.ToTimestamp(value);
                        timeline.ToPosition(value);
                    }
                }
}

} // namespace
