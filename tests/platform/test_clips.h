#pragma once

#include "platform/video_frame.h"

#include <filesystem>
#include <string>

// Short clips made with the ffmpeg command in a temporary folder of their own, removed
// with the object. Every clip has 20 frames of 96 x 64 pixels at 25 frames per second;
// frame i is grey at level 10 + 12 i (neighbours differ far more than decoding noise)
// under a red band across the top 16 rows, which shows orientation and channel order.
class TestClips
{
public:
    static constexpr int kFrames = 20;
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 64;

    static bool HaveFfmpeg();

    TestClips();
    ~TestClips();
    TestClips(const TestClips&) = delete;
    TestClips& operator=(const TestClips&) = delete;

    // The clip encoded with these ffmpeg output options (codec, key frames) into the file
    // name, made on first use; empty when ffmpeg fails.
    std::string Clip(const std::string& name, const std::string& options);

    // One second of sound without any picture.
    std::string SoundOnly();

    // A file of the given bytes.
    std::string File(const std::string& name, const std::string& bytes);

    // A copy of the file holding only its first share (0..1) of bytes.
    std::string Truncated(const std::string& source, const std::string& name, double share);

private:
    std::string Make(const std::string& name, const std::string& arguments);

    std::filesystem::path m_folder;
};

// The index of the clip frame that a picture shows, or -1 when it shows none of them.
int ClipFrameIndex(const VideoFrame& picture);
