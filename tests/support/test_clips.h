#pragma once

#include "platform/video_frame.h"
#include "support/synthetic_edge.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// A clip's file name and the ffmpeg output options (codec, key frames) it is encoded with.
struct ClipFormat
{
    const char* file;
    const char* options;
};

// The file name as a test name: letters and digits, the rest '_'.
std::string ClipTestName(const ClipFormat& format);
void PrintTo(const ClipFormat& format, std::ostream* os);

// Frames counted by the container, one key frame in all.
inline constexpr ClipFormat kOneKeyFrameMp4{"one-key-frame.mp4", "-c:v libx264 -g 1000 -pix_fmt yuv420p"};
// Frames counted by the container, a key frame every 5 frames.
inline constexpr ClipFormat kKeyEvery5Avi{"key-every-5.avi", "-c:v mpeg4 -g 5 -q:v 2"};
// No frame count: positions in 100-ns units; frames decoded out of order.
inline constexpr ClipFormat kBFramesMkv{"b-frames.mkv", "-c:v libx264 -g 5 -bf 2 -pix_fmt yuv420p"};
// Uncompressed: bottom-up rows as in Windows bitmaps, 18 kB a frame.
inline constexpr ClipFormat kBottomUpAvi{"bottom-up-bgr.avi", "-c:v rawvideo -pix_fmt bgr24"};

// Short clips made with the ffmpeg command in a temporary folder of their own, removed
// with the object. Every clip made by Clip has 20 frames of 96 x 64 pixels at 25 frames
// per second; frame i is grey at level 10 + 12 i (neighbours differ far more than decoding
// noise) under a red band across the top 16 rows, which shows orientation and channel order.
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
    std::string Clip(const ClipFormat& format) { return Clip(format.file, format.options); }

    // The pictures (all of one size) as the frames of a clip at 25 frames per second,
    // encoded with these ffmpeg output options; empty when ffmpeg fails.
    std::string Encode(const std::string& name, const std::vector<testsupport::RGBImage>& frames,
                       const std::string& options);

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
