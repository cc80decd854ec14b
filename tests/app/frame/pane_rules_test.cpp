// What the pane and plot commands decide: which pane a command shows or hides, how the ESF
// and LSF switches and their pane follow each other, and the plots' display options.
#include "app/frame/pane_rules.h"

#include "resources/command_ids.h"

#include <gtest/gtest.h>

#include <string>

TEST(PaneRules, EachShowCommandHasItsPane)
{
    const struct
    {
        int id;
        std::string pane;
    } cases[] = {
        {8014, "Navigator"},    {8015, "ROI"},          {8016, "Measurements"},       {8017, "EXIFPanel"},
        {8018, "TablePanel"},   {8019, "PlotPanelMTF"}, {8022, "PlotPanelMTFByDist"},
    };
    std::vector<int> ids;
    for (const auto& c : cases)
    {
        ASSERT_NE(PaneOfCommand(c.id), nullptr) << c.id;
        EXPECT_EQ(PaneOfCommand(c.id), c.pane) << c.id;
        ids.push_back(c.id);
    }
    EXPECT_EQ(PaneCommands(), ids);
    // The ESF and LSF pane follows its two switches instead.
    for (int id : {8020, 8021, 8011, 0})
        EXPECT_EQ(PaneOfCommand(id), nullptr) << id;
}

TEST(PaneRules, TheSwitchesFollowTheESFPane)
{
    const struct
    {
        ESFSwitches before;
        bool pane_shown;
        ESFSwitches after;
    } cases[] = {
        // Shown with neither curve (as after "Reset Window Layout"): the ESF comes on.
        {{false, false}, true, {true, false}},
        {{true, false}, true, {true, false}},
        {{false, true}, true, {false, true}},
        {{true, true}, true, {true, true}},
        // Not shown (closed by its button): neither curve.
        {{true, false}, false, {false, false}},
        {{false, true}, false, {false, false}},
        {{true, true}, false, {false, false}},
        {{false, false}, false, {false, false}},
    };
    for (const auto& c : cases)
    {
        const ESFSwitches after = AdjustedESFSwitches(c.before, c.pane_shown);
        EXPECT_TRUE(after == c.after) << c.before.show_esf << c.before.show_lsf << " shown " << c.pane_shown
                                      << " gives " << after.show_esf << after.show_lsf;
    }
}

TEST(PaneRules, TheESFPaneFollowsTheSwitches)
{
    const struct
    {
        ESFSwitches switches;
        bool pane_hidden;
        PaneChange change;
    } cases[] = {
        {{false, false}, false, PaneChange::Hide},
        {{true, false}, false, PaneChange::None},
        {{false, true}, false, PaneChange::None},
        {{true, true}, false, PaneChange::None},
        {{true, false}, true, PaneChange::Show},
        {{false, true}, true, PaneChange::Show},
        {{true, true}, true, PaneChange::Show},
        // A hidden pane is shown whatever the switches; the next adjustment turns the ESF on.
        {{false, false}, true, PaneChange::Show},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ESFPaneChange(c.switches, c.pane_hidden), c.change)
            << c.switches.show_esf << c.switches.show_lsf << " hidden " << c.pane_hidden;
}

TEST(PaneRules, AntialiasingChoices)
{
    EXPECT_EQ(AntialiasingScaleOfCommand(ID_ANTIALIASING_OFF), 1);
    EXPECT_EQ(AntialiasingScaleOfCommand(ID_ANTIALIASING_2X), 2);
    EXPECT_EQ(AntialiasingScaleOfCommand(ID_ANTIALIASING_4X), 4);

    const struct
    {
        int scale;
        int checked;
    } cases[] = {
        {1, ID_ANTIALIASING_OFF}, {2, ID_ANTIALIASING_2X}, {4, ID_ANTIALIASING_4X},
        // A stored scale the menu does not offer shows "Off".
        {3, ID_ANTIALIASING_OFF}, {0, ID_ANTIALIASING_OFF}, {8, ID_ANTIALIASING_OFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckedAntialiasingCommand(c.scale), c.checked) << c.scale;
}

TEST(PaneRules, FontSizeChoices)
{
    // "Tiny", "Small", "Normal", "Big".
    EXPECT_EQ(FontSizeOfCommand(8029), 0);
    EXPECT_EQ(FontSizeOfCommand(8030), 1);
    EXPECT_EQ(FontSizeOfCommand(8031), 2);
    EXPECT_EQ(FontSizeOfCommand(8032), 3);
}
