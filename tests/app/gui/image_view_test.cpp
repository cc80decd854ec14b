// The image view in the main window: ROIs drawn, selected and deleted with the mouse and the
// keys, undone and redone, panning, the wheel's zoom, the title, and what the navigator uses.
#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "document/video_document.h"
#include "expect_message.h"
#include "image_view_fixture.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/real_input.h"
#include "support/gui/window_capture.h"
#include "support/test_clips.h"
#include "view/image/image_view.h"
#include "view/image/image_window.h"
#include "view/image/image_window_drag.h"
#include "view/panes/navigator_dlg.h"
#include "view/panes/navigator_geometry.h"
#include "view/report/print_out.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

namespace
{

using testsupport::PumpEvents;

// The last pixel of a rectangle: a drag from the first pixel to this one selects it whole
// (both pixels and one more column and row, less the one the pointer ends on).
wxPoint DragEnd(const wxRect& r)
{
    return r.GetBottomRight() - wxPoint(1, 1);
}

std::vector<const CChromaticData*> Curves(const std::vector<ROIData>& list)
{
    std::vector<const CChromaticData*> curves;
    for (const ROIData& roi : list)
        curves.push_back(roi.mp_chromatic.get());
    return curves;
}

} // namespace

TEST_F(ImageViewTest, TheTabShowsTheNameTheSizeAndTheZoom)
{
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png (200x240) : 100%");
    EXPECT_EQ(Document().GetTitle(), "edge.png (200x240) : 100%");
    EXPECT_EQ(mp_frame->GetTitle(), "edge.png (200x240) : 100% - Veltrane 2.13 Platform");
    EXPECT_EQ(Window().m_scale, 1.0);
    EXPECT_TRUE(Window().HasFlag(wxWANTS_CHARS));
}

// A workspace adds its ROIs one after another without returning to the event loop; a window
// painted after each one would make hundreds of ROIs take seconds.
TEST_F(ImageViewTest, ROIsAddedInOneGoArePaintedAndTitledOnceTheEventLoopRuns)
{
    int paints = 0;
    wxEvtHandler counter;
    counter.Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    Window().PushEventHandler(&counter);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Document().SubmitAdd(EdgeROI(k)));
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return paints > 0; }));
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png [4 ROI] (200x240) : 100%");
    Window().RemoveEventHandler(&counter);
}

TEST_F(ImageViewTest, ADragMeasuresARectangleThatReplacesTheROIsOrWithShiftJoinsThem)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(1)});
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png [1 ROI] (200x240) : 100%");

    Drag(EdgeROI(2).GetTopLeft(), DragEnd(EdgeROI(2)), wxMOD_SHIFT);
    Drag(EdgeROI(3).GetTopLeft(), DragEnd(EdgeROI(3)), wxMOD_CONTROL);
    EXPECT_EQ(ROIRects(Document().GetROIArray()), (std::vector<wxRect>{EdgeROI(1), EdgeROI(2), EdgeROI(3)}));
    EXPECT_EQ(Document().GetCurrentROIIndex(), 2);

    // Dragged from the bottom-right corner up to the top-left one: the same rectangle.
    Drag(DragEnd(EdgeROI(0)), EdgeROI(0).GetTopLeft());
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(0)});
    EXPECT_TRUE(Window().m_selection.IsEmpty());
    EXPECT_FALSE(g_selecting);
    EXPECT_FALSE(Window().HasCapture());
}

// 9 pixels of pointer travel select 11 pixels: a drag, measured (the dark side has no edge).
// 8 select 10: a click, which with Shift beside the ROIs does nothing.
TEST_F(ImageViewTest, NinePixelsOfTravelMakeADragAndEightAClick)
{
    {
        wxTestingModalHook no_dialog(__FILE__, __LINE__);
        Drag(wxPoint(5, 5), wxPoint(13, 13), wxMOD_SHIFT);
        no_dialog.CheckUnmetExpectations();
    }
    EXPECT_TRUE(Document().GetCommandProcessor()->GetCommands().empty());
    wxTEST_DIALOG(Drag(wxPoint(5, 5), wxPoint(14, 5), wxMOD_SHIFT),
                  ExpectMessage("Sorry, edge not found. Please select another ROI.", "Error", mp_frame, wxID_OK));
    EXPECT_EQ(Window().m_selection, wxRect(5, 5, 11, 2)); // kept after a failed measurement
}

// The measurement of the dark side alone finds no edge.
TEST_F(ImageViewTest, ARectangleWithoutAnEdgeShowsTheErrorAndChangesNothing)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    const size_t commands = Document().GetCommandProcessor()->GetCommands().size();
    wxTEST_DIALOG(Drag(FlatROI().GetTopLeft(), DragEnd(FlatROI())),
                  ExpectMessage("Sorry, edge not found. Please select another ROI.", "Error", mp_frame, wxID_OK));
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(1)});
    EXPECT_EQ(Document().GetCommandProcessor()->GetCommands().size(), commands);
    EXPECT_FALSE(g_selecting);
}

TEST_F(ImageViewTest, AClickNeverAddsAROI)
{
    Click(wxPoint(100, 100), wxMOD_SHIFT);
    EXPECT_EQ(Document().GetROINumber(), 0);
    EXPECT_TRUE(Document().GetCommandProcessor()->GetCommands().empty());
}

// A click tests the pixel one right of and one below the clicked one.
TEST_F(ImageViewTest, AClickSelectsTheROIOfThePixelBelowRightOfIt)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    Drag(EdgeROI(2).GetTopLeft(), DragEnd(EdgeROI(2)), wxMOD_SHIFT);
    ASSERT_EQ(Document().GetCurrentROIIndex(), 1);

    Click(wxPoint(80, 100));
    EXPECT_EQ(Document().GetCurrentROIIndex(), 0);
    EXPECT_EQ(Document().GetEdgeRect(), EdgeROI(1));
    Click(wxPoint(69, 119)); // tests (70, 120), the second ROI's first pixel
    EXPECT_EQ(Document().GetCurrentROIIndex(), 1);
    EXPECT_EQ(Document().GetEdgeRect(), EdgeROI(2));
    // The last pixel of the first ROI tests (130, 120), outside both: with Ctrl, nothing.
    Click(DragEnd(EdgeROI(1)) + wxPoint(1, 1), wxMOD_CONTROL);
    EXPECT_EQ(Document().GetROINumber(), 2);
    EXPECT_EQ(Document().GetCurrentROIIndex(), 1);
    EXPECT_TRUE(Window().m_selection.IsEmpty());
}

TEST_F(ImageViewTest, AClickBesideTheROIsDeletesThemAllAndUndoBringsThemBackExactly)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    Drag(EdgeROI(2).GetTopLeft(), DragEnd(EdgeROI(2)), wxMOD_SHIFT);
    const std::vector<const CChromaticData*> curves = Curves(Document().GetROIArray());
    wxCommandProcessor& commands = *Document().GetCommandProcessor();

    Click(wxPoint(10, 10));
    EXPECT_EQ(Document().GetROINumber(), 0);
    EXPECT_EQ(commands.GetCurrentCommand()->GetName(), "Delete all");

    ASSERT_TRUE(commands.Undo());
    EXPECT_EQ(ROIRects(Document().GetROIArray()), (std::vector<wxRect>{EdgeROI(1), EdgeROI(2)}));
    EXPECT_EQ(Curves(Document().GetROIArray()), curves);
    ASSERT_TRUE(commands.Redo());
    EXPECT_EQ(Document().GetROINumber(), 0);

    // Also with none left: one more undoable "Delete all".
    const size_t count = commands.GetCommands().size();
    Click(wxPoint(10, 10));
    EXPECT_EQ(commands.GetCommands().size(), count + 1);
}

TEST_F(ImageViewTest, UndoAndRedoOfADragBringTheSameROIsBack)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    Drag(EdgeROI(2).GetTopLeft(), DragEnd(EdgeROI(2)), wxMOD_SHIFT);
    const std::vector<const CChromaticData*> both = Curves(Document().GetROIArray());
    Drag(EdgeROI(3).GetTopLeft(), DragEnd(EdgeROI(3)));
    const std::vector<const CChromaticData*> third = Curves(Document().GetROIArray());
    wxCommandProcessor& commands = *Document().GetCommandProcessor();

    ASSERT_TRUE(commands.Undo());
    EXPECT_EQ(ROIRects(Document().GetROIArray()), (std::vector<wxRect>{EdgeROI(1), EdgeROI(2)}));
    EXPECT_EQ(Curves(Document().GetROIArray()), both);
    ASSERT_TRUE(commands.Undo());
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(1)});
    ASSERT_TRUE(commands.Redo());
    ASSERT_TRUE(commands.Redo());
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(3)});
    EXPECT_EQ(Curves(Document().GetROIArray()), third);
}

TEST_F(ImageViewTest, TabMakesTheNextROICurrentAndBackspaceDeletesItUndoably)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    Drag(EdgeROI(2).GetTopLeft(), DragEnd(EdgeROI(2)), wxMOD_SHIFT);
    Key(WXK_TAB);
    EXPECT_EQ(Document().GetCurrentROIIndex(), 0);
    Key(WXK_TAB);
    EXPECT_EQ(Document().GetCurrentROIIndex(), 1);
    Key(WXK_BACK);
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(1)});
    ASSERT_TRUE(Document().GetCommandProcessor()->Undo());
    EXPECT_EQ(ROIRects(Document().GetROIArray()), (std::vector<wxRect>{EdgeROI(1), EdgeROI(2)}));
    // The arrows step through the frames of a video, and only in video-position mode.
    Key(WXK_RIGHT);
    EXPECT_EQ(Document().GetROINumber(), 2);
}

// Real pointer input through the X server. The status line follows the pointer over the
// image: field 1 the image pixel under it, field 3 that pixel's colour; only while a rectangle
// is dragged, field 2 its width and height (the pressed and the pointed pixel and one more
// column and row).
TEST_F(ImageViewTest, TheStatusLineShowsThePixelUnderThePointerAndTheSizeOfTheDraggedRectangle)
{
    wxStatusBar& status = *mp_frame->GetStatusBar();
    const auto field = [&status](int i) { return status.GetStatusText(i).ToStdString(); };
    const auto shows = [&field](int i, const std::string& text) -> testing::AssertionResult {
        if (testsupport::WaitUntil([&] { return field(i) == text; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "field " << i << " shows \"" << field(i) << "\"";
    };
    wxUIActionSimulator pointer;
    const auto point_at = [&](const wxPoint& pixel) {
        pointer.MouseMove(Window().ClientToScreen(ClientPoint(pixel)));
    };

    point_at({20, 30}); // the dark side, level 40, far from the edge
    EXPECT_TRUE(shows(1, "20, 30"));
    EXPECT_EQ(field(3).rfind("40, 40, 40 (", 0), 0u) << field(3);
    point_at({150, 200}); // the light side
    EXPECT_TRUE(shows(1, "150, 200"));
    EXPECT_EQ(field(3).rfind("200, 200, 200 (", 0), 0u) << field(3);
    EXPECT_EQ(field(2), "");

    point_at({70, 60});
    EXPECT_TRUE(shows(1, "70, 60"));
    pointer.MouseDown();
    point_at({99, 89});
    EXPECT_TRUE(shows(2, "31, 31")); // 99 - 70 + 2
    EXPECT_EQ(field(1), "99, 89");
    point_at({128, 118});
    EXPECT_TRUE(shows(2, "60, 60"));
    EXPECT_EQ(field(1), "128, 118");
    pointer.MouseUp();
    EXPECT_TRUE(testsupport::WaitUntil([this] { return Document().GetROINumber() == 1; }));
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(1)});
}

// Real key presses. Navigating to another ROI, either way, is no new image: the zoom stays,
// even one that the wheel would not reach (the navigator's slider sets any step).
TEST_F(ImageViewTest, TheArrowKeysChangeTheCurrentROIAndKeepTheZoom)
{
    for (int k : {0, 1, 2})
        ASSERT_TRUE(Document().SubmitAdd(EdgeROI(k)));
    ImageView().SetZoom(0);
    PumpEvents();
    ASSERT_EQ(Window().m_scale, 0.01);
    ASSERT_TRUE(testsupport::FocusWindow(Window()));
    const struct
    {
        int key;
        int current; // the ROI made current
    } presses[] = {{WXK_LEFT, 1}, {WXK_LEFT, 0}, {WXK_RIGHT, 1}, {WXK_LEFT, 0}};
    for (const auto& press : presses)
    {
        testsupport::PressKey(press.key);
        testsupport::WaitUntil([] { return false; }, 100);
        EXPECT_EQ(Document().GetCurrentROIIndex(), press.current) << press.key;
        EXPECT_EQ(Window().m_scale, 0.01) << press.key;
        EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png [3 ROI] (200x240) : 1%") << press.key;
    }
}

// Alt held as the user holds it, Right and Left pressed as real keys: each steps one frame of
// the video, with a ROI on it or without.
TEST_F(ImageViewTest, WithAltHeldTheArrowsStepThroughAVideosFrames)
{
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg is needed to make the clip";
    TestClips clips;
    // The edge image as the ten frames of a clip, so that a ROI measures on every frame.
    const std::vector<testsupport::RGBImage> frames(10, testsupport::MakeSlantedEdge(EdgeImageSpec()));
    const std::string clip = clips.Encode("edge.avi", frames, "-c:v mpeg4 -g 5 -q:v 2");
    ASSERT_FALSE(clip.empty());
    auto* video = dynamic_cast<CVideoDocument*>(Open(wxString::FromUTF8(clip)));
    ASSERT_NE(video, nullptr);
    auto& window = *dynamic_cast<CImageView&>(*video->GetFirstView()).mp_window;
    for (bool with_roi : {false, true})
    {
        SCOPED_TRACE(with_roi ? "with a ROI" : "without ROIs");
        if (with_roi)
        {
            ASSERT_TRUE(video->SubmitAdd(EdgeROI(0)));
        }
        ASSERT_TRUE(testsupport::FocusWindow(window));
        const int first = video->GetFrameIndex();
        wxUIActionSimulator keys;
        keys.KeyDown(WXK_ALT);
        // The window takes the video-position mode from the keys held, in idle time.
        EXPECT_TRUE(testsupport::WaitUntil([] { return g_cursor_mode == kCursorVideoPosition; }));
        const struct
        {
            int key;
            int step;
        } presses[] = {{WXK_RIGHT, 1}, {WXK_RIGHT, 2}, {WXK_LEFT, 1}, {WXK_RIGHT, 2}, {WXK_LEFT, 1}};
        for (const auto& press : presses)
        {
            // Alt stays down: the simulator would release the modifiers it is given.
            keys.KeyDown(press.key);
            keys.KeyUp(press.key);
            EXPECT_TRUE(testsupport::WaitUntil([&] { return video->GetFrameIndex() == first + press.step; }, 2000))
                << press.key << ": frame " << video->GetFrameIndex() << ", expected " << first + press.step;
        }
        keys.KeyUp(WXK_ALT);
        EXPECT_TRUE(testsupport::WaitUntil([] { return g_cursor_mode == kCursorNormal; }));
        EXPECT_EQ(video->GetROINumber(), with_roi ? 1 : 0);
    }
}

// At 5 the image is 1000 x 1200 pixels in the window; the pointer moves 30 left and 20 up.
TEST_F(ImageViewTest, TheRightButtonPansTheImageAlongWithThePointer)
{
    ImageView().SetZoom(15);
    ASSERT_EQ(Window().m_scale, 5.0);
    ImageView().CenterOn(100, 120);
    PumpEvents();
    const wxPoint start = Window().GetViewStart();
    Mouse(wxEVT_RIGHT_DOWN, wxPoint(300, 200));
    EXPECT_TRUE(g_panning);
    Mouse(wxEVT_MOTION, wxPoint(285, 190));
    Mouse(wxEVT_MOTION, wxPoint(270, 180));
    Mouse(wxEVT_RIGHT_UP, wxPoint(270, 180));
    EXPECT_FALSE(g_panning);
    EXPECT_FALSE(Window().HasCapture());
    EXPECT_EQ(Window().GetViewStart(), start + wxPoint(30, 20));
    EXPECT_EQ(Document().GetROINumber(), 0);
}

namespace
{

void Wheel(CImageWindow& window, int rotation)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
    PumpEvents();
}

} // namespace

// The zoom steps from 3 up are 3, 5, 8 and 12. From 5 up the image (200 x 240 pixels) is
// larger than the window both ways, so the image point in the middle stays there.
TEST_F(ImageViewTest, EachTurnOfTheWheelIsOneZoomStepAroundTheSameCentre)
{
    ImageView().SetZoom(15);
    ImageView().CenterOn(90, 110);
    PumpEvents();
    wxRect2DDouble visible = ImageView().GetVisibleRect();
    const wxPoint2DDouble centre = visible.GetCentre();

    Wheel(Window(), 120);
    EXPECT_EQ(Window().m_scale, 8.0);
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png (200x240) : 800%");
    visible = ImageView().GetVisibleRect();
    // The centre moves by less than a window pixel at either zoom.
    EXPECT_NEAR(visible.GetCentre().m_x, centre.m_x, 1.0 / 5);
    EXPECT_NEAR(visible.GetCentre().m_y, centre.m_y, 1.0 / 5);

    Wheel(Window(), -120);
    Wheel(Window(), -120);
    EXPECT_EQ(Window().m_scale, 3.0);
    Wheel(Window(), 0);
    EXPECT_EQ(Window().m_scale, 3.0);
}

TEST_F(ImageViewTest, TheWheelStopsAtTheLastStepAndKeepsTheImageAboutFiftyPixelsBig)
{
    ImageView().SetZoom(22);
    Wheel(Window(), 120);
    EXPECT_EQ(Window().m_scale, 50.0);
    // At the first step (0.01, two pixels of a 200-pixel image) turning down changes nothing.
    ImageView().SetZoom(0);
    EXPECT_EQ(Window().m_scale, 0.01);
    Wheel(Window(), -120);
    EXPECT_EQ(Window().m_scale, 0.01);
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png (200x240) : 1%");
    // Turning up asks for 0.02, which the wheel raises to 50 / 200 = 0.25 for the width (the
    // height then has 60 pixels); the nearest step is a tie of 0.2 and 0.3, the lower one.
    Wheel(Window(), 120);
    EXPECT_EQ(Window().m_scale, 0.2);
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png (200x240) : 20%");
}

// At 5 a client area of width cw shows cw / 5 image pixels.
TEST_F(ImageViewTest, TheNavigatorCentresAndZoomsTheViewAndReadsWhatItShows)
{
    ImageView().SetZoom(15);
    ImageView().CenterOn(90, 110);
    PumpEvents();
    const wxSize client = Window().GetClientSize();
    wxRect2DDouble visible = ImageView().GetVisibleRect();
    EXPECT_DOUBLE_EQ(visible.m_width, client.x / 5.0);
    EXPECT_DOUBLE_EQ(visible.m_height, client.y / 5.0);
    // Within a window pixel, a fifth of an image pixel, as the scroll position is whole.
    EXPECT_NEAR(visible.GetCentre().m_x, 90, 0.2 + 1e-9);
    EXPECT_NEAR(visible.GetCentre().m_y, 110, 0.2 + 1e-9);
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png (200x240) : 500%");
    EXPECT_EQ(ImageView().GetZoom(), 5.0);

    // A step past the table changes nothing.
    ImageView().SetZoom(23);
    EXPECT_EQ(Window().m_scale, 5.0);

    // Zoomed out the whole image shows: the visible part is limited to the image.
    ImageView().SetZoom(11);
    visible = ImageView().GetVisibleRect();
    EXPECT_DOUBLE_EQ(visible.m_width, 200.0);
    EXPECT_DOUBLE_EQ(visible.m_height, 240.0);
}

// The document's best navigation asks the main frame to centre the active view at 1:1 on the
// ROI's middle: ((2 x 70 + 60 - 1) / 2, (2 x 60 + 60 - 1) / 2) = (99, 89).
TEST_F(ImageViewTest, TheBestROIIsShownOneToOneInTheMiddle)
{
    Drag(EdgeROI(1).GetTopLeft(), DragEnd(EdgeROI(1)));
    ImageView().SetZoom(16); // 8
    Document().ShowBestMTF50();
    PumpEvents();
    EXPECT_EQ(Window().m_scale, 1.0);
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png [1 ROI] (200x240) : 100%");
}

// After the image window paints, the main frame's navigator pane frames in red what it shows.
TEST_F(ImageViewTest, TheNavigatorFollowsWhatTheWindowShows)
{
    CNavigatorDlg* navigator = CNavigatorDlg::ms_panel;
    ASSERT_NE(navigator, nullptr);
    mp_frame->GetPaneManager().GetPane("Navigator").Show();
    mp_frame->GetPaneManager().Update();
    ImageView().SetZoom(15);
    ImageView().CenterOn(0, 0);
    ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
    ASSERT_TRUE(testsupport::RepaintAndWait(*navigator));
    // Scrolling alone changes nothing else the navigator shows: only the window's paint tells it.
    ImageView().CenterOn(60, 180);
    ASSERT_TRUE(testsupport::RepaintAndWait(Window()));

    const wxRect thumb = navigator->GetThumbnailRect();
    ASSERT_FALSE(thumb.IsEmpty());
    wxRect red = ViewFrameOnThumbnail(ImageView().GetVisibleRect(), wxSize(200, 240), thumb.GetSize());
    red.Offset(thumb.GetPosition());
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return testsupport::PixelIs(testsupport::CaptureClientAreaAsShown(*navigator), red.x, red.y, *wxRED);
    })) << "the navigator's frame did not move";
}

TEST_F(ImageViewTest, PrintsTheDocumentsReportOnOnePage)
{
    const std::unique_ptr<wxPrintout> printout(ImageView().OnCreatePrintout());
    auto* report = dynamic_cast<CPrintOut*>(printout.get());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetTitle(), "Print");
    EXPECT_TRUE(report->HasPage(1));
    EXPECT_FALSE(report->HasPage(2));
}

TEST_F(ImageViewTest, ClosingTheViewGivesTheTimerBackAndRemovesTheTab)
{
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTimerOwner(), &Window());
    ASSERT_TRUE(mp_manager->CloseDocuments(true));
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTimerOwner(), mp_frame);
    EXPECT_EQ(mp_frame->GetNotebook()->GetPageCount(), 0u);
    EXPECT_EQ(mp_frame->GetTitle(), "Veltrane 2.13 Platform");
}
