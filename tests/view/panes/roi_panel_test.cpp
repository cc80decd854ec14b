#include "view/panes/roi_panel.h"

#include "fake_main_frame.h"
#include "panel_resources.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "support/scoped_value.h"
#include "view/panes/fitted_image.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace
{

using testsupport::PixelIs;
using testsupport::PumpEvents;

class ROIPanel : public testing::Test
{
protected:
    ROIPanel()
    {
        RegisterPanelResources();
        mp_panel = CROIPanel::Create(m_main.mp_frame);
        m_main.Dock(mp_panel, "ROI", wxSize(220, 200));
    }

    wxString EdgeText() const { return XRCCTRL(*mp_panel, "IDC_STATIC_EDGE_ACCURACY", wxStaticText)->GetLabel(); }
    wxString Caption() { return m_main.m_mgr.GetPane(mp_panel).caption; }

    testsupport::ScopedValue<bool> m_mean{CImageDocument::m_use_mean_data, false};
    FakeMainFrame m_main;
    CROIPanel* mp_panel;
};

TEST_F(ROIPanel, FollowsTheActiveDocumentAcrossTwoDocuments)
{
    const wxString empty_caption = Caption();
    const wxString empty_text = EdgeText();
    EdgeDocument first;
    EdgeDocument second;
    ASSERT_TRUE(first.doc->SubmitAdd(EdgeROI(0)));
    ASSERT_TRUE(second.doc->SubmitAdd(EdgeROI(3)));
    ASSERT_NE(first.doc->GetROIPositionText(), second.doc->GetROIPositionText());

    m_main.active_doc = first.doc.get();
    PumpEvents();
    EXPECT_EQ(Caption(), first.doc->GetROIPositionText());
    EXPECT_EQ(mp_panel->GetLabel(), first.doc->GetROIPositionText());
    EXPECT_EQ(EdgeText(), first.doc->GetEdgeInfoText());

    m_main.active_doc = second.doc.get();
    PumpEvents();
    EXPECT_EQ(Caption(), second.doc->GetROIPositionText());
    EXPECT_EQ(EdgeText(), second.doc->GetEdgeInfoText());

    // Without a document the pane is as it was before the first one: a closed document's
    // texts and picture do not stay behind.
    m_main.active_doc = nullptr;
    PumpEvents();
    EXPECT_EQ(Caption(), empty_caption);
    EXPECT_EQ(Caption(), "ROI");
    EXPECT_EQ(EdgeText(), empty_text);
    ASSERT_TRUE(testsupport::RepaintAndWait(*mp_panel));
    EXPECT_TRUE(mp_panel->GetDrawnRect().IsEmpty());
}

TEST_F(ROIPanel, DrawsTheROIImageFittedAndFramed)
{
    EdgeDocument edge;
    ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(1)));
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    const wxImage shown = testsupport::CaptureClientArea(*mp_panel);
    ASSERT_TRUE(shown.IsOk());

    // The 60 x 60 ROI image, square in the image area.
    const wxRect drawn = FitImageInArea(wxSize(60, 60), mp_panel->GetImageArea());
    ASSERT_FALSE(drawn.IsEmpty());
    EXPECT_EQ(drawn.width, drawn.height);
    EXPECT_EQ(mp_panel->GetDrawnRect(), drawn);
    // The frame just outside, black on all four sides.
    const wxRect frame = wxRect(drawn).Inflate(1);
    EXPECT_TRUE(PixelIs(shown, frame.x, frame.y, *wxBLACK));
    EXPECT_TRUE(PixelIs(shown, frame.GetRight(), frame.y + frame.height / 2, *wxBLACK));
    EXPECT_TRUE(PixelIs(shown, frame.x + frame.width / 2, frame.GetBottom(), *wxBLACK));
    EXPECT_TRUE(PixelIs(shown, frame.x, frame.GetBottom(), *wxBLACK));
    // The edge crosses the ROI (columns 70 to 129 of the image) near column 100: its first
    // tenth is the dark level 40, its last tenth the light level 200.
    const int mid = drawn.y + drawn.height / 2;
    EXPECT_TRUE(PixelIs(shown, drawn.x + drawn.width / 10, mid, wxColour(40, 40, 40), 6));
    EXPECT_TRUE(PixelIs(shown, drawn.x + drawn.width * 9 / 10, mid, wxColour(200, 200, 200), 6));
    // Outside the frame the pane's background.
    EXPECT_TRUE(PixelIs(shown, frame.x - 2, mid, mp_panel->GetBackgroundColour(), 2));
}

TEST_F(ROIPanel, MeanModeEmptiesTheTextsAndKeepsTheImage)
{
    EdgeDocument edge;
    ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(0)));
    ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(1)));
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    ASSERT_FALSE(EdgeText().empty());
    CImageDocument::m_use_mean_data = true;
    PumpEvents();
    EXPECT_EQ(EdgeText(), "");
    EXPECT_EQ(Caption(), "");
    ASSERT_TRUE(testsupport::RepaintAndWait(*mp_panel));
    EXPECT_FALSE(mp_panel->GetDrawnRect().IsEmpty());
}

TEST_F(ROIPanel, TinyPaneDrawsNothing)
{
    EdgeDocument edge;
    ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(0)));
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    // Undocked, so that the pane manager leaves its size alone, and squeezed: the image area
    // has no room inside its margins.
    m_main.m_mgr.DetachPane(mp_panel);
    m_main.m_mgr.Update();
    mp_panel->SetSize(6, 6);
    PumpEvents();
    EXPECT_TRUE(FitImageInArea(wxSize(60, 60), mp_panel->GetImageArea()).IsEmpty());
    testsupport::RepaintAndWait(*mp_panel);
    EXPECT_TRUE(mp_panel->GetDrawnRect().IsEmpty());
}

} // namespace
