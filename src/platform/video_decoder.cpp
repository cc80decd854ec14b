#include "platform/video_decoder.h"

#include "platform/regular_file.h"
#include "platform/saturating.h"

#include <utility>

namespace
{

// How long one open or one seek may block its caller.
constexpr std::chrono::seconds kTimeLimit{5};

// Without an index that tells where the key frames are, a frame less than this far ahead
// is reached by decoding on rather than by seeking.
constexpr int64_t kDecodeOnSeconds = 1;

} // namespace

CVideoDecoder::CVideoDecoder() : mp_packet(av_packet_alloc()), mp_received(av_frame_alloc()), mp_frame(av_frame_alloc())
{
}

int CVideoDecoder::Open(const std::string& path)
{
    if (!mp_packet || !mp_received || !mp_frame)
        return AVERROR(ENOMEM);
    StartClock();
    int result = OpenFile(path);
    if (result >= 0)
        result = OpenStream();
    if (result >= 0)
        result = DecodeFirstFrame();
    return result;
}

int CVideoDecoder::OpenFile(const std::string& path)
{
    // The file protocol's open of a named pipe waits for a writer, and the time limit cannot
    // break into it; a device could be read without end.
    if (!IsRegularFile(path.c_str()))
        return AVERROR(ENOENT);
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return AVERROR(ENOMEM);
    format->interrupt_callback = {&CVideoDecoder::Interrupt, this};
    // Local files only: a playlist or a name such as "http://..." must not reach the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The prefix keeps a colon in a file name from being read as a protocol.
    const int result = avformat_open_input(&format, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0)
        return result;   // the context is freed already
    mp_format.reset(format);
    return avformat_find_stream_info(format, nullptr);
}

int CVideoDecoder::OpenStream()
{
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(mp_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0)
        return index;
    mp_stream = mp_format->streams[index];
    // The cover picture of a sound file is no video.
    if (mp_stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        return AVERROR_STREAM_NOT_FOUND;
    m_has_audio = av_find_best_stream(mp_format.get(), AVMEDIA_TYPE_AUDIO, -1, index, nullptr, 0) >= 0;
    // Sound and every other stream are ignored: the demuxer may skip them.
    for (unsigned i = 0; i < mp_format->nb_streams; ++i)
        if (mp_format->streams[i] != mp_stream)
            mp_format->streams[i]->discard = AVDISCARD_ALL;
    return OpenDecoder(codec);
}

int CVideoDecoder::OpenDecoder(const AVCodec* codec)
{
    mp_codec.reset(avcodec_alloc_context3(codec));
    if (!mp_codec)
        return AVERROR(ENOMEM);
    const int result = avcodec_parameters_to_context(mp_codec.get(), mp_stream->codecpar);
    if (result < 0)
        return result;
    mp_codec->pkt_timebase = mp_stream->time_base;
    mp_codec->thread_count = 0;   // one thread per core
    return avcodec_open2(mp_codec.get(), codec, nullptr);
}

int CVideoDecoder::DecodeFirstFrame()
{
    const int result = ReceiveFrame();
    if (result < 0)
        return result == AVERROR_EOF ? AVERROR_INVALIDDATA : result;
    std::swap(mp_frame, mp_received);
    m_can_go_on = true;

    // The average rate spreads the frame count over the whole length, also when frames
    // come at uneven intervals.
    AVRational rate = mp_stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_guess_frame_rate(mp_format.get(), mp_stream, nullptr);
    int64_t length = mp_stream->duration;   // AV_NOPTS_VALUE when unknown, which is negative
    if (length <= 0 && mp_format->duration > 0)
        length = av_rescale_q(mp_format->duration, AVRational{1, AV_TIME_BASE}, mp_stream->time_base);
    m_timeline = VideoTimeline(mp_stream->nb_frames, rate, mp_stream->time_base, length, m_received_timestamp);
    // A length beyond any position is a damaged header, not a clip to step through.
    if (!m_timeline.Fits())
        return AVERROR_INVALIDDATA;
    m_frame_position = 0;
    return 0;
}

int CVideoDecoder::DecodeAt(int64_t position, bool forward)
{
    StartClock();
    const int64_t target = m_timeline.Clamp(position);
    int result = NeedsSeek(target) ? SeekBefore(target) : 0;
    bool found = false;
    while (result >= 0)
    {
        result = ReceiveFrame();
        if (result < 0)
            break;
        const int64_t received = m_timeline.ToPosition(m_received_timestamp);
        if (!found || forward || received <= target)
        {
            std::swap(mp_frame, mp_received);
            m_frame_position = received;
            found = true;
        }
        if (received >= target)
            return 0;
    }
    // Past the last frame, or failed: the decoder must seek before it goes on.
    m_can_go_on = false;
    if (result == AVERROR_EOF)
        return found ? 0 : AVERROR_INVALIDDATA;
    return result;
}

bool CVideoDecoder::NeedsSeek(int64_t position) const
{
    if (!m_can_go_on || position <= m_timeline.ToPosition(m_received_timestamp))
        return true;
    // Decoding on pays unless a key frame lies between the decoded frame and the wanted one.
    const int64_t timestamp = m_timeline.ToTimestamp(position);
    const AVIndexEntry* key = avformat_index_get_entry_from_timestamp(mp_stream, timestamp, AVSEEK_FLAG_BACKWARD);
    if (key)
        return key->timestamp > m_received_timestamp;
    return SaturatingSub(timestamp, m_received_timestamp) >
           av_rescale_q(kDecodeOnSeconds, AVRational{1, 1}, mp_stream->time_base);
}

int CVideoDecoder::SeekBefore(int64_t position)
{
    const int result =
        av_seek_frame(mp_format.get(), mp_stream->index, m_timeline.ToTimestamp(position), AVSEEK_FLAG_BACKWARD);
    if (result < 0)
        return result;
    avcodec_flush_buffers(mp_codec.get());
    m_can_go_on = true;
    return 0;
}

int CVideoDecoder::ReceiveFrame()
{
    for (;;)
    {
        if (TimeIsUp())
            return AVERROR_EXIT;
        int result = avcodec_receive_frame(mp_codec.get(), mp_received.get());
        if (result == 0)
        {
            m_received_timestamp = ReceivedTimestamp();
            return 0;
        }
        if (result != AVERROR(EAGAIN))
            return result;
        result = av_read_frame(mp_format.get(), mp_packet.get());
        if (result == AVERROR_EXIT)
            return result;
        if (result < 0)
        {
            // The end of the file, or of what is left of a damaged one: drain the decoder.
            result = avcodec_send_packet(mp_codec.get(), nullptr);
            if (result < 0)
                return result;
            continue;
        }
        // A packet that the decoder refuses is damaged: skip it, as players do.
        if (mp_packet->stream_index == mp_stream->index)
            avcodec_send_packet(mp_codec.get(), mp_packet.get());
        av_packet_unref(mp_packet.get());
    }
}

int64_t CVideoDecoder::ReceivedTimestamp() const
{
    const int64_t timestamp = mp_received->best_effort_timestamp;
    if (timestamp != AV_NOPTS_VALUE)
        return timestamp;
    // A frame without a timestamp follows the one before.
    return SaturatingAdd(m_received_timestamp, m_timeline.FrameTimestamps());
}

void CVideoDecoder::StartClock() { m_deadline = std::chrono::steady_clock::now() + kTimeLimit; }

bool CVideoDecoder::TimeIsUp() const { return std::chrono::steady_clock::now() > m_deadline; }

int CVideoDecoder::Interrupt(void* decoder) { return static_cast<const CVideoDecoder*>(decoder)->TimeIsUp() ? 1 : 0; }
