#include "platform/video_timeline.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <algorithm>

namespace
{

constexpr AVRational kHundredNanoseconds{1, 10000000};

// One frame when the stream gives no frame rate: 30 ms. Never 0, since callers divide by it.
constexpr int64_t kDefaultFrameStep = 300000;

bool IsKnown(AVRational rate) { return rate.num > 0 && rate.den > 0; }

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
        return;
    }
    m_unit = kHundredNanoseconds;
    m_step = IsKnown(frame_rate) ? av_rescale_q(1, av_inv_q(frame_rate), kHundredNanoseconds) : 0;
    if (m_step <= 0)
        m_step = kDefaultFrameStep;
    m_duration = length > 0 ? av_rescale_q(length, time_base, kHundredNanoseconds) : 0;
}

int64_t VideoTimeline::Clamp(int64_t position) const
{
    const int64_t last = std::max<int64_t>(0, (m_duration - m_step) / m_step * m_step);
    return RoundToStep(std::clamp<int64_t>(position, 0, last));
}

int64_t VideoTimeline::ToTimestamp(int64_t position) const
{
    return m_origin + av_rescale_q(position, m_unit, m_time_base);
}

int64_t VideoTimeline::ToPosition(int64_t timestamp) const
{
    return RoundToStep(av_rescale_q(timestamp - m_origin, m_time_base, m_unit));
}

int64_t VideoTimeline::FrameTimestamps() const
{
    return std::max<int64_t>(1, av_rescale_q(m_step, m_unit, m_time_base));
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
