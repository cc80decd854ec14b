#include "view/panes/navigator_dlg.h"

#include "fake_image_view.h"
#include "fake_main_frame.h"
#include "panel_resources.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "view/panes/fitted_image.h"
#include "view/panes/navigator_geometry.h"

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/xrc/xmlres.h>

namespace
{

using testsupport::PixelIs;
using testsupport::PumpEvents;

// The edge image of the document fixtures.
const wxSize kImage(200, 240);

class Navigator : public testing::Test
{
protected:
    Navigator()
    {
        RegisterPanelResources();
        mp_panel = CNavigatorDlg::Create(m_main.mp_frame);
        m_main.Dock(mp_panel, "Navigator", wxSize(200, 250));
        m_main.active_view = &m_view;
        m_view.visible = wxRect2DDouble(0, 0, kImage.x, kImage.y);
    }

    void Show(const CImageDocument* doc)
    {
        m_main.active_doc = doc;
        PumpEvents();
        ASSERT_TRUE(testsupport::RepaintAndWait(*mp_panel));
    }

    void Mouse(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(mp_panel);
        mp_panel->GetEventHandler()->ProcessEvent(event);
    }

    wxSlider& Slider() { return *XRCCTRL(*mp_panel, "IDC_SLIDER_ZOOM", wxSlider); }

    FakeImageView m_view;
    FakeMainFrame m_main;
    CNavigatorDlg* mp_panel;
};

TEST_F(Navigator, IsTheOneNavigatorWhileItLives)
{
    EXPECT_EQ(CNavigatorDlg::ms_panel, mp_panel);
    // A pane leaves the manager before its window goes, or the next layout reads a freed window.
    m_main.m_mgr.DetachPane(mp_panel);
    mp_panel->Destroy();
    PumpEvents();
    EXPECT_EQ(CNavigatorDlg::ms_panel, nullptr);
}

TEST_F(Navigator, ThumbnailWithTheVisiblePartFramedInRed)
{
    EdgeDocument edge;
    m_view.visible = wxRect2DDouble(50, 60, 100, 120); // the middle quarter
    Show(edge.doc.get());
    const wxImage shown = testsupport::CaptureClientArea(*mp_panel);
    ASSERT_TRUE(shown.IsOk());

    const wxRect thumb = mp_panel->GetThumbnailRect();
    ASSERT_FALSE(thumb.IsEmpty());
    EXPECT_EQ(mp_panel->GetThumbnail().GetSize(), thumb.GetSize());
    // The image's shape, 200 : 240, to the pixel the rounding down allows.
    EXPECT_NEAR(thumb.height, thumb.width * 240 / 200, 1);
    // Black one pixel outside the thumbnail.
    const wxRect black = wxRect(thumb).Inflate(1);
    EXPECT_TRUE(PixelIs(shown, black.x, black.y, *wxBLACK));
    EXPECT_TRUE(PixelIs(shown, black.GetRight(), black.GetBottom(), *wxBLACK));

    // The red frame: two lines from the scaled corners inwards. The middle quarter of the
    // image starts a quarter of the thumbnail in and ends three quarters in.
    wxRect red = ViewFrameOnThumbnail(m_view.visible, kImage, thumb.GetSize());
    EXPECT_NEAR(red.x, thumb.width / 4.0, 1);
    EXPECT_NEAR(red.GetRight() + 1, thumb.width * 3 / 4.0, 1);
    red.Offset(thumb.GetPosition());
    for (const wxPoint& p : {red.GetTopLeft(), red.GetBottomRight(), red.GetTopLeft() + wxPoint(1, 1),
                             red.GetBottomRight() - wxPoint(1, 1), wxPoint(red.x + red.width / 2, red.y + 1)})
        EXPECT_TRUE(PixelIs(shown, p.x, p.y, *wxRED)) << p.x << ", " << p.y;
    // Inside the two lines the image shows: left of the edge it is dark.
    EXPECT_TRUE(PixelIs(shown, red.x + 2, red.y + 2, wxColour(40, 40, 40), 8));
}

TEST_F(Navigator, WholeImageVisibleFramesTheWholeThumbnail)
{
    EdgeDocument edge;
    Show(edge.doc.get());
    const wxImage shown = testsupport::CaptureClientArea(*mp_panel);
    const wxRect thumb = mp_panel->GetThumbnailRect();
    EXPECT_TRUE(PixelIs(shown, thumb.x, thumb.y, *wxRED));
    EXPECT_TRUE(PixelIs(shown, thumb.GetRight(), thumb.GetBottom(), *wxRED));
    EXPECT_TRUE(PixelIs(shown, thumb.GetRight() - 1, thumb.GetBottom() - 1, *wxRED));
}

TEST_F(Navigator, FrameFollowsTheImageWindowAfterItPaints)
{
    EdgeDocument edge;
    Show(edge.doc.get());
    const wxRect thumb = mp_panel->GetThumbnailRect();
    m_view.visible = wxRect2DDouble(100, 120, 100, 120); // scrolled to the bottom right quarter
    mp_panel->UpdateViewRect();
    wxRect red = ViewFrameOnThumbnail(m_view.visible, kImage, thumb.GetSize());
    red.Offset(thumb.GetPosition());
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return PixelIs(testsupport::CaptureClientAreaAsShown(*mp_panel), red.x, red.y, *wxRED);
    })) << "no repaint with the moved frame";
}

TEST_F(Navigator, DragCentresTheViewOnThePointUnderThePointer)
{
    EdgeDocument edge;
    Show(edge.doc.get());
    const wxRect thumb = mp_panel->GetThumbnailRect();
    const wxPoint middle(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
    Mouse(wxEVT_LEFT_DOWN, middle);
    EXPECT_TRUE(mp_panel->HasCapture());
    ASSERT_EQ(m_view.centred.size(), 1u);
    // (middle - corner) / thumbnail size * image size.
    EXPECT_DOUBLE_EQ(m_view.centred[0].x, double(thumb.width / 2) / thumb.width * kImage.x);
    EXPECT_DOUBLE_EQ(m_view.centred[0].y, double(thumb.height / 2) / thumb.height * kImage.y);

    // Beyond the thumbnail: a point outside the image, which the window's scrolling limits.
    Mouse(wxEVT_MOTION, wxPoint(thumb.x - 10, thumb.y));
    ASSERT_EQ(m_view.centred.size(), 2u);
    EXPECT_DOUBLE_EQ(m_view.centred[1].x, -10.0 / thumb.width * kImage.x);
    EXPECT_DOUBLE_EQ(m_view.centred[1].y, 0.0);

    Mouse(wxEVT_LEFT_UP, wxPoint(thumb.x - 10, thumb.y));
    EXPECT_FALSE(mp_panel->HasCapture());
    Mouse(wxEVT_MOTION, middle);
    EXPECT_EQ(m_view.centred.size(), 2u) << "moving without a button centres nothing";
    PumpEvents();
    EXPECT_TRUE(m_main.commands.empty());
}

TEST_F(Navigator, ContentUpdateEndsTheDrag)
{
    EdgeDocument first;
    EdgeDocument second;
    Show(first.doc.get());
    const wxRect thumb = mp_panel->GetThumbnailRect();
    Mouse(wxEVT_RIGHT_DOWN, thumb.GetTopLeft());
    ASSERT_TRUE(mp_panel->HasCapture());
    m_main.active_doc = second.doc.get();
    PumpEvents();
    EXPECT_FALSE(mp_panel->HasCapture());
    Mouse(wxEVT_MOTION, thumb.GetTopLeft() + wxPoint(5, 5));
    EXPECT_EQ(m_view.centred.size(), 1u);
    // The release that ends the gesture opens nothing.
    Mouse(wxEVT_RIGHT_UP, thumb.GetTopLeft() + wxPoint(5, 5));
    PumpEvents();
    EXPECT_TRUE(m_main.commands.empty());
}

TEST_F(Navigator, ClickOnAnEmptyNavigatorOpensFiles)
{
    Show(nullptr);
    EXPECT_TRUE(mp_panel->GetThumbnailRect().IsEmpty());
    Mouse(wxEVT_LEFT_DOWN, wxPoint(20, 20));
    Mouse(wxEVT_LEFT_UP, wxPoint(20, 20));
    PumpEvents();
    ASSERT_EQ(m_main.commands.size(), 1u);
    EXPECT_EQ(m_main.commands[0].id, wxID_OPEN);
    EXPECT_EQ(m_main.commands[0].object, mp_panel);
}

TEST_F(Navigator, ReleaseWithoutAPressHereOpensNothing)
{
    Show(nullptr);
    // As the second click of a double click in a file dialog that closed over the pane.
    Mouse(wxEVT_LEFT_UP, wxPoint(20, 20));
    PumpEvents();
    EXPECT_TRUE(m_main.commands.empty());
}

TEST_F(Navigator, ClickOnTheThumbnailOpensNothing)
{
    EdgeDocument edge;
    Show(edge.doc.get());
    const wxPoint on = mp_panel->GetThumbnailRect().GetTopLeft() + wxPoint(3, 3);
    Mouse(wxEVT_LEFT_DOWN, on);
    Mouse(wxEVT_LEFT_UP, on);
    PumpEvents();
    EXPECT_TRUE(m_main.commands.empty());
}

TEST_F(Navigator, ROIChangesKeepTheThumbnailAnotherImageReplacesIt)
{
    EdgeDocument first;
    EdgeDocument second;
    Show(first.doc.get());
    const wxImage thumbnail = mp_panel->GetThumbnail();
    ASSERT_TRUE(thumbnail.IsOk());

    // Each step is a content update of the pane, followed by a repaint.
    ASSERT_TRUE(first.doc->SubmitAdd(EdgeROI(0)));
    Show(first.doc.get());
    ASSERT_TRUE(first.doc->SubmitAdd(EdgeROI(2)));
    Show(first.doc.get());
    ASSERT_TRUE(first.doc->GetCommandProcessor()->Undo());
    Show(first.doc.get());
    EXPECT_TRUE(mp_panel->GetThumbnail().IsSameAs(thumbnail)) << "the thumbnail was rescaled again";

    Show(second.doc.get());
    EXPECT_FALSE(mp_panel->GetThumbnail().IsSameAs(thumbnail));
    EXPECT_TRUE(mp_panel->GetThumbnail().IsOk());
}

TEST_F(Navigator, ZoomSliderZoomsTheViewAndFollowsIt)
{
    EdgeDocument edge;
    Show(edge.doc.get());
    wxScrollEvent scroll(wxEVT_SCROLL_CHANGED, Slider().GetId(), 4, wxHORIZONTAL);
    scroll.SetEventObject(&Slider());
    Slider().GetEventHandler()->ProcessEvent(scroll);
    ASSERT_EQ(m_view.zooms.size(), 1u);
    EXPECT_EQ(m_view.zooms[0], 4u);

    // Zoomed elsewhere (wheel, menu): the slider moves to the step on the next update.
    m_view.zoom = 2.0; // step 13
    mp_panel->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(Slider().GetValue(), 13);
    EXPECT_TRUE(Slider().IsEnabled());
    EXPECT_EQ(Slider().GetMax(), 22);

    m_main.active_doc = nullptr;
    mp_panel->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(Slider().IsEnabled());
}

TEST_F(Navigator, CaptionShowsTheZoom)
{
    EdgeDocument edge;
    m_view.zoom = 0.07;
    Show(edge.doc.get());
    EXPECT_EQ(m_main.m_mgr.GetPane(mp_panel).caption, "Navigator (zoom 7%)");
    EXPECT_EQ(mp_panel->GetLabel(), "Navigator (zoom 7%)");
}

TEST_F(Navigator, PaneWithoutRoomAboveTheSliderShowsNoThumbnail)
{
    EdgeDocument edge;
    // Undocked, so that the pane manager leaves its size alone.
    m_main.m_mgr.DetachPane(mp_panel);
    m_main.m_mgr.Update();
    mp_panel->SetSize(mp_panel->GetSizer()->GetMinSize());
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    testsupport::RepaintAndWait(*mp_panel);
    EXPECT_TRUE(mp_panel->GetThumbnailRect().IsEmpty());
}

} // namespace
