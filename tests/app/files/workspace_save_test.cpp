/*
 * Saves the open documents with SaveWorkspace and compares the written bytes with TinyXML's
 * printout. A successful save sets g_workspace_path to the saved file. A failed save, whether from
 * a missing folder or a full disk, is reported once, keeps the earlier g_workspace_path, and
 * leaves the file already on disk whole.
 */
#include "document/image_document.h"
#include "support/document/edge_document.h"
#include "support/file_size_limit.h"
#include "support/test_clips.h"
#include "workspace_fixture.h"

#include <filesystem>

namespace
{

using testsupport::ReadBytes;
using testsupport::WriteBytes;

using WorkspaceSave = WorkspaceTest;

// Every saved file begins with this line; all lines end in CR LF.
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n";

// TinyXML's printer: four spaces per level, an empty element closed by " />", attribute values
// in double quotes, or in single quotes when they hold one, with the double quote written as
// &quot; either way; UTF-8 bytes as they are.
TEST_F(WorkspaceSave, WritesEveryImageWithItsROIsInOrderOverTheOldFile)
{
    CImageDocument* edge = Open(EdgeImage("edge.png"));
    ASSERT_TRUE(edge);
    // ROIs are written in the order they were added, so t 120 comes before t 0; they are not
    // sorted.
    ASSERT_TRUE(edge->TrySubmitAdd(EdgeROI(2)));
    ASSERT_TRUE(edge->TrySubmitAdd(EdgeROI(0)));
    // This document gets no ROIs, so its image element is written empty.
    ASSERT_TRUE(Open(EdgeImage("plain \"quoted\".png")));
    CImageDocument* other = Open(EdgeImage("K\xC3\xA4nten \xE2\x82\xAC.png"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->TrySubmitAdd(EdgeROI(3)));

    const wxString path = Path("saved.vltx");
    // An existing file is overwritten without a question, which the empty message list below
    // confirms.
    WriteBytes(Utf8(path), std::string(5000, 'x')); // replaced without asking
    EXPECT_EQ(m_manager.SaveWorkspace(path), 1);

    // Path("") is the scratch folder with a trailing separator, so file names append to it
    // directly.
    const std::string folder = m_folder.Path("");
    EXPECT_EQ(ReadBytes(Utf8(path)),
              std::string(kDeclaration) +
                  "<images>\r\n"
                  "    <image path=\"" + folder + "edge.png\">\r\n"
                  "        <roi l=\"70\" t=\"120\" w=\"60\" h=\"60\" />\r\n"
                  "        <roi l=\"70\" t=\"0\" w=\"60\" h=\"60\" />\r\n"
                  "    </image>\r\n"
                  "    <image path='" + folder + "plain &quot;quoted&quot;.png' />\r\n"
                  "    <image path=\"" + folder + "K\xC3\xA4nten \xE2\x82\xAC.png\">\r\n"
                  "        <roi l=\"70\" t=\"180\" w=\"60\" h=\"60\" />\r\n"
                  "    </image>\r\n"
                  "</images>\r\n");
    EXPECT_EQ(g_workspace_path, path);
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(WorkspaceSave, VideoDocumentIsWrittenAsAnImage)
{
    // No clip can be made without ffmpeg, so the test is skipped instead of failed.
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "the ffmpeg command is not installed: no clip to open";
    TestClips clips;
    const std::string video = clips.Clip(kKeyEvery5Avi);
    ASSERT_TRUE(Open(wxString::FromUTF8(video)));

    const wxString path = Path("video.vltx");
    EXPECT_EQ(m_manager.SaveWorkspace(path), 1);
    // The video document is written as an image element with its path and no ROIs.
    EXPECT_EQ(ReadBytes(Utf8(path)),
              std::string(kDeclaration) + "<images>\r\n    <image path=\"" + video + "\" />\r\n</images>\r\n");
}

TEST_F(WorkspaceSave, WithoutDocumentsWritesTheDeclarationAndAnEmptyList)
{
    const wxString path = Path("empty.vltx");
    EXPECT_EQ(m_manager.SaveWorkspace(path), 1);
    // With no documents the list is written as one empty element.
    EXPECT_EQ(ReadBytes(Utf8(path)), std::string(kDeclaration) + "<images />\r\n");
}

TEST_F(WorkspaceSave, FailedSaveIsReportedAndKeepsThePreviousWorkspace)
{
    ASSERT_TRUE(Open(EdgeImage("edge.png")));
    g_workspace_path = "earlier.vltx";

    const wxString nowhere = Path("no such folder/workspace.vltx");
    EXPECT_EQ(m_manager.SaveWorkspace(nowhere), 0);

    // The disk fills up in the middle of the file: the workspace saved before stays whole.
    const wxString path = Path("workspace.vltx");
    WriteBytes(Utf8(path), "previous workspace");
    {
        // Within this scope a file may grow to 20 bytes, fewer than the declaration alone, so the
        // save fails partway through.
        const testsupport::FileSizeLimit full(20);
        EXPECT_EQ(m_manager.SaveWorkspace(path), 0);
    }
    EXPECT_EQ(ReadBytes(Utf8(path)), "previous workspace");
    // No partial or temporary file is left beside the image and the previous workspace.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path("")), {}), 2)
        << "only the image and the previous workspace";

    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0].text, "Couldn't save " + Utf8(nowhere));
    EXPECT_EQ(m_host.messages[1].text, "Couldn't save " + Utf8(path));
    for (const RecordingHost::Message& message : m_host.messages)
    {
        EXPECT_EQ(message.caption, "Save error");
        EXPECT_EQ(message.style, wxOK | wxICON_ERROR);
    }
    // Neither failed save changes the current workspace path.
    EXPECT_EQ(g_workspace_path, "earlier.vltx");
}

} // namespace
