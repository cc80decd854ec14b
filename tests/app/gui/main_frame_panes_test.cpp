// The main frame's panes: where a first start puts them, the stored layout that a restart
// brings back, and "Reset Window Layout".
#include "app/frame/frame_settings.h"
#include "app/frame/main_frame.h"
#include "app/frame/pane_layout.h"
#include "app/frame/stored_layout.h"
#include "app/frame/window_geometry.h"
#include "app/settings_values_io.h"
#include "document/image_document.h"
#include "main_frame_fixture.h"
#include "pane_test_helpers.h"
#include "platform/settings_file.h"
#include "plot_redraw_counter.h"
#include "resources/command_ids.h"
#include "resources/version_text.h"
#include "support/gui/gui_events.h"
#include "table/table_bar.h"
#include "view/panel.h"
#include "view/panes/exif_panel.h"
#include "view/panes/measurements_dlg.h"
#include "view/panes/navigator_dlg.h"
#include "view/panes/roi_panel.h"
#include "view/plots/plot_bar.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <string>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

void ExpectRearranged(CMainFrame& frame)
{
    EXPECT_EQ(Pane(frame, "PlotPanelMTF").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_TRUE(Pane(frame, "TablePanel").IsFloating());
    EXPECT_FALSE(Pane(frame, "Navigator").IsShown());
}

void ExpectDefault(CMainFrame& frame)
{
    EXPECT_EQ(Pane(frame, "PlotPanelMTF").dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_FALSE(Pane(frame, "TablePanel").IsFloating());
    EXPECT_TRUE(Pane(frame, "Navigator").IsShown());
}

std::string StoredLayout()
{
    wxString layout;
    EXPECT_TRUE(ReadLayout(SettingsFile(), layout));
    return layout.utf8_string();
}

void StoreLayout(const std::string& layout, int build)
{
    SettingsFile file;
    WriteLayout(file, wxString::FromUTF8(layout));
    WriteRegLong(file, "Build", build);
    ASSERT_TRUE(file.Flush());
}

// The number a field of one pane's part of the layout holds.
int PaneField(const std::string& layout, const std::string& pane, const std::string& field)
{
    const size_t part = layout.find("|name=" + pane + ";");
    EXPECT_NE(part, std::string::npos) << pane;
    const size_t start = layout.find(";" + field + "=", part) + field.size() + 2;
    return std::stoi(layout.substr(start, layout.find_first_of(";|", start) - start));
}

// The file toolbar lies inside the frame's client area, as long as its tools, and paints there.
void ExpectFileToolbarDrawnInside(CMainFrame& frame)
{
    wxWindow& bar = *Pane(frame, "file_tb").window;
    const wxRect client(frame.ClientToScreen(wxPoint(0, 0)), frame.GetClientSize());
    const wxRect drawn = bar.GetScreenRect();
    EXPECT_TRUE(client.Contains(drawn)) << drawn.x << ", " << drawn.y << ", " << drawn.width << " x " << drawn.height
                                        << " outside " << client.x << ", " << client.y << ", " << client.width
                                        << " x " << client.height;
    EXPECT_EQ(drawn.width, bar.GetBestSize().x) << "not whole";
    EXPECT_TRUE(bar.IsShownOnScreen());
    EXPECT_TRUE(testsupport::RepaintAndWait(bar)) << "never painted";
}

class PanesTest : public PaneTest
{
protected:
    // Moves the MTF plot to the right side, floats the table and hides the navigator.
    void RearrangePanes()
    {
        Pane(*mp_frame, "PlotPanelMTF").Right().Layer(0).Row(0).Position(0);
        Pane(*mp_frame, "TablePanel").Float();
        mp_frame->GetPaneManager().Update();
        RunCommand(ID_SHOW_NAVIGATOR);
        PumpEvents();
    }
};

} // namespace

TEST_F(PanesTest, AFirstStartShowsTheEightPanesAroundTheImages)
{
    wxAuiManager& manager = mp_frame->GetPaneManager();
    const wxAuiPaneInfoArray& panes = manager.GetAllPanes();
    std::vector<std::string> names;
    for (size_t i = 0; i < panes.GetCount(); ++i)
        names.push_back(panes[i].name.utf8_string());
    // The image tabs, the three toolbars, then the panes in the order they are added.
    const std::vector<std::string> order = {"mdiclient",    "file_tb",      "plot_tb",      "table_tb",
                                            "Navigator",    "ROI",          "Measurements", "EXIFPanel",
                                            "PlotPanelMTF", "PlotPanelESF", "PlotPanelMTFByDist", "TablePanel"};
    EXPECT_EQ(names, order);

    const wxSize measurements = Pane(*mp_frame, "Measurements").window->GetEffectiveMinSize();
    const struct
    {
        const char* name;
        const char* caption;
        int direction, layer;
        wxSize best, min, max;
    } expected[] = {
        {"Navigator", "Navigator", wxAUI_DOCK_LEFT, 20, {150, 150}, {150, 150}, {300, 300}},
        {"ROI", "ROI", wxAUI_DOCK_LEFT, 20, {150, 150}, {150, 150}, {300, 300}},
        {"Measurements", "Measurements", wxAUI_DOCK_LEFT, 20, measurements, measurements, {300, 300}},
        {"PlotPanelMTF", "MTF", wxAUI_DOCK_BOTTOM, 10, {200, 200}, {200, 100}, wxDefaultSize},
        {"PlotPanelESF", "ESF, LSF", wxAUI_DOCK_BOTTOM, 10, {200, 200}, {200, 100}, wxDefaultSize},
        {"PlotPanelMTFByDist", "MTF vs. distance to center", wxAUI_DOCK_BOTTOM, 10, {200, 200}, {200, 100},
         wxDefaultSize},
        {"TablePanel", "Table", wxAUI_DOCK_BOTTOM, 10, {200, 200}, {200, 100}, wxDefaultSize},
    };
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.name);
        const wxAuiPaneInfo& pane = Pane(*mp_frame, e.name);
        ASSERT_TRUE(pane.IsOk());
        EXPECT_EQ(pane.caption, e.caption);
        EXPECT_EQ(pane.dock_direction, e.direction);
        EXPECT_EQ(pane.dock_layer, e.layer);
        EXPECT_EQ(pane.best_size, e.best);
        EXPECT_EQ(pane.min_size, e.min);
        EXPECT_EQ(pane.max_size, e.max);
        EXPECT_TRUE(pane.IsShown());
        EXPECT_TRUE(pane.IsDocked());
        EXPECT_TRUE(pane.window->IsShown());
    }
    const wxAuiPaneInfo& exif = Pane(*mp_frame, "EXIFPanel");
    EXPECT_EQ(exif.caption, "Selected EXIF data");
    EXPECT_EQ(exif.dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(exif.dock_layer, 20);
    EXPECT_EQ(exif.best_size, exif.min_size);
    EXPECT_TRUE(exif.IsShown());
    for (const char* toolbar : {"file_tb", "plot_tb", "table_tb"})
        EXPECT_EQ(Pane(*mp_frame, toolbar).dock_direction, wxAUI_DOCK_TOP) << toolbar;

    EXPECT_NE(dynamic_cast<CNavigatorDlg*>(Pane(*mp_frame, "Navigator").window), nullptr);
    EXPECT_EQ(CNavigatorDlg::ms_panel, Pane(*mp_frame, "Navigator").window);
    EXPECT_NE(dynamic_cast<CROIPanel*>(Pane(*mp_frame, "ROI").window), nullptr);
    EXPECT_NE(dynamic_cast<CMeasurementsDlg*>(Pane(*mp_frame, "Measurements").window), nullptr);
    EXPECT_NE(dynamic_cast<CExifPanel*>(Pane(*mp_frame, "EXIFPanel").window), nullptr);
    auto* table = dynamic_cast<CTableBar*>(Pane(*mp_frame, "TablePanel").window);
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->GetGrid(), nullptr);
    EXPECT_EQ(table->GetName(), "panel");
    // The plots that a display option redraws, in this order.
    const std::vector<CPanel*> plots = {dynamic_cast<CPlotBar*>(Pane(*mp_frame, "PlotPanelMTF").window),
                                        dynamic_cast<CPlotBar*>(Pane(*mp_frame, "PlotPanelESF").window),
                                        dynamic_cast<CPlotBar*>(Pane(*mp_frame, "PlotPanelMTFByDist").window)};
    EXPECT_EQ(g_refresh_list, plots);
    for (CPanel* plot : plots)
        EXPECT_NE(plot, nullptr);

    EXPECT_EQ(manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE), 1);
}

TEST_F(PanesTest, TheEXIFPaneHasRoomForTheSevenLinesOfItsSummary)
{
    // The label of a photograph without camera data, measured by the toolkit itself.
    auto* sample = new wxStaticText(mp_frame, wxID_ANY, ExifSummaryText(nullptr));
    const wxSize seven_lines = sample->GetBestSize();
    sample->Destroy();
    // The text keeps a border of 4 pixels on every side.
    const wxAuiPaneInfo& exif = Pane(*mp_frame, "EXIFPanel");
    EXPECT_GE(exif.min_size.x, seven_lines.x + 8);
    EXPECT_GE(exif.min_size.y, seven_lines.y + 8);

    // In the default layout of a window big enough for every pane, all seven lines show.
    ShowWholeLayout();
    mp_manager->CreateDocument(ImageFile("edge.png"), wxDOC_SILENT);
    PumpEvents();
    auto& panel = *dynamic_cast<CExifPanel*>(exif.window);
    ASSERT_EQ(panel.GetText().GetLabelText(), ExifSummaryText(nullptr));
    const wxRect text = panel.GetText().GetRect();
    EXPECT_GE(text.height, seven_lines.y);
    EXPECT_LE(text.GetBottom(), panel.GetClientSize().y - 1);
    // The pane itself lies inside the frame's client area.
    EXPECT_LE(panel.GetRect().GetBottom(), mp_frame->GetClientSize().y - 1);
}

TEST_F(PanesTest, ARestartRestoresTheLayoutOnlyWhenThisBuildStoredIt)
{
    const struct
    {
        int build;
        bool restored;
    } cases[] = {{kBuildNumber, true}, {kBuildNumber - 1, false}, {0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.build);
        RearrangePanes();
        CloseWindow(); // stores the layout
        // The settings store writes "Build" at the program's exit.
        WriteRegLong("Build", c.build);
        OpenWindow();
        if (c.restored)
            ExpectRearranged(*mp_frame);
        else
            ExpectDefault(*mp_frame);
    }
}

TEST_F(PanesTest, ARestoredLayoutKeepsTheToolbarsSizesAndThePanesCaptions)
{
    const wxSize file_tools = Pane(*mp_frame, "file_tb").best_size;
    CloseWindow();
    // A layout written when the file toolbar held fewer tools, with the navigator's caption
    // of the zoom it had then.
    const std::string layout = WithPaneField(WithPaneField(StoredLayout(), "file_tb", "bestw", "40"), "Navigator",
                                             "caption", "Navigator (zoom 35%)");
    ASSERT_NE(layout.find("bestw=40;"), std::string::npos);
    ASSERT_NE(layout.find("caption=Navigator (zoom 35%);"), std::string::npos);
    StoreLayout(layout, kBuildNumber);
    OpenWindow();
    EXPECT_EQ(Pane(*mp_frame, "file_tb").best_size, file_tools);
    EXPECT_EQ(Pane(*mp_frame, "Navigator").caption, "Navigator");
}

TEST_F(PanesTest, AStoredLayoutThatLeavesAPaneOutIsNotRestored)
{
    RearrangePanes();
    CloseWindow();
    // Everything from the table pane on is lost, as in a file cut short.
    std::string layout = StoredLayout();
    layout.erase(layout.find("|name=TablePanel;") + 1);
    StoreLayout(layout, kBuildNumber);
    OpenWindow();
    ExpectDefault(*mp_frame);
    EXPECT_TRUE(Pane(*mp_frame, "TablePanel").IsShown());
}

TEST_F(PanesTest, AStoredLayoutWithNumbersNoFrameMakesIsNotRestored)
{
    RearrangePanes();
    CloseWindow();
    const std::string rearranged = StoredLayout();
    const struct
    {
        const char* pane;
        const char* field;
        std::string value;
    } absurd[] = {
        {"Navigator", "layer", "2147483647"},
        {"TablePanel", "row", "2000000000"},
        {"PlotPanelESF", "pos", "-5"},
        {"PlotPanelESF", "dir", "99"},
        // The document area's own state (a resizable border) with the hidden flag.
        {"mdiclient", "state", std::to_string(wxAuiPaneInfo::optionResizable | wxAuiPaneInfo::optionHidden)},
        {"Navigator", "minw", "5000"},
        {"Navigator", "maxh", "20"},
        {"ROI", "bestw", "2147483647"},
    };
    for (const auto& a : absurd)
    {
        SCOPED_TRACE(std::string(a.pane) + " " + a.field + "=" + a.value);
        StoreLayout(WithPaneField(rearranged, a.pane, a.field, a.value), kBuildNumber);
        OpenWindow();
        ExpectDefault(*mp_frame);
        EXPECT_TRUE(Pane(*mp_frame, "mdiclient").IsShown());
        CloseWindow();
        EXPECT_EQ(StoredLayout().find(std::string(a.field) + "=" + a.value + ";"), std::string::npos)
            << "stored again";
    }
}

TEST_F(PanesTest, LayoutsTheUserMakesAreRestored)
{
    ShowWholeLayout();
    wxAuiManager& manager = mp_frame->GetPaneManager();
    const wxAuiPaneInfoArray made = manager.GetAllPanes();
    RearrangePanes();
    Pane(*mp_frame, "Navigator").Show().Float().FloatingPosition(-50, 900).FloatingSize(400, 300);
    Pane(*mp_frame, "ROI").Right().Row(2).Position(1);
    manager.Update();
    PumpEvents();
    EXPECT_TRUE(IsUsableStoredLayout(manager.SavePerspective(), made)) << manager.SavePerspective();
    const std::map<std::string, PanePlace> arranged = Places(*mp_frame);

    // Closed while a pane is maximised, the window keeps the layout of before.
    ClickMaximizeButton(*mp_frame, "PlotPanelESF");
    PumpEvents();
    ASSERT_TRUE(Pane(*mp_frame, "PlotPanelESF").IsMaximized());
    CloseWindow();
    WriteRegLong("Build", kBuildNumber);
    OpenWindow();
    EXPECT_EQ(Places(*mp_frame), arranged);
}

// The pane manager keeps a toolbar's place along its row in pixels. With the side panes
// closed the toolbars' row spans the whole window, 1280 pixels wide, and the table toolbar
// dragged to its right end lies beyond 1000.
TEST_F(PanesTest, AToolbarDraggedAlongItsRowStaysThereAfterARestart)
{
    ShowWholeLayout();
    wxAuiManager& manager = mp_frame->GetPaneManager();
    const wxAuiPaneInfoArray made = manager.GetAllPanes();
    for (const PaneName& side : SidePanes())
        Pane(*mp_frame, side.name).Hide();
    manager.Update();
    PumpEvents();
    auto& bar = static_cast<wxAuiToolBar&>(*Pane(*mp_frame, "table_tb").window);
    // The toolbar is dragged by its gripper, at its left end, to the end of the row, all in
    // places on the screen worked out before it moves.
    const int gripper = bar.GetArtProvider()->GetElementSize(wxAUI_TBART_GRIPPER_SIZE);
    const wxPoint from = bar.ClientToScreen(wxPoint(gripper / 2, bar.GetClientSize().y / 2));
    const int row_end = mp_frame->ClientToScreen(wxPoint(mp_frame->GetClientSize().x, 0)).x;
    const int distance = row_end - bar.ClientToScreen(wxPoint(bar.GetClientSize().x, 0)).x - 10;
    wxUIActionSimulator pointer;
    pointer.MouseMove(from);
    PumpEvents();
    pointer.MouseDown();
    for (int step = 1; step <= 10; ++step)
    {
        pointer.MouseMove(from + wxSize(distance * step / 10, 0));
        WaitUntil([] { return false; }, 20);
    }
    pointer.MouseUp();
    PumpEvents();
    const PanePlace dragged = Places(*mp_frame).at("table_tb");
    ASSERT_EQ(dragged.direction, wxAUI_DOCK_TOP);
    ASSERT_FALSE(dragged.floating);
    ASSERT_GT(dragged.position, 1000);
    EXPECT_TRUE(IsUsableStoredLayout(manager.SavePerspective(), made)) << manager.SavePerspective();

    CloseWindow();
    WriteRegLong("Build", kBuildNumber);
    OpenWindow();
    EXPECT_EQ(Places(*mp_frame).at("table_tb"), dragged);
}

// A toolbar dropped far along its row in a wide window, at a start in a narrower one. The row
// runs along the top of the document area, from the side panes to the window's right edge; the
// three toolbars take 838 pixels of it.
TEST_F(PanesTest, AToolbarStoredPastTheWindowsEdgeIsDrawnInsideItAndStoredThere)
{
    const wxAuiPaneInfoArray made = mp_frame->GetPaneManager().GetAllPanes();
    CloseWindow();
    const std::string first = StoredLayout();
    std::string all_far = first;
    for (const char* toolbar : {"file_tb", "plot_tb", "table_tb"})
        all_far = WithPaneField(all_far, toolbar, "pos", "32767");
    const struct
    {
        const char* what;
        wxSize window;
        std::string layout;
    } cases[] = {
        // A row too short for all three: they come as a first start puts them.
        {"the file toolbar at 1200 in 800 x 600", {800, 600}, WithPaneField(first, "file_tb", "pos", "1200")},
        // The file toolbar ends at the row's end, the others pushed back before it.
        {"the file toolbar at 1200 in 1200 x 600", {1200, 600}, WithPaneField(first, "file_tb", "pos", "1200")},
        // The pane manager would put them at 32767 and past, beyond what a stored layout may hold.
        {"every toolbar at 32767 in 800 x 600", {800, 600}, all_far},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        {
            SettingsFile file;
            WriteWindowGeometry(file, wxRect(wxPoint(100, 100), c.window), false);
            ASSERT_TRUE(file.Flush());
        }
        StoreLayout(c.layout, kBuildNumber);
        OpenWindow();
        ASSERT_TRUE(WaitUntil([&] { return mp_frame->GetSize() == c.window; })) << "no " << c.window.x << " x "
                                                                                   << c.window.y << " window";
        PumpEvents();
        ExpectFileToolbarDrawnInside(*mp_frame);
        const std::map<std::string, PanePlace> shown = Places(*mp_frame);
        // The row lies along the top of the document area, as wide.
        const int row = Pane(*mp_frame, "mdiclient").rect.width;
        const int length = Pane(*mp_frame, "file_tb").window->GetSize().x;
        CloseWindow();

        const std::string stored = StoredLayout();
        EXPECT_TRUE(IsUsableStoredLayout(wxString::FromUTF8(stored), made)) << stored;
        const int position = PaneField(stored, "file_tb", "pos");
        EXPECT_GE(position, 0);
        EXPECT_LE(position + length, row) << "stored past the row's end";
        // And read back alike.
        WriteRegLong("Build", kBuildNumber);
        OpenWindow();
        EXPECT_EQ(Places(*mp_frame), shown);
        ExpectFileToolbarDrawnInside(*mp_frame);
        CloseWindow();
    }
}

TEST_F(PanesTest, ResetWindowLayoutBringsBackTheFirstArrangement)
{
    const std::map<std::string, PanePlace> first = Places(*mp_frame);
    RearrangePanes();
    ExpectRearranged(*mp_frame);
    RunCommand(ID_RESET_LAYOUT);
    PumpEvents();
    EXPECT_EQ(Places(*mp_frame), first);
    EXPECT_TRUE(Pane(*mp_frame, "Navigator").window->IsShown());

    // Also after a restart that restored the changed layout.
    RearrangePanes();
    CloseWindow();
    WriteRegLong("Build", kBuildNumber);
    OpenWindow();
    ExpectRearranged(*mp_frame);
    RunCommand(ID_RESET_LAYOUT);
    PumpEvents();
    EXPECT_EQ(Places(*mp_frame), first);
}

TEST_F(PanesTest, ClosingTheFrameTakesOnlyItsOwnPlotsOffTheRedrawList)
{
    auto* other = new wxFrame(nullptr, wxID_ANY, "Other");
    {
        PlotRedrawCounter elsewhere(other);
        // A floating plot is a child of the pane manager's frame, not of the main frame.
        Pane(*mp_frame, "PlotPanelESF").Float();
        mp_frame->GetPaneManager().Update();
        PumpEvents();
        ASSERT_NE(Pane(*mp_frame, "PlotPanelESF").window->GetParent(), mp_frame);
        CloseWindow();
        EXPECT_EQ(g_refresh_list, std::vector<CPanel*>{&elsewhere});
        // A new frame lists its plots after it.
        OpenWindow();
        ASSERT_EQ(g_refresh_list.size(), 4u);
        EXPECT_EQ(g_refresh_list[0], &elsewhere);
        EXPECT_EQ(g_refresh_list[1], Pane(*mp_frame, "PlotPanelMTF").window);
    }
    other->Destroy();
}
