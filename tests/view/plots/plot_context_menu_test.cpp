/*
 * Checks the plot panes' context menu by flattening it into text, one line per item in order, and
 * comparing that with an expected list. Describe gives a separator one word, a submenu its label
 * and help followed by its own items indented two more spaces, and any other item its kind, id,
 * label and help. The ESF pane's menu must be "Show LSF" followed by the shared items. The MTF
 * pane, the distance pane and kind 7 must have the shared items alone.
 */
#include "view/plots/plot_context_menu.h"

#include "view/plots/plot_bar.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <string>
#include <vector>

namespace
{

// Any kind other than check or radio reads "normal". Describe handles separators and submenus
// before it gets here.
std::string KindName(const wxMenuItem& item)
{
    switch (item.GetKind())
    {
    case wxITEM_CHECK: return "check";
    case wxITEM_RADIO: return "radio";
    default: return "normal";
    }
}

// One line per item, in order: kind, id, label and help; submenus' items indented below them.
void Describe(const wxMenu& menu, const std::string& indent, std::vector<std::string>& lines)
{
    // Items are walked in menu order, so the output order matches the order in which the menu was
    // built.
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        const std::string label = item->GetItemLabel().utf8_string();
        const std::string help = item->GetHelp().utf8_string();
        if (item->IsSeparator())
            lines.push_back(indent + "separator");
        else if (item->IsSubMenu())
        {
            // The submenu's own line comes before its items, and each level of nesting adds two
            // leading spaces: "submenu 'Font size'" is followed by "  radio 8029 'Tiny'".
            lines.push_back(indent + "submenu '" + label + "' '" + help + "'");
            Describe(*item->GetSubMenu(), indent + "  ", lines);
        }
        else
            lines.push_back(indent + KindName(*item) + " " + std::to_string(item->GetId()) + " '" + label + "' '" +
                            help + "'");
    }
}

// The top-level menu starts with no indent. The recursion fills one shared vector.
std::vector<std::string> Describe(const wxMenu& menu)
{
    std::vector<std::string> lines;
    Describe(menu, "", lines);
    return lines;
}

// The items every plot pane's menu has, in order, as the plot panes' menu is laid out.
const std::vector<std::string> kCommonItems = {
    "submenu 'Antialiasing' ''",
    "  radio 8026 'Off' ''",
    "  radio 8027 '2x' ''",
    "  radio 8028 '4x' ''",
    "submenu 'Font size' ''",
    "  radio 8029 'Tiny' ''",
    "  radio 8030 'Small' ''",
    "  radio 8031 'Normal' ''",
    "  radio 8032 'Big' ''",
    "normal 8047 'Save MTF to image file...' 'Save MTF to image file...'",
    "normal 8048 'Save ESF(LSF) to image file...' 'Save ESF(LSF) to image file...'",
    "separator",
    "normal 8023 'Show the best MTF50' ''",
    "normal 8024 'Show the worst MTF50' ''",
    "check 8025 'Show mean data' ''",
};

// Show LSF must be the very first item, ahead of the Antialiasing submenu.
TEST(PlotContextMenu, TheESFPaneStartsWithShowLSF)
{
    std::vector<std::string> expected = {"check 8020 'Show LSF' ''"};
    expected.insert(expected.end(), kCommonItems.begin(), kCommonItems.end());
    // The whole list is compared at once, so any change to an item's order, id, label, help or
    // kind fails the test.
    EXPECT_EQ(Describe(*CreatePlotContextMenu(CPlotBar::kESF)), expected);
}

// Kind 7 matches neither named kind, so it shows what an out-of-range kind is given.
TEST(PlotContextMenu, TheOtherPanesHaveNoShowLSF)
{
    // Any kind but the first two is a distance pane.
    for (int kind : {static_cast<int>(CPlotBar::kMTF), static_cast<int>(CPlotBar::kDistance), 7})
        EXPECT_EQ(Describe(*CreatePlotContextMenu(kind)), kCommonItems) << "kind " << kind;
}

} // namespace
