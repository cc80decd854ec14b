#pragma once

#include "platform/ffmpeg_handles.h"
#include "platform/video_timeline.h"

#include <chrono>
#include <string>

// The frames of the best video stream of a file, found by position: a seek goes back to
// the key frame before the wanted frame and decodes forward to it, so that the frame
// found is exactly the one its position names. Every call is bounded in time.
class CVideoDecoder
{
public:
    CVideoDecoder();
    CVideoDecoder(const CVideoDecoder&) = delete;   // FFmpeg's interrupt callback holds this
    CVideoDecoder& operator=(const CVideoDecoder&) = delete;

    // Opens the file at the UTF-8 path and decodes its first frame (position 0); once per
    // decoder. Negative FFmpeg error code on failure, also for a file without a video stream
    // and for one whose length does not fit the timeline's positions; a path that names no
    // regular file (a named pipe, a device, a folder) is refused before FFmpeg opens it.
    int Open(const std::string& path);

    // Decodes the frame at a clamped position of the timeline. Between two frames
    // (where timestamps leave a gap), forward takes the later, else the earlier, so
    // that stepping always moves. Negative on failure, when Frame() is undefined.
    int DecodeAt(int64_t position, bool forward);

    const AVFrame& Frame() const { return *mp_frame; }
    int64_t FramePosition() const { return m_frame_position; }
    const VideoTimeline& Timeline() const { return m_timeline; }
    bool HasAudio() const { return m_has_audio; }

private:
    int OpenFile(const std::string& path);
    int OpenStream();
    int OpenDecoder(const AVCodec* codec);
    int DecodeFirstFrame();

    bool NeedsSeek(int64_t position) const;
    int SeekBefore(int64_t position);

    // The next frame in display order into mp_received; AVERROR_EOF after the last.
    int ReceiveFrame();
    int64_t ReceivedTimestamp() const;

    void StartClock();
    bool TimeIsUp() const;
    static int Interrupt(void* decoder);

    FormatPtr mp_format;
    CodecPtr mp_codec;
    PacketPtr mp_packet;
    FramePtr mp_received;
    FramePtr mp_frame;
    AVStream* mp_stream = nullptr;
    VideoTimeline m_timeline;
    bool m_has_audio = false;
    int64_t m_frame_position = 0;
    int64_t m_received_timestamp = 0;   // of the last frame out of the decoder
    bool m_can_go_on = false;           // the decoder may continue from there without a seek
    std::chrono::steady_clock::time_point m_deadline;
};
