/*
 * Reads workspace files through the document manager and checks three things the user would see:
 * the open documents as OpenImages gives them, the progress dialog recorded by m_host, and the
 * message boxes. Workspaces come either from SaveWorkspace or are written by hand with
 * WriteWorkspace, Image and Roi, so damaged or unusual content can be tried. A rectangle that does
 * not measure on the image is dropped quietly. A missing or unknown image asks whether to go on. A
 * value that is no integer, or an abort, ends the reading with 0 and leaves open what was already
 * opened.
 */
#include "document/image_document.h"
#include "support/document/edge_document.h"
#include "workspace_fixture.h"

#include <string>
#include <vector>

namespace
{

using WorkspaceLoad = WorkspaceTest;

// The exact text the host records for an image that does not open; the tests compare it character
// by character.
std::string MissingMessage(const wxString& path)
{
    return "File " + Utf8(path) + " is not found or format is unknown. Continue?";
}

TEST_F(WorkspaceLoad, SavedWorkspaceOpensTheSameImagesWithTheSameROIs)
{
    // A UTF-8 name and a name with double quotes check that paths survive both writing and
    // reading.
    const wxString names[] = {EdgeImage("edge.png"), EdgeImage("K\xC3\xA4nten \xE2\x82\xAC.png"),
                              EdgeImage("plain \"quoted\".png")};
    for (int k = 0; k < 3; ++k)
    {
        CImageDocument* document = Open(names[k]);
        ASSERT_TRUE(document);
        // Image k gets a different number of ROIs, so an image that received another image's list
        // would show.
        for (int r = k; r < 3; ++r) // 3, 2 and 1 ROIs
            ASSERT_TRUE(document->TrySubmitAdd(EdgeROI(r)));
    }
    const std::vector<OpenImage> saved = OpenImages();
    const wxString path = Path("workspace.vltx");
    ASSERT_EQ(m_manager.SaveWorkspace(path), 1);
    ASSERT_TRUE(m_manager.CloseDocuments());

    // Set to a value of its own so that the check below can tell whether the reading changed it.
    g_workspace_path = "other.vltx";
    EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
    EXPECT_EQ(OpenImages(), saved);
    EXPECT_EQ(g_workspace_path, "other.vltx"); // reading leaves the current workspace alone
    EXPECT_TRUE(m_host.messages.empty());
    // The dialog is begun with the image count and moved once per image, with its index and path,
    // in file order.
    EXPECT_EQ(m_host.dialog, (std::vector<std::string>{"begin 3 Opening workspace|Opening workspace",
                                                         "0 " + Utf8(names[0]), "1 " + Utf8(names[1]),
                                                         "2 " + Utf8(names[2]), "end"}));

    // Read again over the open images, each gets the saved ROIs once more.
    EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
    // The second reading opens no new documents; it appends the file's ROIs again, so an image
    // saved with 3 ROIs now has 6, the saved list twice.
    const std::vector<OpenImage> twice = OpenImages();
    ASSERT_EQ(twice.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
    {
        std::vector<wxRect> expected = saved[k].rects;
        expected.insert(expected.end(), saved[k].rects.begin(), saved[k].rects.end());
        EXPECT_EQ(twice[k].rects, expected) << twice[k].path;
    }
}

// Nothing is open, so the saved workspace holds an empty list; reading it still begins and ends
// the dialog, with a count of 0.
TEST_F(WorkspaceLoad, EmptyWorkspaceOpensNothingAndSucceeds)
{
    const wxString path = Path("empty.vltx");
    ASSERT_EQ(m_manager.SaveWorkspace(path), 1);
    EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
    EXPECT_TRUE(OpenImages().empty());
    EXPECT_EQ(m_host.dialog, (std::vector<std::string>{"begin 0 Opening workspace|Opening workspace", "end"}));
}

// One answer to the question about the missing image, with the result and the number of expected
// images that should then be open.
struct MissingImageCase
{
    int answer;
    int result;
    size_t opened; // the images after the missing one are opened only when the user goes on
};

class WorkspaceMissingImage : public WorkspaceTest, public ::testing::WithParamInterface<MissingImageCase>
{
};

// The suffix Yes or No names each instance after its answer.
INSTANTIATE_TEST_SUITE_P(Answers, WorkspaceMissingImage,
                         ::testing::Values(MissingImageCase{wxYES, 1, 2}, MissingImageCase{wxNO, 0, 1}),
                         [](const auto& info) { return info.param.answer == wxYES ? "Yes" : "No"; });

TEST_P(WorkspaceMissingImage, UserDecidesWhetherTheRestIsRead)
{
    const wxString first = EdgeImage("first.png");
    const wxString missing = Path("missing.png");
    const wxString unknown = Path("notes.txt"); // no template takes it
    const wxString last = EdgeImage("last.png");
    // The first answer, yes, is for the unknown file; the second, the parameter, is for the
    // missing one. With yes the result is 1 and first and last open; with no the result is 0 and
    // only first is open.
    m_host.scripted_answers = {wxYES, GetParam().answer};
    const wxString path =
        WriteWorkspace("workspace.vltx", "<images>" + Image(first, Roi(EdgeROI(0))) + Image(unknown, Roi(EdgeROI(1))) +
                                             Image(missing, Roi(EdgeROI(1))) + Image(last, Roi(EdgeROI(2))) +
                                             "</images>");

    EXPECT_EQ(m_manager.LoadWorkspace(path), GetParam().result);
    const std::vector<OpenImage> expected = {{Utf8(first), {EdgeROI(0)}}, {Utf8(last), {EdgeROI(2)}}};
    EXPECT_EQ(OpenImages(), std::vector<OpenImage>(expected.begin(), expected.begin() + GetParam().opened));
    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0].text, MissingMessage(unknown));
    EXPECT_EQ(m_host.messages[1].text, MissingMessage(missing));
    for (const RecordingHost::Message& message : m_host.messages)
    {
        EXPECT_EQ(message.caption, "Error");
        EXPECT_EQ(message.style, wxYES_NO | wxICON_ERROR | wxCENTRE);
    }
}

// Of the nine elements, only the attribute-reordered roi and the one with trailing junk survive.
// The junk one reads as l 70, t 120, w 60, h 60. A missing size attribute leaves a zero size,
// which does not measure. The other element is not read as an ROI.
TEST_F(WorkspaceLoad, RectanglesThatDoNotMeasureAreDroppedAndTheOthersAdded)
{
    const wxString image = EdgeImage("edge.png");
    const std::string rois = "<roi l=\"70\" t=\"0\" w=\"60\" />"                          // no "h": height 0
                             "<roi t=\"60\" h=\"60\" l=\"70\" />"                          // no "w"
                             "<roi l=\"170\" t=\"0\" w=\"60\" h=\"60\" />"                 // beyond the right side
                             "<roi l=\"-10\" t=\"0\" w=\"60\" h=\"60\" />"                 // before the left side
                             "<roi l=\"2147483647\" t=\"2147483647\" w=\"2147483647\" h=\"2147483647\" />"
                             "<roi l=\"0\" t=\"0\" w=\"40\" h=\"40\" />"                   // no edge
                             "<roi h=\"60\" w=\"60\" t=\"60\" l=\"70\" />"                 // any attribute order
                             "<roi l=\"70px\" t=\"120 \" w=\"60.9\" h=\"60abc\" note=\"x\" />" // leading integers
                             "<other l=\"70\" t=\"180\" w=\"60\" h=\"60\" />";
    const wxString path = WriteWorkspace("workspace.vltx", "<images>" + Image(image, rois) + "</images>");

    // Dropped rectangles are neither reported nor counted as a failure: the result is 1 and no
    // message appears.
    EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(image), {EdgeROI(1), EdgeROI(2)}}}));
    EXPECT_TRUE(m_host.messages.empty());
}

// "x70" has no leading integer. The second image keeps the ROI before it and loses the one after
// it, and the third image is never opened; the dialog is still ended.
TEST_F(WorkspaceLoad, ValueThatIsNoIntegerStopsTheReadingAndKeepsWhatWasOpened)
{
    const wxString first = EdgeImage("first.png");
    const wxString second = EdgeImage("second.png");
    const wxString third = EdgeImage("third.png");
    const wxString path = WriteWorkspace(
        "workspace.vltx", "<images>" + Image(first, Roi(EdgeROI(0))) +
                              Image(second, Roi(EdgeROI(1)) + "<roi l=\"x70\" t=\"0\" w=\"60\" h=\"60\" />" +
                                                Roi(EdgeROI(2))) +
                              Image(third, Roi(EdgeROI(3))) + "</images>");

    EXPECT_EQ(m_manager.LoadWorkspace(path), 0);
    EXPECT_EQ(OpenImages(),
              (std::vector<OpenImage>{{Utf8(first), {EdgeROI(0)}}, {Utf8(second), {EdgeROI(1)}}}));
    EXPECT_EQ(m_host.dialog.back(), "end");
}

// The dialog is begun with 3, yet it moves only for the image with a non-empty path. The picture
// element, the image without a path, the empty path and the second images list open nothing, so
// EdgeROI(0) is never added.
TEST_F(WorkspaceLoad, OnlyImagesWithAPathMoveTheProgressAndOthersAreIgnored)
{
    const wxString image = EdgeImage("edge.png");
    const wxString path = WriteWorkspace(
        "workspace.vltx", "<!-- saved by hand -->\r\n<list />\r\n<images>\r\n"
                          "<image><roi l=\"70\" t=\"0\" w=\"60\" h=\"60\" /></image>\r\n"
                          "<picture path=\"" + Utf8(image) + "\" />\r\n" +
                              Image(image, Roi(EdgeROI(3))) + "\r\n<image path=\"\" />\r\n</images>\r\n"
                          "<images>" + Image(image, Roi(EdgeROI(0))) + "</images>\r\n");

    EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(image), {EdgeROI(3)}}}));
    EXPECT_EQ(m_host.dialog, (std::vector<std::string>{"begin 3 Opening workspace|Opening workspace",
                                                         "0 " + Utf8(image), "end"}));
}

// A path listed twice opens one document, and the ROI lists are appended in file order.
TEST_F(WorkspaceLoad, ImageListedTwiceOpensOnceWithBothROILists)
{
    const wxString image = EdgeImage("edge.png");
    const wxString path = WriteWorkspace("workspace.vltx", "<images>" + Image(image, Roi(EdgeROI(0))) +
                                                               Image(image, Roi(EdgeROI(1)) + Roi(EdgeROI(2))) +
                                                               "</images>");

    EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(image), {EdgeROI(0), EdgeROI(1), EdgeROI(2)}}}));
}

TEST_F(WorkspaceLoad, AbortStopsAfterTheImageBeingOpened)
{
    const wxString first = EdgeImage("first.png");
    const wxString second = EdgeImage("second.png");
    const wxString third = EdgeImage("third.png");
    const wxString path = WriteWorkspace("workspace.vltx", "<images>" + Image(first, Roi(EdgeROI(0))) +
                                                               Image(second, Roi(EdgeROI(1))) +
                                                               Image(third, Roi(EdgeROI(2))) + "</images>");
    // The host reports an abort at its second update. The second image stays open but without its
    // ROI, the third is never opened, and the result is 0.
    m_host.updates_before_abort = 2;

    EXPECT_EQ(m_manager.LoadWorkspace(path), 0);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(first), {EdgeROI(0)}}, {Utf8(second), {}}}));
    EXPECT_EQ(m_host.dialog, (std::vector<std::string>{"begin 3 Opening workspace|Opening workspace",
                                                         "0 " + Utf8(first), "1 " + Utf8(second), "end"}));
}

// Each path fails before the dialog begins and with no message: a missing file, a folder, an empty
// file, an unclosed list, and a root other than images, whether or not it wraps an images list.
TEST_F(WorkspaceLoad, FileThatIsNoWorkspaceFailsWithoutAWord)
{
    const wxString image = EdgeImage("edge.png");
    const std::string list = "<images>" + Image(image, Roi(EdgeROI(0))) + "</images>";
    testsupport::WriteBytes(m_folder.Path("empty.vltx"), "");
    const wxString paths[] = {
        Path("missing.vltx"),
        Path(""), // a folder
        Path("empty.vltx"),
        WriteWorkspace("unclosed.vltx", list.substr(0, list.size() - 1)),
        WriteWorkspace("renamed.vltx", "<workspace>" + Image(image, Roi(EdgeROI(0))) + "</workspace>"),
        WriteWorkspace("nested.vltx", "<workspace>" + list + "</workspace>"),
    };
    for (const wxString& path : paths)
        EXPECT_EQ(m_manager.LoadWorkspace(path), 0) << Utf8(path);
    EXPECT_TRUE(OpenImages().empty());
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_TRUE(m_host.dialog.empty());
}

} // namespace
