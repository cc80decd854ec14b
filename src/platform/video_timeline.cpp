#include "platform/video_timeline.h"

#include "platform/saturating.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <algorithm>

namespace
{

constexpr AVRational kHundredNanoseconds{1, 10000000};

// One frame when the stream gives no frame rate: 30 ms. Never 0, since callers divide by it.
constexpr int64_t kDefaultFrameStep = 300000;

// Positions of a timeline that fits stay below this, which leaves room for the sum of any
// two of them and for their form as a double (over 7000 years in 100-ns units).
constexpr int64_t kMaxPosition = INT64_MAX / 4;
// The frame numbers that titles show are 32-bit.
constexpr int64_t kMaxFrames = INT32_MAX;

bool IsKnown(AVRational rate) { return rate.num > 0 && rate.den > 0; }

// value in the other time base; the end of the range on its side where it does not fit
// (FFmpeg gives INT64_MIN for both ends).
int64_t Rescale(int64_t value, AVRational from, AVRational to)
{
    const int64_t rescaled = av_rescale_q(value, from, to);
    return rescaled == INT64_MIN && value > 0 ? INT64_MAX : rescaled;
}

} // namespace

VideoTimeline::VideoTimeline(int64_t frame_count, AVRational frame_rate, AVRational time_base, int64_t length,
                             int64_t origin)
    : m_time_base(time_base), m_origin(origin)
{
    if (frame_count > 0 && IsKnown(frame_rate))
    {
        m_unit = av_inv_q(frame_rate);
        m_step = 1;
        m_duration = frame_count;
        FitDuration();
        return;
    }
    m_unit = kHundredNanoseconds;
    m_step = IsKnown(frame_rate) ? Rescale(1, av_inv_q(frame_rate), kHundredNanoseconds) : 0;
    if (m_step <= 0 || m_step > kMaxPosition)
        m_step = kDefaultFrameStep;
    m_duration = length > 0 ? Rescale(length, time_base, kHundredNanoseconds) : 0;
    FitDuration();
}

void VideoTimeline::FitDuration()
{
    m_fits = m_duration >= 0 && m_duration <= kMaxPosition && m_duration / m_step <= kMaxFrames;
    if (!m_fits)
        m_duration = 0; // one frame, for a caller that goes on all the same
}

int64_t VideoTimeline::Clamp(int64_t position) const
{
    const int64_t last = std::max<int64_t>(0, (m_duration - m_step) / m_step * m_step);
    return RoundToStep(std::clamp<int64_t>(position, 0, last));
}

int64_t VideoTimeline::ToTimestamp(int64_t position) const
{
    return SaturatingAdd(m_origin, Rescale(position, m_unit, m_time_base));
}

int64_t VideoTimeline::ToPosition(int64_t timestamp) const
{
    const int64_t units = Rescale(SaturatingSub(timestamp, m_origin), m_time_base, m_unit);
    return RoundToStep(std::clamp<int64_t>(units, -kMaxPosition, kMaxPosition));
}

int64_t VideoTimeline::FrameTimestamps() const
{
    return std::max<int64_t>(1, Rescale(m_step, m_unit, m_time_base));
}

int64_t VideoTimeline::RoundToStep(int64_t units) const
{
    int64_t steps = units / m_step;
    const int64_t rest = units % m_step;
    if (2 * rest >= m_step)
        ++steps;
    else if (-2 * rest >= m_step)
        --steps;
    return steps * m_step;
}
