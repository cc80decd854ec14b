#pragma once

#include "platform/video_frame.h"

#include <cstdint>
#include <memory>
#include <string>

class CFrameConverter;
class CVideoDecoder;

// The frame source of a video document: opens a video file, seeks to a frame and hands
// back that frame as an RGB picture. Positions count frames (step 1) when the file tells
// its frame count, else 100-ns units with one frame as the step. Every seek, exact or not,
// lands on the frame that its position names; sound is ignored. Calls block for at most
// a few seconds. Results are 0 on success, negative FFmpeg error codes on failure.
class CVideoPlayer
{
public:
    // Values of m_state. The player decodes only when asked, so it is never left
    // running (0) or stopped (2).
    enum
    {
        kPaused = 1,   // a file is open and a frame is current
        kClosed = 3
    };

    CVideoPlayer();
    ~CVideoPlayer();
    CVideoPlayer(const CVideoPlayer&) = delete;
    CVideoPlayer& operator=(const CVideoPlayer&) = delete;

    // Opens the file at a UTF-8 path (from a wxString: its fn_str()) after closing the one
    // before, and makes its first frame current at position 0. Fails on a file without a
    // video stream, an unreadable or damaged one (a length beyond any position included),
    // and when opening takes too long; the player is closed then.
    int Open(const std::string& path);

    // Makes the frame at position current, with the position clamped to the first and the
    // last frame and rounded to the nearest frame (where the file leaves a gap between
    // frames, a seek forward takes the frame after it and one backward the frame before,
    // so that steps always move); m_pos becomes the frame's position. On failure the frame
    // current before stays current and m_pos is set back to it, also when the caller moved
    // m_pos before the call. exact is accepted for callers that tell rough moves from exact
    // ones: both land on the frame named.
    int Seek(int64_t position, bool exact);

    void Close();

    // The current frame; 0 x 0 while closed.
    const VideoFrame& GetCurrentImage() const { return m_image; }

    // Read by the caller; only the player changes them, except m_pos, which Seek restores.
    int m_state = kClosed;
    bool m_has_audio = false;   // the file has sound, which is ignored
    bool m_muted = true;        // always: sound is never played
    int64_t m_frame_step = 1;   // never 0, even while closed, since titles divide by it
    int64_t m_pos = 0;          // position of the current frame
    int64_t m_duration = 0;     // frame count or length; the last frame is at m_duration - m_frame_step

private:
    std::unique_ptr<CVideoDecoder> mp_decoder;
    std::unique_ptr<CFrameConverter> mp_converter;
    VideoFrame m_image;
    int64_t m_image_pos = 0;
};
