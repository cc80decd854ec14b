// The document manager's open and save commands, driven with paths as the file dialog would
// give them: what they open, what they ask and what ends them.
#include "dialogs/file_dialog.h"
#include "document/image_document.h"
#include "support/document/edge_document.h"
#include "support/square_chart.h"
#include "workspace_fixture.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

// Adds image builders and a measured source image to the workspace fixture for the open and save
// command tests.
class OpenFiles : public WorkspaceTest
{
protected:
    // The edge image cut to its top half: 200 x 120 pixels, so that the edge image's ROIs 2
    // and 3 (rows 120 to 239) lie outside it.
    wxString HalfEdgeImage(const std::string& name) const
    {
        // Starts from the full edge image's spec, so only the height and the edge's centre differ
        // from it.
        testsupport::EdgeSpec spec = EdgeImageSpec();
        spec.height = 120;
        spec.centre_y = 120; // the whole image's edge, through its centre (100, 120)
        return SaveTestImage(testsupport::MakeSlantedEdge(spec), m_folder, name);
    }

    // A 480 x 400 chart holding the one square, blurred by 1 pixel, written as the named file.
    wxString SquareChart(const testsupport::TiltedSquare& square, const std::string& name) const
    {
        // The chart holds only the one square given.
        testsupport::ChartLayout layout;
        layout.width = 480;
        layout.height = 400;
        layout.squares = {square};
        return SaveTestImage(testsupport::MakeSquareChart(layout), m_folder, name);
    }

    // Opens the edge image with its four ROIs as the only, and so current, document.
    CImageDocument* OpenMeasuredSource(const wxString& path)
    {
        // Open reports a failed open itself; a null source skips the loop and is returned for the
        // caller's ASSERT_TRUE.
        CImageDocument* source = Open(path);
        // Each ROI is added through TrySubmitAdd and expected to be accepted.
        for (int k = 0; k < 4 && source; ++k)
            EXPECT_TRUE(source->TrySubmitAdd(EdgeROI(k)));
        return source;
    }
};

// Builds the refusal question for a rectangle; EdgeROI(2) = (70, 120, 60, 60) gives right 70 + 60
// - 1 = 129 and bottom 179.
std::string ApplyFailure(const wxRect& r)
{
    // Left, top, right and bottom pixels: right = left + width - 1, bottom = top + height - 1.
    return "Couldn't apply ROI(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
           std::to_string(r.x + r.width - 1) + ", " + std::to_string(r.y + r.height - 1) + "), ignore warnings?";
}

// Left and right sides are the vertical edges of the square.
bool IsUpright(testsupport::SquareSide side)
{
    return side == testsupport::SquareSide::Left || side == testsupport::SquareSide::Right;
}

// The side of the square whose edge runs through the middle of the rectangle, within 3 pixels.
std::optional<testsupport::SquareSide> SideUnder(const testsupport::TiltedSquare& square, const wxRect& r)
{
    using testsupport::SquareSide;
    // The centre of the rectangle's pixels; for EdgeROI(k), x = 70 + 59 / 2.0 = 99.5.
    const double x = r.x + (r.width - 1) / 2.0, y = r.y + (r.height - 1) / 2.0;
    // A centre more than 3 pixels from the square's outline lies on no side.
    if (std::fabs(testsupport::SquareDepth(square, x, y)) > 3.0)
        return std::nullopt;
    // The first side, in this order, whose line passes within 3 pixels of the centre is taken.
    for (SquareSide side : {SquareSide::Left, SquareSide::Right, SquareSide::Top, SquareSide::Bottom})
        if (std::fabs(testsupport::SideDepth(square, side, x, y)) <= 3.0)
            return side;
    return std::nullopt;
}

} // namespace

TEST_F(OpenFiles, TheDialogStepAsksForSeveralFilesAndOpensThemInItsOrder)
{
    const wxString a = EdgeImage("a.png"), b = EdgeImage("b.png");
    std::vector<FileDialogRequest> requests;
    CFileDialogReplacement dialog([&](const FileDialogRequest& request) {
        requests.push_back(request);
        FileDialogAnswer answer;
        // The answer lists b before a, and the files open in that order.
        answer.paths = Paths({b, a});
        return answer;
    });
    // OpenFiles shows the file dialog and opens what it answers.
    m_manager.OpenFiles(OpenKind::Plain);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, "Open File");
    EXPECT_EQ(requests[0].style, wxFD_OPEN | wxFD_MULTIPLE);
    // Only the first filter of the wildcard is checked.
    EXPECT_TRUE(requests[0].wildcard.StartsWith("VLTX and image files (*.vltx;*.jpg;*.tif;*.bmp;*.png)|"));
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(b), {}}, {Utf8(a), {}}}));
    // Each file gets 100 progress steps, so two files give 200; each is reported at the start of
    // its hundred, b at 0 and a at 100.
    EXPECT_EQ(m_host.dialog, (std::vector<std::string>{"begin 200 Opening group of files|Opening group of files",
                                                         "0 " + Utf8(b), "100 " + Utf8(a), "end"}));
}

TEST_F(OpenFiles, ACancelledDialogOpensNothing)
{
    // A default answer carries no paths, as a cancelled dialog gives.
    CFileDialogReplacement dialog([](const FileDialogRequest&) { return FileDialogAnswer(); });
    m_manager.OpenFiles(OpenKind::Plain);
    EXPECT_TRUE(OpenImages().empty());
    // With no paths, not even the progress dialog is opened.
    EXPECT_TRUE(m_host.dialog.empty());
}

TEST_F(OpenFiles, AFailedFileAsksAndCancelStopsTheRest)
{
    const wxString missing = Path("missing.png"), a = EdgeImage("a.png");
    // Cancel is the answer to the open error of the missing file.
    m_host.answer = wxCANCEL;
    m_manager.OpenPaths(Paths({missing, a}), OpenKind::Plain);

    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text, "Couldn't open file " + Utf8(missing));
    EXPECT_EQ(m_host.messages[0].caption, "Open error");
    EXPECT_EQ(m_host.messages[0].style, wxOK | wxCANCEL | wxICON_ERROR);
    // Cancel stops the command before a is opened.
    EXPECT_TRUE(OpenImages().empty());
    // The progress dialog is still ended after the stop.
    EXPECT_EQ(m_host.dialog.back(), "end");
}

TEST_F(OpenFiles, AFailedFileAnsweredOKGoesOnWithTheNext)
{
    const wxString missing = Path("missing.png"), a = EdgeImage("a.png");
    // OK after an open error goes on with the remaining paths.
    m_host.answer = wxOK;
    m_manager.OpenPaths(Paths({missing, a}), OpenKind::Plain);
    EXPECT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
}

TEST_F(OpenFiles, AbortStopsBeforeTheNextFile)
{
    const wxString a = EdgeImage("a.png"), b = EdgeImage("b.png");
    // The host reports an abort on a later progress update, which comes after a is opened and
    // before b is.
    m_host.updates_before_abort = 2;
    m_manager.OpenPaths(Paths({a, b}), OpenKind::Plain);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
}

TEST_F(OpenFiles, TheSameROIsAreMeasuredOnEachImageAndRefusalsAsked)
{
    // The source with its four ROIs is the current document, whose ROIs SameROIs copies.
    CImageDocument* source = OpenMeasuredSource(EdgeImage("source.png"));
    ASSERT_TRUE(source);
    // The half image is 120 rows high, so ROIs 2 and 3, at rows 120 to 239, cannot be applied to
    // it.
    const wxString half = HalfEdgeImage("half.png");
    // ROI 2 fails first; No goes on, so ROI 3 is asked about too.
    m_host.scripted_answers = {wxNO, wxNO};
    // SameROIs opens each path and applies the current document's ROIs to it.
    m_manager.OpenPaths(Paths({half}), OpenKind::SameROIs);

    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0].text, ApplyFailure(EdgeROI(2)));
    EXPECT_EQ(m_host.messages[0].text, "Couldn't apply ROI(70, 120, 129, 179), ignore warnings?");
    EXPECT_EQ(m_host.messages[0].caption, "Error");
    // The question offers Yes, No and Cancel; No answers only that ROI.
    EXPECT_EQ(m_host.messages[0].style, wxYES_NO | wxCANCEL | wxICON_ERROR);
    EXPECT_EQ(m_host.messages[1].text, ApplyFailure(EdgeROI(3)));
    // The source is document 0; the half image keeps the two ROIs that lie inside it.
    EXPECT_EQ(OpenImages()[1], (OpenImage{Utf8(half), {EdgeROI(0), EdgeROI(1)}}));
    // Each ROI is a quarter of the file's 100 steps.
    EXPECT_EQ(m_host.dialog, (std::vector<std::string>{"begin 100 Opening group of files|Opening group of files",
                                                         "0 " + Utf8(half), "0 Applying ROI(0/4)",
                                                         "25 Applying ROI(1/4)", "50 Applying ROI(2/4)",
                                                         "75 Applying ROI(3/4)", "end"}));
}

TEST_F(OpenFiles, YesSilencesTheWarningsOfThatFileOnly)
{
    ASSERT_TRUE(OpenMeasuredSource(EdgeImage("source.png")));
    const wxString first = HalfEdgeImage("first.png"), second = HalfEdgeImage("second.png");
    // Yes to the first refusal of a file silences its later refusals, so ROI 3 is never asked
    // about and each file asks once.
    m_host.scripted_answers = {wxYES, wxYES};
    m_manager.OpenPaths(Paths({first, second}), OpenKind::SameROIs);

    // One question per file: the first refusal of each.
    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0].text, ApplyFailure(EdgeROI(2)));
    EXPECT_EQ(m_host.messages[1].text, ApplyFailure(EdgeROI(2)));
    // The source and both half images are open.
    EXPECT_EQ(OpenImages().size(), 3u);
}

TEST_F(OpenFiles, CancelAtARefusedROIStopsTheCommand)
{
    ASSERT_TRUE(OpenMeasuredSource(EdgeImage("source.png")));
    const wxString first = HalfEdgeImage("first.png"), second = HalfEdgeImage("second.png");
    // Cancel at the first refusal ends the whole command, so the second file is never opened.
    m_host.answer = wxCANCEL;
    m_manager.OpenPaths(Paths({first, second}), OpenKind::SameROIs);

    EXPECT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(OpenImages().size(), 2u); // the source and the first file, which keeps its two ROIs
    // The first file keeps the ROIs applied before the refusal.
    EXPECT_EQ(OpenImages()[1].rects, (std::vector<wxRect>{EdgeROI(0), EdgeROI(1)}));
}

TEST_F(OpenFiles, TheActiveImageGetsNoCopyOfItsOwnROIs)
{
    const wxString source = EdgeImage("source.png");
    ASSERT_TRUE(OpenMeasuredSource(source));
    // Opening the current image's own file adds no document, and its ROIs are not applied to it
    // again.
    m_manager.OpenPaths(Paths({source}), OpenKind::SameROIs);
    ASSERT_EQ(OpenImages().size(), 1u);
    EXPECT_EQ(OpenImages()[0].rects.size(), 4u);
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(OpenFiles, WithoutAnOpenImageTheSameROIsOpenPlainly)
{
    const wxString a = EdgeImage("a.png");
    // With no document open there are no ROIs to copy, and the image opens without any.
    m_manager.OpenPaths(Paths({a}), OpenKind::SameROIs);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
}

// Two charts, each one dark square turned by 5 degrees, in other places: every ROI found on
// an image holds one side of that image's square, whose line and 5 degree tilt the measurement
// finds, and each side is found.
TEST_F(OpenFiles, AutomaticDetectionFindsTheEdgesOfEachImage)
{
    // Two charts whose squares lie in different places, each turned by 5 degrees.
    const testsupport::TiltedSquare squares[] = {{240, 200, 200, 5.0}, {300, 220, 160, 5.0}};
    wxArrayString paths;
    for (const testsupport::TiltedSquare& square : squares)
        paths.Add(SquareChart(square, "chart" + std::to_string(paths.size()) + ".png"));
    m_manager.OpenPaths(paths, OpenKind::AutoDetect);

    // The documents appear in the order of their paths.
    const wxDocVector documents = m_manager.GetDocumentsVector();
    ASSERT_EQ(documents.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& doc = dynamic_cast<const CImageDocument&>(*documents[i]);
        EXPECT_EQ(doc.GetFilename(), paths[i]);
        std::set<testsupport::SquareSide> found;
        for (const ROIData& roi : doc.GetROIArray())
        {
            // Every ROI the detection found must lie on one side of its own chart's square.
            const std::optional<testsupport::SquareSide> side = SideUnder(squares[i], roi.m_rect);
            const std::string where = "chart " + std::to_string(i) + ", ROI at " + std::to_string(roi.m_rect.x) +
                                      ", " + std::to_string(roi.m_rect.y);
            ASSERT_TRUE(side) << where << ": on no side";
            ASSERT_TRUE(roi.mp_edge) << where;
            const EdgeGlobalData& edge = *roi.mp_edge;
            // An ROI on the left or right side must be measured as a vertical edge.
            EXPECT_EQ(edge.m_vertical_edge, IsUpright(*side)) << where;
            // The fitted edge is the side's line, turned as the square is.
            const auto off_side = [&](const double (&point)[2]) {
                return testsupport::SideDepth(squares[i], *side, point[0], point[1]);
            };
            EXPECT_NEAR(off_side(edge.m_edge_start), 0.0, 0.1) << where;
            EXPECT_NEAR(off_side(edge.m_edge_end), 0.0, 0.1) << where;
            // The fitted tilt must match the square's 5 degrees within 0.05.
            EXPECT_NEAR(edge.m_angle, 5.0, 0.05) << where;
            found.insert(*side);
        }
        // All four sides of each square must be among the found ROIs.
        EXPECT_EQ(found.size(), 4u) << "chart " << i;
    }
    // The detection shows its progress on the status line.
    EXPECT_FALSE(m_host.progress.empty());
}

TEST_F(OpenFiles, WorkspacesAreReadByTheirExtensionInAnyCase)
{
    const wxString a = EdgeImage("a.png");
    // The upper-case extension is still read as a workspace, so its image opens rather than the
    // file itself.
    const wxString workspace = WriteWorkspace("work.VLTX", "<images><image path=\"" + Utf8(a) + "\" /></images>");
    m_manager.OpenPaths(Paths({workspace}), OpenKind::Plain);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(OpenFiles, AWorkspaceThatCannotBeReadIsReported)
{
    const wxString missing = Path("missing.vltx");
    // The XML is cut off inside its first element.
    const wxString damaged = WriteWorkspace("damaged.vltx", "<images><image");
    const wxString a = EdgeImage("a.png");
    // OK after each report goes on with the next path.
    m_host.answer = wxOK;
    m_manager.OpenPaths(Paths({missing, damaged, a}), OpenKind::Plain);

    // The missing and the damaged workspace each give one report, in path order.
    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0].text, "Couldn't open workspace " + Utf8(missing));
    EXPECT_EQ(m_host.messages[0].caption, "Open error");
    EXPECT_EQ(m_host.messages[0].style, wxOK | wxCANCEL | wxICON_ERROR);
    EXPECT_EQ(m_host.messages[1].text, "Couldn't open workspace " + Utf8(damaged));
    // After both reports the plain image still opens.
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
}

TEST_F(OpenFiles, WorkspacesTakeNoCopiedROIs)
{
    ASSERT_TRUE(OpenMeasuredSource(EdgeImage("source.png")));
    const wxString a = EdgeImage("a.png");
    const wxString workspace = WriteWorkspace("work.vltx", "<images><image path=\"" + Utf8(a) + "\" /></images>");

    m_host.answer = wxCANCEL;
    // A workspace cannot take copied ROIs; the question allows Cancel or OK.
    m_manager.OpenPaths(Paths({workspace}), OpenKind::SameROIs);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text, "Sorry, setting regions for workspace is not supported");
    EXPECT_EQ(m_host.messages[0].caption, "Open error");
    // Cancel opens nothing, leaving only the source.
    EXPECT_EQ(OpenImages().size(), 1u);

    m_host.answer = wxOK;
    // OK opens the workspace plainly, so its image gets no ROIs from the source.
    m_manager.OpenPaths(Paths({workspace}), OpenKind::SameROIs);
    EXPECT_EQ(OpenImages()[1], (OpenImage{Utf8(a), {}}));
}

TEST_F(OpenFiles, SaveWithoutAWorkspaceAsksForANameAndAddsTheExtension)
{
    ASSERT_TRUE(Open(EdgeImage("a.png")));
    std::vector<FileDialogRequest> requests;
    CFileDialogReplacement dialog([&](const FileDialogRequest& request) {
        requests.push_back(request);
        FileDialogAnswer answer;
        // The dialog answers a name without an extension.
        answer.paths.Add(Path("session"));
        return answer;
    });
    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    m_manager.ProcessEvent(save);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, "Save Workspace");
    EXPECT_EQ(requests[0].style, wxFD_SAVE); // an existing file is replaced without asking
    EXPECT_EQ(requests[0].wildcard, "VLTX files (*.vltx)|*.vltx;|All files (*.*)|*.*||");
    EXPECT_TRUE(wxFileName::FileExists(Path("session.vltx")));
    // The saved file becomes the workspace, which the next save reuses.
    EXPECT_EQ(g_workspace_path, Path("session.vltx"));

    // The next save goes to that file without asking.
    m_manager.ProcessEvent(save);
    // No second request shows that the save went to the workspace without asking.
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(OpenFiles, ANameWithAnExtensionIsKept)
{
    // The extension is added only when the file's own name has none; the dot in the folder a.b
    // does not count.
    EXPECT_EQ(WorkspaceSavePath("/tmp/a/session"), "/tmp/a/session.vltx");
    EXPECT_EQ(WorkspaceSavePath("/tmp/a/session.xml"), "/tmp/a/session.xml");
    EXPECT_EQ(WorkspaceSavePath("/tmp/a.b/session"), "/tmp/a.b/session.vltx");
}

TEST_F(OpenFiles, SavingIsEnabledWhileADocumentIsOpen)
{
    // With no document open, Save is disabled.
    wxUpdateUIEvent update(wxID_SAVE);
    m_manager.ProcessEvent(update);
    EXPECT_FALSE(update.GetEnabled());
    ASSERT_TRUE(Open(EdgeImage("a.png")));
    wxUpdateUIEvent again(wxID_SAVE);
    m_manager.ProcessEvent(again);
    // Once a document is open, Save is enabled.
    EXPECT_TRUE(again.GetEnabled());
}
