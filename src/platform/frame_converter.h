#pragma once

#include "platform/ffmpeg_handles.h"
#include "platform/video_frame.h"

// Turns decoded frames into RGB pictures with the colour matrix and range that each
// frame declares, keeping the scaler between frames of the same size and format.
class CFrameConverter
{
public:
    // Fills picture from frame; on failure returns a negative FFmpeg error code and
    // leaves picture as it was.
    int Convert(const AVFrame& frame, VideoFrame& picture);

private:
    ScalerPtr mp_scaler;
};
