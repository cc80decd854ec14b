#include "platform/video_player.h"

#include "support/clips_test.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{

struct ClipCase
{
    ClipFormat format;
    int64_t step;       // one frame in positions
    int64_t duration;   // the whole clip in positions
    bool has_audio;
};

class VideoPlayerTest : public ClipsTest
{
protected:
    // A named pipe beside the clips; its path.
    static std::string Pipe(const std::string& name)
    {
        const std::string path = Beside(name);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    }

    // A symbolic link beside the clips to the target; its path.
    static std::string Link(const std::string& target, const std::string& name)
    {
        const std::string path = Beside(name);
        std::filesystem::create_symlink(target, path);
        return path;
    }

private:
    static std::string Beside(const std::string& name)
    {
        const std::filesystem::path path = std::filesystem::path(Path(kOneKeyFrameMp4)).parent_path() / name;
        std::filesystem::remove(path);
        return path.string();
    }
};

void PrintTo(const ClipCase& c, std::ostream* os) { PrintTo(c.format, os); }

// 20 frames at 25 frames per second: a frame count gives frames, else 100-ns units with
// 1e7 / 25 = 400000 per frame and 20 x 400000 for the clip.
const ClipCase kClips[] = {
    {kOneKeyFrameMp4, 1, 20, false},
    {kKeyEvery5Avi, 1, 20, false},
    {kBFramesMkv, 400000, 8000000, false},
    {{"b-frames.mp4", "-c:v libx264 -g 5 -bf 2 -pix_fmt yuv420p"}, 1, 20, false},
    {kBottomUpAvi, 1, 20, false},
    {{"with-sound.mp4", "-f lavfi -i sine=d=1 -c:v libx264 -pix_fmt yuv420p -c:a aac"}, 1, 20, true},
};

class EachClip : public VideoPlayerTest, public ::testing::WithParamInterface<ClipCase>
{
protected:
    void SetUp() override
    {
        VideoPlayerTest::SetUp();
        if (IsSkipped())
            return;
        const std::string path = Path(GetParam().format);
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make " << GetParam().format.file;
        ASSERT_EQ(m_player.Open(path), 0);
    }

    // Seeks to frame index and checks that the player says and shows that frame.
    void ExpectSeekShows(int64_t position, int index, bool exact)
    {
        SCOPED_TRACE(testing::Message() << "seek to " << position << (exact ? " exact" : " not exact"));
        ASSERT_EQ(m_player.Seek(position, exact), 0);
        EXPECT_EQ(m_player.m_pos, index * GetParam().step);
        EXPECT_EQ(ClipFrameIndex(m_player.GetCurrentImage()), index);
    }

    CVideoPlayer m_player;
};

TEST_P(EachClip, OpensOnTheFirstFrameWithTheClipsLengthAndStep)
{
    EXPECT_EQ(m_player.m_state, CVideoPlayer::kPaused);
    EXPECT_EQ(m_player.m_frame_step, GetParam().step);
    EXPECT_EQ(m_player.m_duration, GetParam().duration);
    EXPECT_EQ(m_player.m_pos, 0);
    EXPECT_EQ(m_player.m_has_audio, GetParam().has_audio);
    EXPECT_TRUE(m_player.m_muted);
    EXPECT_EQ(ClipFrameIndex(m_player.GetCurrentImage()), 0);
}

TEST_P(EachClip, StepsForwardAndBackShowEveryFrame)
{
    const int64_t step = m_player.m_frame_step;
    for (int index = 1; index < TestClips::kFrames; ++index)
        ExpectSeekShows(m_player.m_pos + step, index, false);
    for (int index = TestClips::kFrames - 2; index >= 0; --index)
        ExpectSeekShows(m_player.m_pos - step, index, false);
}

TEST_P(EachClip, JumpsShowTheFrameTheyName)
{
    const int64_t step = m_player.m_frame_step;
    const int order[] = {7, 3, 15, 0, 19, 11, 12, 5, 6, 18, 1, 1, 9, 8, 14};
    bool exact = false;
    for (int index : order)
    {
        ExpectSeekShows(index * step, index, exact);
        exact = !exact;
    }
}

TEST_P(EachClip, PositionsOutsideTheClipShowItsEnds)
{
    const int64_t step = m_player.m_frame_step;
    const int last = TestClips::kFrames - 1;
    const struct
    {
        int64_t position;
        int index;
    } cases[] = {
        {10 * step, 10},   {-step, 0},      {m_player.m_duration, last}, {12 * step, 12},
        {INT64_MIN, 0},    {INT64_MAX, last}, {m_player.m_duration + 50 * step, last}, {-1, 0},
    };
    for (const auto& c : cases)
        ExpectSeekShows(c.position, c.index, true);
}

INSTANTIATE_TEST_SUITE_P(Clips, EachClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return ClipTestName(info.param.format); });

TEST_F(VideoPlayerTest, PositionsBetweenFramesGoToTheNearestFrame)
{
    CVideoPlayer player;
    ASSERT_EQ(player.Open(Path(kBFramesMkv)), 0);
    ASSERT_EQ(player.m_frame_step, 400000);
    // 100-ns units: frame 5 starts at 2000000, frame 6 at 2400000.
    ASSERT_EQ(player.Seek(2000000 + 150000, false), 0);
    EXPECT_EQ(player.m_pos, 2000000);
    EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), 5);
    ASSERT_EQ(player.Seek(2000000 + 250000, true), 0);
    EXPECT_EQ(player.m_pos, 2400000);
    EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), 6);
}

TEST_F(VideoPlayerTest, OpensFileNamesThatLookLikeAddresses)
{
    // Relative names whose first colon would otherwise pick a protocol ("http", "subfile").
    const std::filesystem::path clip = Path(kKeyEvery5Avi);
    const testsupport::CurrentFolder here(clip.parent_path().string());
    for (const char* name : {"http:clip.avi", "subfile:clip.avi", "take 2: clip.avi"})
    {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(clip.filename(), name);
        CVideoPlayer player;
        EXPECT_EQ(player.Open(name), 0);
        EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), 0);
    }
}

TEST_F(VideoPlayerTest, FilesWithoutAPlayableVideoDoNotOpen)
{
    const std::string mp4 = Path(kOneKeyFrameMp4);
    const std::string files[] = {
        Clips().SoundOnly(),
        // The index of this file sits at its end.
        Clips().Truncated(mp4, "cut-in-half.mp4", 0.5),
        Clips().File("text.avi", "This is no video, only some text that pretends to be one.\n"),
        Clips().File("empty.mp4", ""),
        Clips().File("random.mkv", std::string("\x1a\x45\xdf\xa3\x01\x02\x03\xff\xfe\x00\x10", 11)),
        (std::filesystem::path(mp4).parent_path() / "missing.avi").string(),
        // Nobody writes to the pipe: FFmpeg's open of it would wait for ever.
        Pipe("pipe.avi"),
        // A device read without end.
        Link("/dev/zero", "zero.mkv"),
    };
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        CVideoPlayer player;
        EXPECT_LT(player.Open(file), 0);
        EXPECT_EQ(player.m_state, CVideoPlayer::kClosed);
        EXPECT_EQ(player.GetCurrentImage().width, 0);
        EXPECT_LT(player.Seek(0, true), 0);
    }
}

// The Matroska clip with its length (800 ms, a big-endian double after the element ID
// 0x4489 and the size byte 0x88) made 1e15 ms: 1e19 100-ns units, beyond 64 bits.
TEST_F(VideoPlayerTest, AFileWithALengthBeyondAnyPositionDoesNotOpen)
{
    std::string bytes = testsupport::ReadBytes(Path(kBFramesMkv));
    const size_t duration = bytes.find("\x44\x89\x88");
    ASSERT_NE(duration, std::string::npos);
    double length = 0;
    std::string big_endian = bytes.substr(duration + 3, 8);
    std::reverse(big_endian.begin(), big_endian.end());
    std::memcpy(&length, big_endian.data(), 8);
    ASSERT_EQ(length, 800.0);
    length = 1e15;
    std::memcpy(big_endian.data(), &length, 8);
    std::reverse(big_endian.begin(), big_endian.end());
    bytes.replace(duration + 3, 8, big_endian);

    CVideoPlayer player;
    EXPECT_LT(player.Open(Clips().File("endless.mkv", bytes)), 0);
    EXPECT_EQ(player.m_state, CVideoPlayer::kClosed);
    EXPECT_LT(player.Seek(INT64_MAX, true), 0);
}

TEST_F(VideoPlayerTest, CloseForgetsTheFileAndOpenReplacesIt)
{
    CVideoPlayer player;
    ASSERT_EQ(player.Open(Path(kOneKeyFrameMp4)), 0);
    ASSERT_EQ(player.Seek(7, true), 0);

    player.Close();
    EXPECT_EQ(player.m_state, CVideoPlayer::kClosed);
    EXPECT_EQ(player.m_pos, 0);
    EXPECT_EQ(player.m_duration, 0);
    EXPECT_EQ(player.m_frame_step, 1);
    EXPECT_TRUE(player.GetCurrentImage().rgb.empty());
    EXPECT_LT(player.Seek(3, true), 0);
    EXPECT_EQ(player.m_pos, 0);

    ASSERT_EQ(player.Open(Path(kKeyEvery5Avi)), 0);
    ASSERT_EQ(player.Seek(12, false), 0);
    EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), 12);
    // Opening over an open file starts the new one at its first frame.
    ASSERT_EQ(player.Open(Path(kBFramesMkv)), 0);
    EXPECT_EQ(player.m_pos, 0);
    EXPECT_EQ(player.m_frame_step, 400000);
    EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), 0);
}

TEST_F(VideoPlayerTest, ACutFilePlaysUpToItsLastWholeFrame)
{
    // Uncompressed frames: the first 55 % of the file hold about 10 whole frames.
    CVideoPlayer player;
    ASSERT_EQ(player.Open(Clips().Truncated(Path(kBottomUpAvi), "cut.avi", 0.55)), 0);
    int reached = 0;
    while (reached < TestClips::kFrames - 1 && player.Seek(reached + 1, false) == 0)
    {
        ++reached;
        ASSERT_EQ(player.m_pos, reached);
        ASSERT_EQ(ClipFrameIndex(player.GetCurrentImage()), reached);
    }
    EXPECT_GE(reached, 5);
    EXPECT_LT(reached, TestClips::kFrames - 1);
    // Failed or not, every seek leaves the position naming the frame shown.
    for (int64_t position : {19, 3, 12, 0, 8})
    {
        player.Seek(position, true);
        EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), player.m_pos) << "seek to " << position;
    }
}

TEST_F(VideoPlayerTest, AFailedSeekKeepsTheFrameAndItsPosition)
{
    // Uncompressed frames make the file far larger than what the reader keeps in memory.
    const std::string clip = Clips().Clip("vanishing.avi", kBottomUpAvi.options);
    CVideoPlayer player;
    ASSERT_EQ(player.Open(clip), 0);
    ASSERT_EQ(player.Seek(3, true), 0);

    std::filesystem::resize_file(clip, 0);
    player.m_pos = 12;   // as a caller that moves the position before it seeks
    EXPECT_LT(player.Seek(12, false), 0);
    EXPECT_EQ(player.m_pos, 3);
    EXPECT_EQ(ClipFrameIndex(player.GetCurrentImage()), 3);
    EXPECT_EQ(player.m_state, CVideoPlayer::kPaused);
}

} // namespace
