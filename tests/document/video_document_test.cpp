// Video documents over clips whose frames tell their index: titles, stepping, positions and
// the files that do not open.
#include "document/video_document.h"

#include "assertion_counter.h"
#include "document/document_change.h"
#include "hint_recording.h"
#include "support/clips_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The index of the clip frame that the document's image shows, -1 for none.
int ShownFrame(const CVideoDocument& doc)
{
    if (!doc.GetImage())
        return -1;
    const wxImage& image = *doc.GetImage();
    const uint8_t* data = image.GetData();
    const size_t size = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight()) * 3;
    return ClipFrameIndex(VideoFrame{image.GetWidth(), image.GetHeight(), std::vector<uint8_t>(data, data + size)});
}

class VideoDocumentTest : public ClipsTest
{
protected:
    // Expects the document to show frame index of the 20 and to say so.
    static void ExpectShows(const CVideoDocument& doc, int index)
    {
        EXPECT_EQ(ShownFrame(doc), index);
        EXPECT_EQ(doc.GetFrameIndex(), index);
        EXPECT_EQ(doc.GetDisplayName().utf8_string(),
                  doc.m_file_name.utf8_string() + " [" + std::to_string(index) + " of 20]");
        // The index over the frame count.
        EXPECT_DOUBLE_EQ(doc.GetProgress(), index / 20.0);
    }
};

class EachVideo : public VideoDocumentTest, public ::testing::WithParamInterface<ClipFormat>
{
protected:
    void SetUp() override
    {
        VideoDocumentTest::SetUp();
        if (IsSkipped())
            return;
        const std::string path = Path(GetParam());
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make " << GetParam().file;
        ASSERT_TRUE(m_doc.OnOpenDocument(wxString::FromUTF8(path)));
    }

    CVideoDocument m_doc;
};

TEST_P(EachVideo, OpensOnTheFirstFrameWithoutExifData)
{
    EXPECT_EQ(m_doc.GetDisplayName().utf8_string(), std::string(GetParam().file) + " [0 of 20]");
    ExpectShows(m_doc, 0);
    EXPECT_EQ(m_doc.GetFrameCount(), 20);
    EXPECT_EQ(m_doc.GetImage()->GetSize(), wxSize(TestClips::kWidth, TestClips::kHeight));
    EXPECT_FALSE(m_doc.mp_exif);
    EXPECT_EQ(m_doc.GetROINumber(), 0);
}

TEST_P(EachVideo, StepsShowEveryFrameAndStopAtTheEnds)
{
    for (int index = 1; index < TestClips::kFrames; ++index)
    {
        SCOPED_TRACE(testing::Message() << "forward to " << index);
        ASSERT_TRUE(m_doc.NextFrame());
        ExpectShows(m_doc, index);
    }
    // The last frame is the 20th, index 19: stepping on stays there.
    EXPECT_TRUE(m_doc.NextFrame());
    ExpectShows(m_doc, TestClips::kFrames - 1);
    for (int index = TestClips::kFrames - 2; index >= 0; --index)
    {
        SCOPED_TRACE(testing::Message() << "back to " << index);
        ASSERT_TRUE(m_doc.PrevFrame());
        ExpectShows(m_doc, index);
    }
    EXPECT_TRUE(m_doc.PrevFrame());
    ExpectShows(m_doc, 0);
}

TEST_P(EachVideo, SetProgressShowsTheNearestFrameToTheFraction)
{
    const struct
    {
        double fraction;
        bool exact;
        int index;
    } cases[] = {
        // 20 frames: the fraction times 20, rounded to the nearest frame, at most the last.
        {0.5, false, 10},
        {0.22, true, 4},   // 4.4
        {0.23, false, 5},  // 4.6
        {1.0, false, 19},
        {0.0, true, 0},
        {1.5, true, 19},   // taken as 1
        {-1.0, true, 0},   // taken as 0
        {0.97, false, 19}, // 19.4
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), true, 19},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fraction " << c.fraction);
        ASSERT_TRUE(m_doc.SetProgress(c.fraction, c.exact));
        ExpectShows(m_doc, c.index);
    }
}

TEST_P(EachVideo, TheFrameFieldsFractionShowsTheFrameItNames)
{
    // The frame field moves to frame n of c with the fraction n / c, not exact.
    for (int index : {7, 3, 15, 0, 19, 11, 12, 5, 6, 18, 1, 9, 8})
    {
        SCOPED_TRACE(testing::Message() << "frame " << index);
        ASSERT_TRUE(m_doc.SetProgress(static_cast<double>(index) / m_doc.GetFrameCount(), false));
        ExpectShows(m_doc, index);
    }
}

// Frames counted by the container, with one key frame or one every 5; 100-ns positions.
INSTANTIATE_TEST_SUITE_P(Clips, EachVideo, ::testing::Values(kOneKeyFrameMp4, kKeyEvery5Avi, kBFramesMkv),
                         [](const auto& info) { return ClipTestName(info.param); });

TEST_F(VideoDocumentTest, PositionsInTimeUnitsStillCountFrames)
{
    CVideoDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(wxString::FromUTF8(Path(kBFramesMkv))));
    // 25 frames per second: one frame is 1e7 / 25 = 400000 units of 100 ns.
    EXPECT_EQ(doc.m_player.m_frame_step, 400000);
    ASSERT_TRUE(doc.SetProgress(0.5, true));
    EXPECT_EQ(doc.m_player.m_pos, 10 * 400000);
    EXPECT_EQ(doc.GetDisplayName().utf8_string(), "b-frames.mkv [10 of 20]");
}

TEST_F(VideoDocumentTest, FilesWithoutAPlayableVideoDoNotOpen)
{
    const std::string mp4 = Path(kOneKeyFrameMp4);
    const std::string files[] = {
        Clips().SoundOnly(),
        // The index of this file sits at its end.
        Clips().Truncated(mp4, "cut-in-half.mp4", 0.5),
        Clips().File("text.avi", "This is no video, only some text that pretends to be one.\n"),
        (std::filesystem::path(mp4).parent_path() / "missing.avi").string(),
    };
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        CVideoDocument doc;
        EXPECT_FALSE(doc.OnOpenDocument(wxString::FromUTF8(file)));
        EXPECT_FALSE(doc.GetImage());
        EXPECT_FALSE(doc.NextFrame());
        EXPECT_FALSE(doc.SetProgress(0.5, true));
    }
}

TEST_F(VideoDocumentTest, AFailedMoveKeepsTheFrameAndTheCounter)
{
    // Uncompressed frames make the file far larger than what the reader keeps in memory,
    // so frames well after the shown one must be read from the file.
    const std::string clip = Clips().Clip("vanishing.avi", kBottomUpAvi.options);
    CVideoDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(wxString::FromUTF8(clip)));
    ASSERT_TRUE(doc.SetProgress(3 / 20.0, true));
    ExpectShows(doc, 3);

    std::filesystem::resize_file(clip, 0);
    for (double fraction : {0.6, 0.95})
    {
        EXPECT_FALSE(doc.SetProgress(fraction, false));
        ExpectShows(doc, 3);
    }
}

TEST_F(VideoDocumentTest, WithoutAFrameFromThePlayerTheImageStays)
{
    CVideoDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(wxString::FromUTF8(Path(kKeyEvery5Avi))));
    ASSERT_TRUE(doc.NextFrame());
    doc.m_player.Close();
    {
        const AssertionCounter counter;
        EXPECT_FALSE(doc.UpdateFrame());
        EXPECT_EQ(AssertionCounter::Conditions(), std::vector<std::string>{"bits"});
    }
    EXPECT_EQ(ShownFrame(doc), 1);
    EXPECT_FALSE(doc.NextFrame());
    EXPECT_EQ(ShownFrame(doc), 1);
}

TEST(VideoDocument, AVideoShorterThanOneFrameIsAtItsStart)
{
    // Never opened: no frame at all. The frame count 0 is not divided by; the progress
    // still says video (not negative).
    const CVideoDocument doc;
    EXPECT_EQ(doc.GetFrameCount(), 0);
    EXPECT_EQ(doc.GetProgress(), 0.0);
    EXPECT_EQ(doc.GetDisplayName().utf8_string(), " [0 of 0]");
}

TEST(VideoDocument, TheDocumentTemplatesCanCreateItByClassName)
{
    const std::unique_ptr<wxObject> object(wxCreateDynamicObject("CVideoDocument"));
    ASSERT_TRUE(object);
    EXPECT_TRUE(wxDynamicCast(object.get(), CVideoDocument));
    EXPECT_TRUE(wxDynamicCast(object.get(), CImageDocument));
    EXPECT_STREQ(CLASSINFO(CVideoDocument)->GetBaseClassName1(), L"CImageDocument");
}

} // namespace

using HintRecordingVideo = HintRecording<CVideoDocument>;

TEST_F(VideoDocumentTest, AnotherFrameIsAnImageChange)
{
    HintRecordingVideo doc;
    ASSERT_TRUE(doc.OnOpenDocument(wxString::FromUTF8(Path(kKeyEvery5Avi))));
    EXPECT_EQ(doc.hints.back(), unsigned{CDocumentChange::Everything});
    doc.hints.clear();
    ASSERT_TRUE(doc.NextFrame());
    ASSERT_TRUE(doc.SetProgress(0.5, true));
    EXPECT_EQ(doc.hints, std::vector<unsigned>(2, CDocumentChange::Image));
}
