// The main frame's commands that show and hide the panes and set what the plots draw.
#include "app/frame/main_frame.h"
#include "main_frame_fixture.h"
#include "pane_test_helpers.h"
#include "resources/command_ids.h"
#include "support/gui/gui_events.h"
#include "support/gui/window_capture.h"
#include "support/scoped_value.h"
#include "view/panel.h"
#include "view/plots/plot_bar.h"

#include <gtest/gtest.h>
#include <wx/aui/dockart.h>

#include <map>

namespace
{

using testsupport::PumpEvents;
using testsupport::ScopedValue;
using testsupport::WaitUntil;

const struct
{
    int id;
    const char* pane;
} kPaneCommands[] = {
    {ID_SHOW_NAVIGATOR, "Navigator"},   {ID_SHOW_ROI_PANE, "ROI"},        {ID_SHOW_MEASUREMENTS, "Measurements"},
    {ID_SHOW_EXIF, "EXIFPanel"},        {ID_SHOW_TABLE, "TablePanel"},    {ID_SHOW_MTF, "PlotPanelMTF"},
    {ID_SHOW_MTF_BY_DIST, "PlotPanelMTFByDist"},
};

// The ESF and LSF switches, their menu checks and their pane, as one state.
struct ESFState
{
    bool esf, lsf, pane_shown;

    bool operator==(const ESFState& other) const
    {
        return esf == other.esf && lsf == other.lsf && pane_shown == other.pane_shown;
    }
};

std::ostream& operator<<(std::ostream& out, const ESFState& state)
{
    return out << "ESF " << state.esf << ", LSF " << state.lsf << (state.pane_shown ? ", shown" : ", hidden");
}

// Keeps the plots' process-wide display options for the test.
class PaneCommandsTest : public PaneTest
{
protected:
    ScopedValue<bool> m_esf{CPlotBar::show_esf, true};
    ScopedValue<bool> m_lsf{CPlotBar::show_lsf, false};
    ScopedValue<int> m_antialiasing{CPlotBar::antialiasing_scale, CPlotBar::antialiasing_scale};
    ScopedValue<int> m_font_size{CPlotBar::font_size, CPlotBar::font_size};
};

// The state after idle time, read through the menu checks.
ESFState ESFStateNow(CMainFrame& frame)
{
    PumpEvents();
    const ESFState variables = {CPlotBar::show_esf, CPlotBar::show_lsf,
                                Pane(frame, "PlotPanelESF").window->IsShown()};
    const ESFState menu = {MenuCheck(frame, ID_SHOW_ESF).value_or(false), MenuCheck(frame, ID_SHOW_LSF).value_or(false),
                           variables.pane_shown};
    EXPECT_EQ(menu, variables) << "the menu checks follow the switches";
    return variables;
}

} // namespace

TEST_F(PaneCommandsTest, EachPaneTogglesOffAndOnInItsPlace)
{
    for (const auto& command : kPaneCommands)
    {
        SCOPED_TRACE(command.pane);
        const wxAuiPaneInfo& pane = Pane(*mp_frame, command.pane);
        const wxAuiPaneInfo before = pane;
        EXPECT_EQ(MenuCheck(*mp_frame, command.id), true);

        RunCommand(command.id);
        EXPECT_FALSE(pane.IsShown());
        EXPECT_FALSE(pane.window->IsShown());
        EXPECT_EQ(MenuCheck(*mp_frame, command.id), false);

        RunCommand(command.id);
        EXPECT_TRUE(pane.IsShown());
        EXPECT_TRUE(pane.window->IsShown());
        EXPECT_EQ(MenuCheck(*mp_frame, command.id), true);
        EXPECT_EQ(pane.dock_direction, before.dock_direction);
        EXPECT_EQ(pane.dock_layer, before.dock_layer);
        EXPECT_EQ(pane.dock_row, before.dock_row);
        EXPECT_EQ(pane.dock_pos, before.dock_pos);
    }
}

TEST_F(PaneCommandsTest, ClosingAPaneByItsButtonUnchecksItsMenuItem)
{
    ShowWholeLayout();
    for (const auto& command : kPaneCommands)
    {
        SCOPED_TRACE(command.pane);
        ClickCloseButton(*mp_frame, command.pane);
        ASSERT_TRUE(WaitUntil([&] { return !Pane(*mp_frame, command.pane).IsShown(); }));
        EXPECT_FALSE(Pane(*mp_frame, command.pane).window->IsShown());
        EXPECT_EQ(MenuCheck(*mp_frame, command.id), false);
        // Closed panes are only hidden: the menu item shows the pane again.
        RunCommand(command.id);
        EXPECT_TRUE(Pane(*mp_frame, command.pane).window->IsShown());
        EXPECT_EQ(MenuCheck(*mp_frame, command.id), true);
        PumpEvents();
    }
}

TEST_F(PaneCommandsTest, TheESFAndLSFSwitchesMoveWithTheirPane)
{
    ShowWholeLayout();
    enum Action
    {
        ShowESF,
        ShowLSF,
        CloseButton,
        ResetLayout
    };
    const struct
    {
        Action action;
        ESFState after;
    } steps[] = {
        // Both curves off: the pane hides; one back on: it shows again.
        {ShowESF, {false, false, false}},
        {ShowLSF, {false, true, true}},
        {ShowESF, {true, true, true}},
        {ShowLSF, {true, false, true}},
        // Closed by its button, the pane takes both curves with it; "Show LSF" brings it
        // back with the LSF.
        {CloseButton, {false, false, false}},
        {ShowLSF, {false, true, true}},
        {ShowLSF, {false, false, false}},
        // The default layout shows the pane, and the ESF comes on with it.
        {ResetLayout, {true, false, true}},
    };
    EXPECT_EQ(ESFStateNow(*mp_frame), (ESFState{true, false, true})) << "at start";
    for (const auto& step : steps)
    {
        switch (step.action)
        {
        case ShowESF: RunCommand(ID_SHOW_ESF); break;
        case ShowLSF: RunCommand(ID_SHOW_LSF); break;
        case CloseButton: ClickCloseButton(*mp_frame, "PlotPanelESF"); break;
        case ResetLayout: RunCommand(ID_RESET_LAYOUT); break;
        }
        EXPECT_EQ(ESFStateNow(*mp_frame), step.after) << "after step " << (&step - steps);
    }
}

namespace
{

// How many pixels of the window, as the screen shows it now, are not white.
int InkedPixels(wxWindow& window)
{
    const wxImage shown = testsupport::CaptureClientAreaAsShown(window);
    int inked = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            inked += shown.GetRed(x, y) < 200 || shown.GetGreen(x, y) < 200 || shown.GetBlue(x, y) < 200;
    return inked;
}

} // namespace

// A bottom pane maximised from its caption takes the room of the images and of every other
// pane; restored, the panes are back in their places with the curves the user had chosen.
TEST_F(PaneCommandsTest, MaximisingAndRestoringAPaneKeepsTheLayoutAndTheCurves)
{
    ShowWholeLayout();
    OpenImage("edge.png", {0, 1});
    RunCommand(ID_SHOW_LSF);
    ASSERT_EQ(ESFStateNow(*mp_frame), (ESFState{true, true, true}));
    const std::map<std::string, PanePlace> before = Places(*mp_frame);
    wxWindow& table = *Pane(*mp_frame, "TablePanel").window;
    const wxRect table_before = table.GetRect();
    const wxRect images = Pane(*mp_frame, "mdiclient").window->GetRect();
    const wxRect plot = Pane(*mp_frame, "PlotPanelMTF").window->GetRect();

    ClickMaximizeButton(*mp_frame, "TablePanel");
    ASSERT_TRUE(WaitUntil([this] { return Pane(*mp_frame, "TablePanel").IsMaximized(); }));
    PumpEvents();
    // The pane with its caption above it and its border around.
    wxAuiDockArt& art = *mp_frame->GetPaneManager().GetArtProvider();
    wxRect room = table.GetRect();
    room.y -= art.GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    room.height += art.GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    room.Inflate(art.GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE));
    EXPECT_TRUE(room.Contains(images)) << "the images' room is the table's";
    EXPECT_TRUE(room.Contains(plot)) << "and so is the other panes'";
    for (const char* name : {"mdiclient", "Navigator", "ROI", "PlotPanelMTF", "PlotPanelESF"})
        EXPECT_FALSE(Pane(*mp_frame, name).window->IsShown()) << name;
    // Hidden under the maximised pane, the ESF and LSF pane keeps its curves.
    EXPECT_EQ(ESFStateNow(*mp_frame), (ESFState{true, true, false}));

    ClickMaximizeButton(*mp_frame, "TablePanel"); // now the restore button
    ASSERT_TRUE(WaitUntil([this] { return !Pane(*mp_frame, "TablePanel").IsMaximized(); }));
    PumpEvents();
    EXPECT_EQ(Places(*mp_frame), before);
    EXPECT_EQ(table.GetRect(), table_before);
    EXPECT_EQ(ESFStateNow(*mp_frame), (ESFState{true, true, true}));
    // Every plot shows its curves without waiting for the document to change.
    for (const char* name : {"PlotPanelMTF", "PlotPanelESF", "PlotPanelMTFByDist"})
    {
        wxWindow& window = *Pane(*mp_frame, name).window;
        EXPECT_TRUE(WaitUntil([&window] { return InkedPixels(window) > 500; }, 2000)) << name;
    }
}

// A maximised pane is a passing state: closing it, resetting the layout or closing the window
// returns to the layout under it.
TEST_F(PaneCommandsTest, AMaximisedPaneGoesBackToItsPlaceWhenClosedOrWhenTheWindowCloses)
{
    ShowWholeLayout();
    const std::map<std::string, PanePlace> before = Places(*mp_frame);
    ClickCloseButton(*mp_frame, "PlotPanelESF");
    ASSERT_TRUE(WaitUntil([this] { return !Pane(*mp_frame, "PlotPanelESF").IsShown(); }));
    const std::map<std::string, PanePlace> closed = Places(*mp_frame);
    RunCommand(ID_RESET_LAYOUT);

    ClickMaximizeButton(*mp_frame, "PlotPanelESF");
    ASSERT_TRUE(WaitUntil([this] { return Pane(*mp_frame, "PlotPanelESF").IsMaximized(); }));
    ClickCloseButton(*mp_frame, "PlotPanelESF");
    ASSERT_TRUE(WaitUntil([this] { return !Pane(*mp_frame, "PlotPanelESF").IsShown(); }));
    EXPECT_EQ(Places(*mp_frame), closed) << "as if closed in its place";
    RunCommand(ID_RESET_LAYOUT);

    ClickMaximizeButton(*mp_frame, "PlotPanelMTF");
    ASSERT_TRUE(WaitUntil([this] { return Pane(*mp_frame, "PlotPanelMTF").IsMaximized(); }));
    CloseWindow();
    OpenWindow(); // with the stored layout
    EXPECT_EQ(Places(*mp_frame), before);
}

TEST_F(PaneCommandsTest, DisplayOptionChoicesRedrawEveryPlot)
{
    ShowWholeLayout();
    mp_manager->CreateDocument(ImageFile("edge.png"), wxDOC_SILENT);
    PumpEvents();
    std::map<wxWindow*, int> paints;
    for (CPanel* plot : g_refresh_list)
        plot->Bind(wxEVT_PAINT, [&paints, plot](wxPaintEvent& event) {
            ++paints[plot];
            event.Skip();
        });

    const struct
    {
        int id;
        int* variable;
        int value;      // that the choice gives the variable
        int checked[2]; // the first and last id of the choice's radio group, and the one checked
    } cases[] = {
        {ID_ANTIALIASING_2X, &CPlotBar::antialiasing_scale, 2, {ID_ANTIALIASING_OFF, ID_ANTIALIASING_4X}},
        {ID_ANTIALIASING_4X, &CPlotBar::antialiasing_scale, 4, {ID_ANTIALIASING_OFF, ID_ANTIALIASING_4X}},
        {ID_ANTIALIASING_OFF, &CPlotBar::antialiasing_scale, 1, {ID_ANTIALIASING_OFF, ID_ANTIALIASING_4X}},
        {ID_FONT_TINY, &CPlotBar::font_size, 0, {ID_FONT_TINY, ID_FONT_BIG}},
        {ID_FONT_BIG, &CPlotBar::font_size, 3, {ID_FONT_TINY, ID_FONT_BIG}},
        {ID_FONT_NORMAL, &CPlotBar::font_size, 2, {ID_FONT_TINY, ID_FONT_BIG}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        PumpEvents();
        paints.clear();
        RunCommand(c.id);
        EXPECT_EQ(*c.variable, c.value);
        EXPECT_TRUE(WaitUntil([&paints] { return paints.size() == 3; })) << paints.size() << " plots redrawn";
        for (int id = c.checked[0]; id <= c.checked[1]; ++id)
            EXPECT_EQ(MenuCheck(*mp_frame, id), id == c.id) << id;
    }
}

TEST_F(PaneCommandsTest, AStoredAntialiasingScaleTheMenuLacksShowsOff)
{
    CPlotBar::antialiasing_scale = 3;
    EXPECT_EQ(MenuCheck(*mp_frame, ID_ANTIALIASING_OFF), true);
    EXPECT_EQ(MenuCheck(*mp_frame, ID_ANTIALIASING_2X), false);
    EXPECT_EQ(MenuCheck(*mp_frame, ID_ANTIALIASING_4X), false);
    // A font size index outside the menu checks none of its items.
    CPlotBar::font_size = 7;
    for (int id = ID_FONT_TINY; id <= ID_FONT_BIG; ++id)
        EXPECT_EQ(MenuCheck(*mp_frame, id), false) << id;
}
