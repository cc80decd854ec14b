// Every way of adding many ROIs to an image at once (a workspace, an older workspace, the
// same ROIs on another image) measures them together with its progress on the status line,
// rebuilds the image's mean ROI and field curves once, and keeps one undo step per ROI.
#include "document/image_document.h"
#include "old_workspace_bytes.h"
#include "support/document/edge_document.h"
#include "workspace_fixture.h"

#include <string>
#include <vector>

namespace
{

enum class Way
{
    Workspace,
    OlderWorkspace,
    SameROIs
};

class ROIGroups : public WorkspaceTest, public ::testing::WithParamInterface<Way>
{
protected:
    // Adds the edge image's four ROIs and the flat rectangle (which does not measure, in the
    // middle) to the image at path, the given way; the image's document.
    CImageDocument* AddGroup(const wxString& image)
    {
        const std::vector<wxRect> rects = {EdgeROI(0), EdgeROI(1), FlatROI(), EdgeROI(2), EdgeROI(3)};
        switch (GetParam())
        {
        case Way::Workspace:
        {
            std::string rois;
            for (const wxRect& r : rects)
                rois += Roi(r);
            const wxString path = WriteWorkspace("group.vltx", "<images>" + Image(image, rois) + "</images>");
            EXPECT_EQ(m_manager.LoadWorkspace(path), 1);
            break;
        }
        case Way::OlderWorkspace:
        {
            std::vector<OldRecord> records;
            for (const wxRect& r : rects)
                records.push_back({Utf8(image), double(r.x), double(r.y), double(r.GetRight()), double(r.GetBottom())});
            const wxString path = Path("old.vltx");
            testsupport::WriteBytes(Utf8(path), OldWorkspaceBytes(3, records));
            EXPECT_EQ(m_manager.LoadOldWorkspace(path), 1);
            break;
        }
        case Way::SameROIs:
        {
            // The source's list cannot hold the flat rectangle.
            CImageDocument* source = Open(EdgeImage("source.png"));
            for (const wxRect& r : rects)
                source->TrySubmitAdd(r);
            wxArrayString paths;
            paths.Add(image);
            m_manager.OpenPaths(paths, OpenKind::SameROIs);
            break;
        }
        }
        return dynamic_cast<CImageDocument*>(m_manager.GetDocumentsVector().back());
    }
};

std::string WayName(const ::testing::TestParamInfo<Way>& info)
{
    switch (info.param)
    {
    case Way::Workspace:
        return "Workspace";
    case Way::OlderWorkspace:
        return "OlderWorkspace";
    case Way::SameROIs:
        break;
    }
    return "SameROIs";
}

INSTANTIATE_TEST_SUITE_P(Ways, ROIGroups, ::testing::Values(Way::Workspace, Way::OlderWorkspace, Way::SameROIs),
                         WayName);

} // namespace

TEST_P(ROIGroups, MeasureTogetherRebuildTheSummaryOnceAndUndoOneByOne)
{
    const wxString image = EdgeImage("edge.png");
    CImageDocument* document = AddGroup(image);
    ASSERT_TRUE(document);
    ASSERT_EQ(Utf8(document->GetFilename()), Utf8(image));
    EXPECT_EQ(ROIRects(document->GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(1), EdgeROI(2), EdgeROI(3)}));
    EXPECT_EQ(document->GetSummaryRevision(), 1u);
    EXPECT_EQ(document->GetMeanROI().mp_chromatic->m_count, EdgeRecords()[0].mp_chromatic->m_count);
    EXPECT_EQ(document->GetFieldCurve10().m_points.size(), 4u);

    ASSERT_FALSE(m_host.progress.empty());
    const std::string measured = GetParam() == Way::SameROIs ? "4" : "5";
    EXPECT_EQ(m_host.progress.back().text, "Measuring, done " + measured + " ROI");
    EXPECT_EQ(m_host.progress.back().fraction, 1.0f);

    wxCommandProcessor& processor = *document->GetCommandProcessor();
    EXPECT_EQ(processor.GetCommands().GetCount(), 4u);
    ASSERT_TRUE(processor.Undo());
    EXPECT_EQ(ROIRects(document->GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(1), EdgeROI(2)}));
    EXPECT_EQ(document->GetFieldCurve10().m_points.size(), 3u);
}
