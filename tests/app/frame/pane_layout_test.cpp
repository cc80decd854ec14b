// The options the main frame's panes start with, and when a stored layout replaces them.
#include "app/frame/pane_layout.h"

#include "resources/version_text.h"

#include <gtest/gtest.h>

TEST(PaneLayout, NamesAndCaptionsInTheOrderThePanesAreAdded)
{
    // Side panes come first, then bottom panes; the name is the key the pane manager stores, and
    // the caption is the text in the pane's title bar.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Navigator", "Navigator"},
        {"ROI", "ROI"},
        {"Measurements", "Measurements"},
        {"EXIFPanel", "Selected EXIF data"},
        {"PlotPanelMTF", "MTF"},
        {"PlotPanelESF", "ESF, LSF"},
        {"PlotPanelMTFByDist", "MTF vs. distance to center"},
        {"TablePanel", "Table"},
    };
    std::vector<std::pair<std::string, std::string>> panes;
    // The two lists are joined in this order, matching the order of the expected table.
    for (const auto* list : {&SidePanes(), &BottomPanes()})
        for (const PaneName& pane : *list)
            panes.emplace_back(pane.name, pane.caption);
    EXPECT_EQ(panes, expected);
}

TEST(PaneLayout, SidePanesDockAtTheLeftOutsideTheBottomOnes)
{
    // The size given becomes both the best and the minimum size; for 150x150 the maximum comes out
    // as 300x300.
    const wxAuiPaneInfo pane = SidePaneInfo({"ROI", "ROI"}, wxSize(150, 150));
    EXPECT_EQ(pane.name, "ROI");
    EXPECT_EQ(pane.caption, "ROI");
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT);
    // Layer 20 is above the bottom panes' layer 10, so the side panes dock further out than the
    // bottom ones.
    EXPECT_EQ(pane.dock_layer, 20);
    EXPECT_EQ(pane.best_size, wxSize(150, 150));
    EXPECT_EQ(pane.min_size, wxSize(150, 150));
    EXPECT_EQ(pane.max_size, wxSize(300, 300));
    EXPECT_TRUE(pane.HasCloseButton());
    EXPECT_TRUE(pane.HasMinimizeButton());
    EXPECT_FALSE(pane.HasMaximizeButton());
    EXPECT_FALSE(pane.HasGripper());
    EXPECT_TRUE(pane.HasCaption());
    EXPECT_TRUE(pane.HasBorder());
    // Side panes may dock left or right only, never at the top or the bottom.
    EXPECT_TRUE(pane.IsLeftDockable());
    EXPECT_TRUE(pane.IsRightDockable());
    EXPECT_FALSE(pane.IsTopDockable());
    EXPECT_FALSE(pane.IsBottomDockable());
    EXPECT_TRUE(pane.IsFloatable());
    EXPECT_TRUE(pane.IsMovable());
    EXPECT_TRUE(pane.IsResizable());
    EXPECT_TRUE(pane.IsShown());

    // The measurements and EXIF panes take their window's size for both.
    const wxAuiPaneInfo sized = SidePaneInfo({"Measurements", "Measurements"}, wxSize(266, 304));
    EXPECT_EQ(sized.best_size, wxSize(266, 304));
    EXPECT_EQ(sized.min_size, wxSize(266, 304));
}

TEST(PaneLayout, PlotAndTablePanesDockAtTheBottom)
{
    // No size is passed: bottom panes get a fixed best size of 200x200 and a minimum of 200x100,
    // with no maximum (wxDefaultSize).
    const wxAuiPaneInfo pane = BottomPaneInfo({"TablePanel", "Table"});
    EXPECT_EQ(pane.name, "TablePanel");
    EXPECT_EQ(pane.caption, "Table");
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_EQ(pane.dock_layer, 10);
    EXPECT_EQ(pane.best_size, wxSize(200, 200));
    EXPECT_EQ(pane.min_size, wxSize(200, 100));
    EXPECT_EQ(pane.max_size, wxDefaultSize);
    EXPECT_TRUE(pane.HasCloseButton());
    EXPECT_TRUE(pane.HasMaximizeButton());
    EXPECT_FALSE(pane.HasMinimizeButton());
    EXPECT_FALSE(pane.HasGripper());
    EXPECT_TRUE(pane.HasCaption());
    EXPECT_TRUE(pane.HasBorder());
    // Unlike side panes, bottom panes may dock on all four sides.
    for (bool dockable : {pane.IsLeftDockable(), pane.IsRightDockable(), pane.IsTopDockable(), pane.IsBottomDockable()})
        EXPECT_TRUE(dockable);
    EXPECT_TRUE(pane.IsFloatable());
    EXPECT_TRUE(pane.IsResizable());
    EXPECT_TRUE(pane.IsShown());
}

// A stored layout is restored only when its build number equals kBuildNumber; older, newer, zero
// and negative builds all fall back to the default layout.
TEST(PaneLayout, OnlyThisBuildsStoredLayoutIsRestored)
{
    const struct
    {
        int build;
        bool restored;
    } cases[] = {{kBuildNumber, true},
                 {kBuildNumber - 1, false},
                 {kBuildNumber + 1, false},
                 {0, false},
                 {-kBuildNumber, false}};
    for (const auto& c : cases)
        EXPECT_EQ(RestoresStoredLayout(c.build), c.restored) << c.build;
}
