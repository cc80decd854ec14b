// The commands on the active image's ROIs, run from their keys while the image window has the
// focus and from the menus: navigation, deletion, best and worst MTF50, mean data and the
// automatic detection.
#include "app/frame/main_frame.h"
#include "app/frame/status_line.h"
#include "document/image_document.h"
#include "framed_test_view.h"
#include "key_recorder.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "support/default_detection.h"
#include "support/document/edge_document.h"
#include "support/document/mtf_shaped_roi.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "support/scoped_value.h"
#include "support/square_chart.h"
#include "view/image/image_view.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>

namespace
{

using testsupport::FocusWindow;
using testsupport::PressKey;
using testsupport::PumpEvents;
using testsupport::ScopedValue;
using testsupport::WaitUntil;

// The documents are shown by image views, unless the fixture is given another view.
class ROICommandsTest : public MainFrameTest
{
protected:
    explicit ROICommandsTest(wxClassInfo* view_class = wxCLASSINFO(CImageView)) : MainFrameTest(view_class)
    {
        WidenWindow();
    }

    CImageDocument* OpenImage(const std::string& name)
    {
        mp_manager->CreateDocument(ImageFile(name), wxDOC_SILENT);
        PumpEvents();
        return dynamic_cast<CImageDocument*>(mp_manager->GetDocumentsVector().back());
    }
    // The edge image with the first `count` of its four ROIs measured; the last is current.
    CImageDocument* OpenMeasuredImage(const std::string& name, int count)
    {
        CImageDocument* doc = OpenImage(name);
        for (int k = 0; k < count; ++k)
            EXPECT_TRUE(doc->TrySubmitAdd(EdgeROI(k)));
        return doc;
    }
    wxWindow& Canvas() { return ImageWindow(0); }

    ScopedValue<bool> m_mean{CImageDocument::m_use_mean_data, false};
};

// Views that record where the frame asks them to centre.
class ROICentringTest : public ROICommandsTest
{
protected:
    ROICentringTest() : ROICommandsTest(wxCLASSINFO(CFramedTestView)) {}
};

} // namespace

TEST_F(ROICommandsTest, TheArrowsAndBackspaceActOnTheImageWindowsROIs)
{
    CImageDocument* doc = OpenMeasuredImage("edge.png", 3);
    doc->SetCurrentROI(1);
    const KeyRecorder canvas_keys(Canvas());
    ASSERT_TRUE(FocusWindow(Canvas()));

    // The second current: Left goes to the first, wraps to the third, then back to the second.
    PressKey(WXK_LEFT);
    EXPECT_EQ(doc->GetCurrentROIIndex(), 0);
    PressKey(WXK_LEFT);
    EXPECT_EQ(doc->GetCurrentROIIndex(), 2);
    EXPECT_EQ(doc->GetEdgeRect(), EdgeROI(2)); // the sub-image follows
    PressKey(WXK_LEFT);
    EXPECT_EQ(doc->GetCurrentROIIndex(), 1);
    PressKey(WXK_RIGHT);
    EXPECT_EQ(doc->GetCurrentROIIndex(), 2);

    // One key, one ROI deleted.
    PressKey(WXK_BACK);
    ASSERT_EQ(doc->GetROINumber(), 2);
    EXPECT_EQ(ROIRects(doc->GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(1)}));
    PressKey('Z', wxMOD_CONTROL);
    EXPECT_EQ(doc->GetROINumber(), 3);
    for (int key : {int(WXK_LEFT), int(WXK_RIGHT), int(WXK_BACK), int('Z')})
        EXPECT_FALSE(canvas_keys.Got(key)) << key; // the commands' alone
}

TEST_F(ROICommandsTest, TheROICommandsWaitForROIsAndDetectionForAnImage)
{
    const std::vector<int> need_rois = {ID_NEXT_ROI, ID_PREVIOUS_ROI, ID_DELETE_ROI, ID_TABLE_ADD, ID_TABLE_ADD_ALL};
    PumpEvents();
    for (int id : need_rois)
        EXPECT_FALSE(mp_frame->IsCommandEnabled(id)) << id;
    EXPECT_FALSE(mp_frame->IsCommandEnabled(ID_AUTO_DETECT_ROI));

    CImageDocument* doc = OpenImage("edge.png");
    for (int id : need_rois)
        EXPECT_FALSE(mp_frame->IsCommandEnabled(id)) << id;
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_AUTO_DETECT_ROI));
    ASSERT_TRUE(FocusWindow(Canvas()));
    PressKey(WXK_BACK);
    PressKey(WXK_LEFT);
    EXPECT_EQ(doc->GetROINumber(), 0);

    ASSERT_TRUE(doc->TrySubmitAdd(EdgeROI(0)));
    for (int id : need_rois)
        EXPECT_TRUE(mp_frame->IsCommandEnabled(id)) << id;
    // Best and worst are always on; with no ROIs they do nothing.
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_SHOW_BEST_MTF50));
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_SHOW_WORST_MTF50));
}

TEST_F(ROICentringTest, BestAndWorstMTF50ShowTheirROIOneToOne)
{
    CImageDocument* doc = OpenImage("edge.png");
    // MTF50 grows with a: the second ROI is the best, the first the worst.
    doc->SetROIArray({ROIWithMTF(0.6, wxRect(10, 20, 31, 40)), ROIWithMTF(0.9, wxRect(60, 20, 31, 40)),
                      ROIWithMTF(0.7, wxRect(110, 20, 31, 40))});
    CImageDocument::m_use_mean_data = true;

    RunCommand(ID_SHOW_BEST_MTF50);
    EXPECT_EQ(doc->GetCurrentROIIndex(), 1);
    EXPECT_FALSE(CImageDocument::m_use_mean_data);
    ASSERT_EQ(View(0)->centred.size(), 1u);
    // The middle pixel of (60, 20, 31, 40): ((2 x 60 + 30) / 2, (2 x 20 + 39) / 2).
    EXPECT_EQ(View(0)->centred[0], wxPoint(75, 39));

    RunCommand(ID_SHOW_WORST_MTF50);
    EXPECT_EQ(doc->GetCurrentROIIndex(), 0);
}

TEST_F(ROICommandsTest, ShowMeanDataIsASwitchTheMenuShowsChecked)
{
    OpenMeasuredImage("edge.png", 2);
    wxMenuItem* item = mp_frame->GetMenuBar()->FindItem(ID_SHOW_MEAN_DATA);
    RunCommand(ID_SHOW_MEAN_DATA);
    EXPECT_TRUE(CImageDocument::m_use_mean_data);
    mp_frame->DoMenuUpdates();
    EXPECT_TRUE(item->IsChecked());

    RunCommand(ID_SHOW_MEAN_DATA);
    EXPECT_FALSE(CImageDocument::m_use_mean_data);
    mp_frame->DoMenuUpdates();
    EXPECT_FALSE(item->IsChecked());
}

// The detection reports its progress on the status line and lets the windows repaint in the
// meantime: a window that covered the image window goes away as the detection starts, and the
// image window repaints before the detection is over. A request to close the main window
// then waits until the detection has returned.
TEST_F(ROICommandsTest, AutomaticDetectionShowsItsProgressAndRepaints)
{
    testsupport::ChartLayout layout;
    layout.width = 480;
    layout.height = 400;
    layout.squares = {{240, 200, 200, 5.0}};
    const testsupport::RGBImage chart = testsupport::MakeSquareChart(layout);
    const size_t expected = testsupport::DetectOnImage(chart).size();
    ASSERT_GE(expected, 4u); // at least one run of edge on each side of the square
    mp_manager->CreateDocument(SaveTestImage(chart, m_folder, "chart.png"), wxDOC_SILENT);
    PumpEvents();
    auto* doc = dynamic_cast<CImageDocument*>(mp_manager->GetDocumentsVector().at(0));
    auto& status = dynamic_cast<CStatusLine&>(*mp_frame->GetStatusBar());

    auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", mp_frame->GetScreenPosition(), mp_frame->GetSize());
    cover->Show();
    ASSERT_TRUE(WaitUntil([cover] { return cover->IsActive(); }));
    WaitUntil([] { return false; }, 200);
    int paints_during_detection = 0;
    bool close_refused = false;
    Canvas().Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        event.Skip(); // the window paints itself
        if (!status.IsProgressShown() || doc->GetROINumber() != 0)
            return;
        if (paints_during_detection++ == 0)
            close_refused = !mp_frame->Close();
    });
    // Uncovered, the image window has to be painted again; no event is handled before the
    // detection starts.
    cover->Hide();
    RunCommand(ID_AUTO_DETECT_ROI);
    cover->Destroy();

    EXPECT_EQ(doc->GetROINumber(), static_cast<int>(expected));
    EXPECT_GE(paints_during_detection, 1);
    EXPECT_TRUE(close_refused);
    ASSERT_NE(g_main_frame, nullptr);
    // Once the detection is over, the window closes as asked.
    EXPECT_TRUE(WaitUntil([] { return g_main_frame == nullptr; }));
    mp_frame = nullptr;
}
