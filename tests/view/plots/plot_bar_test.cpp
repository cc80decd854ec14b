// The plot panes on a stand-in main frame: what they show, their resizing, their docking toggle
// and their context menu.
#include "view/plots/plot_bar.h"

#include "fake_main_frame.h"
#include "plot_fixture.h"
#include "resources/command_ids.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/real_input.h"
#include "support/gui/window_capture.h"
#include "table/pane_floating.h"

#include <gtest/gtest.h>
#include <wx/aui/floatpane.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using testsupport::ImagesMatch;
using testsupport::PumpEvents;
using testsupport::ScopedValue;
using testsupport::WaitUntil;

// Plot `kind` of doc drawn straight into a bitmap of that size: what a pane of that size shows.
wxImage Rendered(const CImageDocument* doc, int kind, const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        CPlotBar::Render(doc, kind, size.x, size.y, dc);
    }
    return bitmap.ConvertToImage();
}

// What a pane should show at its size.
using Picture = std::function<wxImage(const wxSize&)>;

Picture PlotOf(const CImageDocument* doc, int kind)
{
    return [doc, kind](const wxSize& size) { return Rendered(doc, kind, size); };
}

wxImage White(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    wxImage image(size);
    image.SetRGB(wxRect(size), 255, 255, 255);
    return image;
}

// The pane comes to show the picture at its size by itself, without being asked to repaint
// (the frame's first layout may still change that size).
testing::AssertionResult Shows(wxWindow& pane, const Picture& expected)
{
    const auto matches = [&] {
        return ImagesMatch(testsupport::CaptureClientAreaAsShown(pane), expected(pane.GetClientSize()), 0);
    };
    WaitUntil([&] { return bool(matches()); });
    return matches();
}

// With VELTRANE_PLOT_RENDERS naming a folder, the pane's capture is kept there to be looked at.
void KeepCapture(wxWindow& window, const std::string& name)
{
    if (const char* folder = std::getenv("VELTRANE_PLOT_RENDERS"))
    {
        EXPECT_TRUE(testsupport::SaveClientArea(window, std::string(folder) + "/" + name + ".png"));
    }
}

class PlotPane : public testing::Test
{
protected:
    PlotSettings settings;
    FakeMainFrame m_main;
};

TEST_F(PlotPane, FollowsTheActiveDocument)
{
    CPlotBar* pane = CPlotBar::Create(m_main.mp_frame, CPlotBar::kMTF);
    m_main.Dock(pane, "PlotPanelMTF", wxSize(420, 260));
    const auto first = PlotDocument({PlotROI(true, 0.4531)});
    const auto second = PlotDocument({PlotROI(false, 0.2, 0.6), PlotROI(true, 0.7)});
    const auto empty = PlotDocument({});
    ASSERT_FALSE(ImagesMatch(Rendered(first.get(), CPlotBar::kMTF, {420, 260}),
                             Rendered(second.get(), CPlotBar::kMTF, {420, 260}), 0));

    EXPECT_TRUE(Shows(*pane, White)) << "no document is active";
    m_main.active_doc = first.get();
    EXPECT_TRUE(Shows(*pane, PlotOf(first.get(), CPlotBar::kMTF)));
    m_main.active_doc = second.get();
    EXPECT_TRUE(Shows(*pane, PlotOf(second.get(), CPlotBar::kMTF)));
    m_main.active_doc = empty.get();
    EXPECT_TRUE(Shows(*pane, White)) << "a document without ROIs";
    m_main.active_doc = first.get();
    EXPECT_TRUE(Shows(*pane, PlotOf(first.get(), CPlotBar::kMTF)));
    m_main.active_doc = nullptr;
    EXPECT_TRUE(Shows(*pane, White)) << "the last document stopped being active";
}

TEST_F(PlotPane, RedrawsAfterADisplayOptionChanged)
{
    CPlotBar* pane = CPlotBar::Create(m_main.mp_frame, CPlotBar::kESF);
    m_main.Dock(pane, "PlotPanelESF", wxSize(420, 260));
    const auto doc = PlotDocument({PlotROI()});
    m_main.active_doc = doc.get();
    ASSERT_TRUE(Shows(*pane, PlotOf(doc.get(), CPlotBar::kESF)));

    // The document is unchanged, so only the redraw list brings the LSF in.
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, true);
    g_refresh_list = {pane};
    RedrawPlots();
    g_refresh_list.clear();
    EXPECT_TRUE(Shows(*pane, PlotOf(doc.get(), CPlotBar::kESF)));
}

// A pane that has painted the document as it now stands before it hears of the change on
// idle (the frame repainted it first) renders the plot once, not twice; a later change is
// still shown.
TEST_F(PlotPane, AChangeAlreadyPaintedIsNotRenderedAgain)
{
    CPlotBar* pane = CPlotBar::Create(m_main.mp_frame, CPlotBar::kMTF);
    m_main.Dock(pane, "PlotPanelMTF", wxSize(420, 260));
    const auto first = PlotDocument({PlotROI(true, 0.4531)});
    const auto second = PlotDocument({PlotROI(false, 0.2, 0.6), PlotROI(true, 0.7)});
    m_main.active_doc = first.get();
    ASSERT_TRUE(Shows(*pane, PlotOf(first.get(), CPlotBar::kMTF)));

    int paints = 0;
    const auto count = [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    };
    pane->Bind(wxEVT_PAINT, count);
    m_main.active_doc = second.get();
    pane->Refresh();
    pane->Update();
    ASSERT_EQ(paints, 1);
    // Idle passes in which the pane would ask for a repaint of what it shows.
    EXPECT_FALSE(WaitUntil([&] { return paints > 1; }, 100));
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(Shows(*pane, PlotOf(second.get(), CPlotBar::kMTF)));
    pane->Unbind(wxEVT_PAINT, count);

    m_main.active_doc = first.get();
    EXPECT_TRUE(Shows(*pane, PlotOf(first.get(), CPlotBar::kMTF)));
}

TEST_F(PlotPane, ARepaintsAtItsNewSizeAfterAResize)
{
    // A host of its own, so that nothing but the test sizes the pane.
    auto* host = new wxPanel(m_main.mp_frame);
    host->SetSize(m_main.mp_frame->GetClientSize());
    CPlotBar* pane = CPlotBar::Create(host, CPlotBar::kESF);
    pane->SetSize(0, 0, 480, 300);
    ASSERT_EQ(pane->GetClientSize(), wxSize(480, 300));
    const auto doc = PlotDocument({PlotROI()});
    m_main.active_doc = doc.get();
    ASSERT_TRUE(Shows(*pane, PlotOf(doc.get(), CPlotBar::kESF)));

    // Smaller and larger: the plot is laid out again for the new size, not cut or padded.
    for (const wxSize size : {wxSize(300, 180), wxSize(520, 320)})
    {
        pane->SetSize(wxRect(wxPoint(0, 0), size));
        EXPECT_TRUE(Shows(*pane, PlotOf(doc.get(), CPlotBar::kESF)));
        EXPECT_EQ(pane->GetClientSize(), size);
    }
}

// A real double click with the left button in the middle of the window, once its frame is
// where the window manager puts it.
void DoubleClick(wxWindow& window)
{
    ASSERT_TRUE(testsupport::FocusWindow(window));
    wxUIActionSimulator simulator;
    simulator.MouseMove(window.ClientToScreen(wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2)));
    PumpEvents();
    simulator.MouseDblClick();
    PumpEvents();
}

TEST_F(PlotPane, ADoubleClickFloatsTheDockedPaneAndASecondDocksItAgain)
{
    CPlotBar* pane = CPlotBar::Create(m_main.mp_frame, CPlotBar::kDistance);
    m_main.Dock(pane, "PlotPanelMTFByDist", wxSize(420, 260));
    wxAuiPaneInfo& info = m_main.m_mgr.GetPane(pane);
    ASSERT_FALSE(info.IsFloating());

    DoubleClick(*pane);
    ASSERT_TRUE(WaitUntil([&] { return info.IsFloating(); }));
    EXPECT_NE(wxDynamicCast(wxGetTopLevelParent(pane), wxAuiFloatingFrame), nullptr);

    DoubleClick(*pane);
    EXPECT_TRUE(WaitUntil([&] { return !info.IsFloating(); }));
    EXPECT_EQ(wxGetTopLevelParent(pane), m_main.mp_frame);
}

TEST_F(PlotPane, TheContextMenuOfAFloatingPaneOpensOnTheMainFrameWhichChecksAndReceivesItsItems)
{
    CPlotBar* pane = CPlotBar::Create(m_main.mp_frame, CPlotBar::kESF);
    m_main.Dock(pane, "PlotPanelESF", wxSize(420, 260));
    // Floating, the pane's own window chain no longer leads to the main frame.
    TogglePaneFloating(*pane);
    ASSERT_TRUE(m_main.m_mgr.GetPane(pane).IsFloating());
    ASSERT_TRUE(testsupport::FocusWindow(*pane));
    wxFrame& frame = *m_main.mp_frame;
    // The frame's update handlers decide the checks, as the main frame's do.
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Check(true); }, ID_ANTIALIASING_4X);
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Check(true); }, ID_SHOW_MEAN_DATA);
    wxMenu* shown = nullptr;
    frame.Bind(wxEVT_MENU_OPEN, [&shown](wxMenuEvent& event) {
        if (shown == nullptr)
            shown = event.GetMenu();
        event.Skip();
    });
    // What the menu held while it was open; it is gone once it closes.
    struct Checks
    {
        bool has_lsf = false, off = true, four = false, mean = false;
    } checks;
    // Once the menu has been open a moment: read its checks, then choose its last item with
    // the keyboard.
    int ticks_open = 0;
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (shown == nullptr || ++ticks_open < 3)
            return;
        answer.Stop();
        checks = {shown->FindItem(ID_SHOW_LSF) != nullptr, shown->IsChecked(ID_ANTIALIASING_OFF),
                  shown->IsChecked(ID_ANTIALIASING_4X), shown->IsChecked(ID_SHOW_MEAN_DATA)};
        wxUIActionSimulator keys;
        keys.Char(WXK_UP);
        keys.Char(WXK_RETURN);
    });
    answer.Start(100);

    testsupport::ClickAt(*pane, wxPoint(40, 40), wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitUntil([this] { return !m_main.commands.empty(); }));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(checks.has_lsf) << "the menu of the ESF and LSF pane";
    EXPECT_FALSE(checks.off) << "the first radio item, until the frame checked another";
    EXPECT_TRUE(checks.four);
    EXPECT_TRUE(checks.mean);
    ASSERT_EQ(m_main.commands.size(), 1u);
    EXPECT_EQ(m_main.commands[0].id, ID_SHOW_MEAN_DATA);
}

TEST_F(PlotPane, ThreePanesShowTheirOwnPlotsOfAMeasuredDocument)
{
    const ScopedValue<int> antialiasing(CPlotBar::antialiasing_scale, 2);
    m_main.mp_frame->SetSize(1000, 900);
    EdgeDocument edge;
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(k)));
    const int kinds[] = {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance};
    const char* const names[] = {"PlotPanelMTF", "PlotPanelESF", "PlotPanelMTFByDist"};
    std::vector<CPlotBar*> panes;
    for (int kind : kinds)
    {
        panes.push_back(CPlotBar::Create(m_main.mp_frame, kind));
        m_main.Dock(panes.back(), names[kind], wxSize(900, 280));
    }
    m_main.active_doc = edge.doc.get();
    for (int kind : kinds)
    {
        EXPECT_TRUE(Shows(*panes[kind], PlotOf(edge.doc.get(), kind))) << names[kind];
        KeepCapture(*panes[kind], std::string("pane_") + names[kind]);
    }
}

} // namespace
