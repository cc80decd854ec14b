#pragma once

#include "document/image_document.h"
#include "platform/video_player.h"

#include <cstdint>

// A video file shown one frame at a time as an image document: its image is the current
// frame, on which ROIs are drawn and measured as on a still image. Positions are the
// player's (frames, or 100-ns units with one frame as the step). A video has no EXIF data.
class CVideoDocument : public CImageDocument
{
public:
    bool OnOpenDocument(const wxString& path) override;

    // The frame's index over the frame count, 0 when the video is shorter than one frame.
    double GetProgress() const override;
    // Step one frame; at either end the video stays on its first or last frame.
    bool NextFrame() override;
    bool PrevFrame() override;
    // Moves to fraction (clamped to 0..1) of the video's length.
    bool SetProgress(double fraction, bool exact) override;
    // The file name and the frame counter: "clip.avi [12 of 250]".
    wxString GetDisplayName() const override;

    // Copies the player's current frame into the image and cuts the current ROI's
    // sub-image from it again; the ROIs keep the values measured on their own frame.
    bool UpdateFrame();

    // The number of frames and the index of the shown one, as the frame field counts them.
    int32_t GetFrameCount() const;
    int32_t GetFrameIndex() const;

    CVideoPlayer m_player;

private:
    // Shows the frame at m_player.m_pos; false, with the frame before still shown, when
    // the player cannot go there.
    bool SeekToPosition(bool exact);

    wxDECLARE_DYNAMIC_CLASS(CVideoDocument);
};
