/*
 * Opening builds a decoder and converter locally and keeps them only once the first frame has
 * decoded and converted into m_image. Seek then clamps a position, decodes toward it and converts
 * that frame, while Close drops both objects and resets every public field.
 */
#include "platform/video_player.h"

#include "platform/frame_converter.h"
#include "platform/video_decoder.h"

CVideoPlayer::CVideoPlayer() = default;

CVideoPlayer::~CVideoPlayer() = default;

int CVideoPlayer::Open(const std::string& path)
{
    // Closing first means any failure below leaves the player closed.
    Close();
    auto decoder = std::make_unique<CVideoDecoder>();
    auto converter = std::make_unique<CFrameConverter>();
    int result = decoder->Open(path);
    if (result >= 0)
        result = converter->Convert(decoder->Frame(), m_image);
    if (result < 0)
        return result;

    mp_decoder = std::move(decoder);
    mp_converter = std::move(converter);
    m_state = kPaused;
    m_has_audio = mp_decoder->HasAudio();
    m_frame_step = mp_decoder->Timeline().Step();
    m_duration = mp_decoder->Timeline().Duration();
    m_pos = m_image_pos = 0;
    return 0;
}

int CVideoPlayer::Seek(int64_t position, bool /*exact*/)
{
    // Restored before any check, so every early return, failure included, leaves m_pos on the
    // current frame.
    m_pos = m_image_pos;
    if (m_state == kClosed)
        return AVERROR(EINVAL);
    const int64_t target = mp_decoder->Timeline().Clamp(position);
    if (target == m_image_pos)
        return 0;
    // Direction picks the side of a gap: from frame 10, a target of 12 passes forward = true, so
    // the later frame is taken.
    int result = mp_decoder->DecodeAt(target, target > m_image_pos);
    if (result >= 0)
        result = mp_converter->Convert(mp_decoder->Frame(), m_image);
    if (result < 0)
        return result;
    m_pos = m_image_pos = mp_decoder->FramePosition();
    return 0;
}

void CVideoPlayer::Close()
{
    mp_decoder.reset();
    mp_converter.reset();
    m_image = VideoFrame();
    m_state = kClosed;
    m_has_audio = false;
    m_frame_step = 1;
    m_pos = m_image_pos = 0;
    m_duration = 0;
}
