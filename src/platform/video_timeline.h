#pragma once

extern "C" {
#include <libavutil/rational.h>
}

#include <cstdint>

// How the positions that callers count in map to a stream's timestamps: whole frames
// (step 1) when the stream tells its frame count, else 100-ns units with one frame's
// duration as the step. Frame positions lie on the grid of steps, so position / step
// names the frame even where the container rounded its timestamps.
class VideoTimeline
{
public:
    // A timeline of one frame at position 0 with step 1.
    VideoTimeline() = default;

    // frame_count: the stream's frame count, 0 when unknown; frame_rate: frames per second,
    // 0/0 when unknown; time_base: of the stream's timestamps; length: the stream's length
    // in its time base, 0 or less when unknown; origin: the timestamp of the first frame.
    VideoTimeline(int64_t frame_count, AVRational frame_rate, AVRational time_base, int64_t length, int64_t origin);

    int64_t Step() const { return m_step; }
    int64_t Duration() const { return m_duration; }

    // Whether the stream's length fits the positions: in 64 bits with room to spare, and in
    // no more frames than 32-bit frame numbers count. A timeline that does not fit has a
    // duration of 0; its arithmetic, like every timeline's, never overflows.
    bool Fits() const { return m_fits; }

    // The frame position nearest to a position, within the first and the last frame.
    int64_t Clamp(int64_t position) const;

    // A timestamp beyond the 64-bit range is its end.
    int64_t ToTimestamp(int64_t position) const;

    // The position of the frame with this timestamp: the nearest point of the grid, within
    // a quarter of the 64-bit range on either side of 0.
    int64_t ToPosition(int64_t timestamp) const;

    // One frame's duration in the stream's time base, at least 1.
    int64_t FrameTimestamps() const;

private:
    int64_t RoundToStep(int64_t units) const;
    void FitDuration();

    AVRational m_time_base{1, 1};
    AVRational m_unit{1, 1};   // one position, in seconds
    int64_t m_origin = 0;
    int64_t m_step = 1;
    int64_t m_duration = 0;
    bool m_fits = true;
};
