// The files named on the command line, opened as start-up opens them: each in an image view of
// its own, in their order, by the template their extension picks, each path once.
#include "app/files/image_doc_manager.h"
#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "document/video_document.h"
#include "main_frame_fixture.h"
#include "support/gui/gui_events.h"
#include "support/test_clips.h"
#include "view/image/image_view.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/filefn.h>

#include <vector>

namespace
{

class CommandLineFilesTest : public MainFrameTest
{
protected:
    CommandLineFilesTest() : MainFrameTest(wxCLASSINFO(CImageView)) {}

    // Opens the paths and lets the views paint.
    wxDocVector Open(const std::vector<wxString>& paths)
    {
        OpenFilesSilently(*mp_manager, wxArrayString(paths.size(), paths.data()));
        testsupport::PumpEvents();
        return mp_manager->GetDocumentsVector();
    }
};

} // namespace

TEST_F(CommandLineFilesTest, EachFileOpensOnceInItsOrderInAnImageView)
{
    const wxString first = ImageFile("first.png");
    // An extension in capitals picks the image template all the same.
    const wxString second = m_folder.Path("SECOND.PNG");
    ASSERT_TRUE(wxRenameFile(ImageFile("second.png"), second));
    const wxString missing = m_folder.Path("missing.png");

    // The same path again only brings its document to the front; a missing file is skipped.
    const wxDocVector documents = Open({first, missing, second, first});
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0]->GetFilename(), first);
    EXPECT_EQ(documents[1]->GetFilename(), second);
    for (wxDocument* document : documents)
    {
        EXPECT_NE(dynamic_cast<CImageDocument*>(document), nullptr);
        EXPECT_NE(dynamic_cast<CImageView*>(document->GetFirstView()), nullptr);
        EXPECT_EQ(document->GetViewsVector().size(), 1u);
    }
    EXPECT_EQ(mp_frame->GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(mp_manager->GetCurrentDocument(), documents[0]);
}

// a.png b.jpg c.avi: three tabs, two images and a video.
TEST_F(CommandLineFilesTest, ImagesAndAVideoOpenInTabsOfTheirOwn)
{
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg is needed to make the clip";
    TestClips clips;
    const wxString video = m_folder.Path("c.avi");
    ASSERT_TRUE(wxCopyFile(wxString::FromUTF8(clips.Clip(kKeyEvery5Avi)), video));

    const wxDocVector documents = Open({ImageFile("a.png"), ImageFile("b.jpg"), video});
    ASSERT_EQ(documents.size(), 3u);
    EXPECT_EQ(mp_frame->GetNotebook()->GetPageCount(), 3u);
    EXPECT_EQ(dynamic_cast<CVideoDocument*>(documents[0]), nullptr);
    EXPECT_EQ(dynamic_cast<CVideoDocument*>(documents[1]), nullptr);
    EXPECT_NE(dynamic_cast<CImageDocument*>(documents[1]), nullptr);
    EXPECT_NE(dynamic_cast<CVideoDocument*>(documents[2]), nullptr);
    for (wxDocument* document : documents)
        EXPECT_NE(dynamic_cast<CImageView*>(document->GetFirstView()), nullptr);
}
