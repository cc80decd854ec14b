// Which stored pane layouts may replace the default one: those the frame itself could have
// saved, whatever the user did with the panes, and none with numbers no real layout has.
#include "app/frame/pane_layout.h"
#include "app/frame/stored_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// Panes like the frame's: the document area, a toolbar, a side pane and a bottom pane.
wxAuiPaneInfoArray FramePanes()
{
    // The side and bottom panes come from the frame's own SidePaneInfo and BottomPaneInfo, so
    // their states and sizes are the ones a real frame saves.
    wxAuiPaneInfoArray panes;
    panes.Add(wxAuiPaneInfo().Name("mdiclient").CenterPane().PaneBorder(false));
    panes.Add(wxAuiPaneInfo().Name("file_tb").Caption("File").ToolbarPane().Top().LeftDockable(false).RightDockable(
        false));
    panes.Add(SidePaneInfo({"Navigator", "Navigator"}, wxSize(150, 150)));
    panes.Add(BottomPaneInfo({"TablePanel", "Table"}));
    return panes;
}

using Fields = std::map<std::string, std::string>;

// A field's value that leaves the field out.
const char kLeftOut[] = "(left out)";

// A pane's part of the layout as the pane manager writes it, with some fields changed.
std::string Part(const wxAuiPaneInfo& pane, const Fields& changed = {})
{
    // Most fields come from the pane itself; prop and the four floating fields are fixed text
    // instead.
    Fields fields = {
        {"name", pane.name.utf8_string()},
        {"caption", pane.caption.utf8_string()},
        {"state", std::to_string(pane.state)},
        {"dir", std::to_string(pane.dock_direction)},
        {"layer", std::to_string(pane.dock_layer)},
        {"row", std::to_string(pane.dock_row)},
        {"pos", std::to_string(pane.dock_pos)},
        {"prop", "100000"},
        {"bestw", std::to_string(pane.best_size.x)},
        {"besth", std::to_string(pane.best_size.y)},
        {"minw", std::to_string(pane.min_size.x)},
        {"minh", std::to_string(pane.min_size.y)},
        {"maxw", std::to_string(pane.max_size.x)},
        {"maxh", std::to_string(pane.max_size.y)},
        {"floatx", "-1"},
        {"floaty", "-1"},
        {"floatw", "-1"},
        {"floath", "-1"},
    };
    // Changed values override the defaults, and through operator[] a field name not listed above
    // is added to the map.
    for (const auto& [field, value] : changed)
        fields[field] = value;
    // The pane manager's order, then any field of the test's own.
    std::vector<std::string> order = {"name",  "caption", "state",  "dir",    "layer",  "row",
                                      "pos",   "prop",    "bestw",  "besth",  "minw",   "minh",
                                      "maxw",  "maxh",    "floatx", "floaty", "floatw", "floath"};
    // Fields of the test's own go after the standard ones, so a part ends with, for example,
    // ";colour=red".
    for (const auto& [field, value] : changed)
        if (std::find(order.begin(), order.end(), field) == order.end())
            order.push_back(field);
    std::string part;
    for (const std::string& field : order)
    {
        // Setting a field to kLeftOut drops it from the part: with pos left out, row is followed
        // directly by prop.
        if (fields[field] != kLeftOut)
            part += (part.empty() ? "" : ";") + field + "=" + fields[field];
    }
    return part;
}

// Each entry is keyed by dock direction, layer and row (in the pane manager, 1 is top, 3 bottom, 4
// left, 5 centre), so (4,20,0) is the side panes' dock and (3,10,0) the bottom panes' dock.
const char kDockSizes[] = "dock_size(5,0,0)=100|dock_size(1,0,0)=40|dock_size(4,20,0)=268|dock_size(3,10,0)=119|";

// The layout of the panes with the changes of some panes' fields, and the dock sizes.
std::string Layout(const std::map<std::string, Fields>& changes = {}, const std::string& docks = kDockSizes)
{
    const wxAuiPaneInfoArray panes = FramePanes();
    // The format tag, then one '|'-terminated part per pane in FramePanes order, then the dock
    // sizes.
    std::string layout = "layout2|";
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        // Changes are looked up by pane name; a pane without an entry is written unchanged.
        const auto change = changes.find(panes[i].name.utf8_string());
        layout += Part(panes[i], change == changes.end() ? Fields() : change->second) + "|";
    }
    return layout + docks;
}

// The pane's own state with the given flags set and cleared, as decimal text; an unknown pane name
// gives an empty string.
std::string State(const char* pane, unsigned added, unsigned removed = 0)
{
    const wxAuiPaneInfoArray panes = FramePanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].name == pane)
            return std::to_string((panes[i].state | added) & ~removed);
    return "";
}

// Each layout is checked against a fresh set of panes like the frame's.
bool Usable(const std::string& layout)
{
    return IsUsableStoredLayout(wxString::FromUTF8(layout), FramePanes());
}

} // namespace

TEST(StoredLayout, WhatTheUserDoesWithThePanesIsRestored)
{
    // Pane-state flags used to build each case's state field through State.
    const unsigned hidden = wxAuiPaneInfo::optionHidden, floating = wxAuiPaneInfo::optionFloating;
    const unsigned maximised = wxAuiPaneInfo::optionMaximized, saved = wxAuiPaneInfo::savedHiddenState;
    const struct
    {
        const char* what;
        std::string layout;
    } cases[] = {
        {"the first arrangement", Layout()},
        {"a pane closed", Layout({{"Navigator", {{"state", State("Navigator", hidden)}}}})},
        {"a pane floating where it was put",
         Layout({{"TablePanel",
                  {{"state", State("TablePanel", floating)},
                   {"floatx", "900"},
                   {"floaty", "-40"},
                   {"floatw", "640"},
                   {"floath", "300"}}}})},
        {"panes moved to the right, to new layers and rows and resized",
         Layout({{"Navigator", {{"dir", "2"}, {"layer", "21"}, {"row", "3"}, {"pos", "2"}, {"prop", "187000"}}},
                 {"TablePanel", {{"dir", "4"}, {"layer", "0"}, {"besth", "420"}}}},
                "dock_size(5,0,0)=100|dock_size(2,21,3)=300|dock_size(4,0,0)=250|")},
        // Maximising hides every other pane, the document area too, remembering who was shown.
        {"a pane maximised",
         Layout({{"mdiclient", {{"state", State("mdiclient", hidden)}}},
                 {"Navigator", {{"state", State("Navigator", hidden | saved)}}},
                 {"TablePanel", {{"state", State("TablePanel", maximised)}}}})},
        {"a caption with escaped separators", Layout({{"Navigator", {{"caption", "Zoom 1\\;2 \\| 50%"}}}})},
        // A toolbar's position is its offset in pixels along its row: dragged to the right
        // end of a window 2560 pixels wide.
        {"a toolbar dragged along its row on a wide window", Layout({{"file_tb", {{"pos", "2310"}}}})},
        {"a toolbar at the end of the widest window", Layout({{"file_tb", {{"pos", "32767"}}}})},
    };
    // On failure the case's description is printed together with the whole layout.
    for (const auto& c : cases)
        EXPECT_TRUE(Usable(c.layout)) << c.what << "\n" << c.layout;
}

TEST(StoredLayout, ALayoutNoFrameCouldHaveSavedIsIgnored)
{
    const unsigned hidden = wxAuiPaneInfo::optionHidden, maximised = wxAuiPaneInfo::optionMaximized;
    // Erasing from ten characters past the match keeps "|name=Tabl", so the layout stops in the
    // middle of a pane name and has no dock sizes.
    std::string cut = Layout();
    cut.erase(cut.find("|name=TablePanel;") + 10);
    // Erasing one past the match keeps the '|' that ends the Navigator part, so the TablePanel
    // part and the dock sizes are both gone.
    std::string left_out = Layout();
    left_out.erase(left_out.find("|name=TablePanel;") + 1);
    // Each case breaks one rule: the format tag, a full set of the frame's panes with no
    // duplicates, exactly the pane manager's fields, readable numbers, bounded layers, rows,
    // positions, proportions and sizes, the sides the pane's flags allow, a visible document area
    // in the centre, at most one maximised pane, and valid dock-size entries. A toolbar's position
    // of 2310 or 32767 passes, but 32768 fails, and 2310 fails for a bottom pane.
    const struct
    {
        const char* what;
        std::string layout;
    } cases[] = {
        {"empty", ""},
        {"another format", "layout1|" + Layout().substr(8)},
        {"cut short", cut},
        {"a pane left out", left_out},
        {"a pane twice", Layout() + Part(FramePanes()[2]) + "|"},
        {"a pane the frame lacks", Layout({{"TablePanel", {{"name", "TablePanelX"}}}})},
        {"a field the pane manager does not write", Layout({{"Navigator", {{"colour", "red"}}}})},
        {"a field missing", Layout({{"Navigator", {{"pos", kLeftOut}}}})},
        {"a number that is none", Layout({{"Navigator", {{"layer", "twenty"}}}})},
        // The pane manager's layout loop runs through every layer and row up to the highest.
        {"a layer of 2^31 - 1", Layout({{"Navigator", {{"layer", "2147483647"}}}})},
        {"a row of two thousand million", Layout({{"TablePanel", {{"row", "2000000000"}}}})},
        {"a position below 0", Layout({{"TablePanel", {{"pos", "-1"}}}})},
        {"a toolbar's position below 0", Layout({{"file_tb", {{"pos", "-1"}}}})},
        // Other panes are numbered along their dock.
        {"a bottom pane's position of 2310", Layout({{"TablePanel", {{"pos", "2310"}}}})},
        {"a toolbar beyond the screen's coordinates", Layout({{"file_tb", {{"pos", "32768"}}}})},
        {"a proportion of 2^31 - 1", Layout({{"TablePanel", {{"prop", "2147483647"}}}})},
        {"a direction of 99", Layout({{"Navigator", {{"dir", "99"}}}})},
        {"a side pane at the top, where it may not dock", Layout({{"Navigator", {{"dir", "1"}}}})},
        {"a pane in the centre", Layout({{"TablePanel", {{"dir", "5"}}}})},
        {"the document area at a side", Layout({{"mdiclient", {{"dir", "4"}}}})},
        {"the document area hidden", Layout({{"mdiclient", {{"state", State("mdiclient", hidden)}}}})},
        {"two panes maximised",
         Layout({{"mdiclient", {{"state", State("mdiclient", hidden)}}},
                 {"Navigator", {{"state", State("Navigator", maximised)}}},
                 {"TablePanel", {{"state", State("TablePanel", maximised)}}}})},
        {"a toolbar that is none",
         Layout({{"file_tb", {{"state", State("file_tb", 0, wxAuiPaneInfo::optionToolbar)}}}})},
        {"a pane without its close button",
         Layout({{"TablePanel", {{"state", State("TablePanel", 0, wxAuiPaneInfo::buttonClose)}}}})},
        {"a minimum size above the maximum", Layout({{"Navigator", {{"minw", "5000"}}}})},
        {"another maximum size", Layout({{"Navigator", {{"maxh", "20"}}}})},
        {"a best size of 2^31 - 1", Layout({{"TablePanel", {{"bestw", "2147483647"}}}})},
        {"a floating size below -1", Layout({{"TablePanel", {{"floatw", "-5"}}}})},
        {"a floating place beyond the screen's coordinates", Layout({{"TablePanel", {{"floatx", "99999"}}}})},
        {"a dock size of 2^31 - 1", Layout({}, "dock_size(4,20,0)=2147483647|")},
        {"a dock of direction 99", Layout({}, "dock_size(99,0,0)=10|")},
        {"a dock of layer 2^31 - 1", Layout({}, "dock_size(4,2147483647,0)=10|")},
        {"a dock size that is no number", Layout({}, "dock_size(4,20,0)=wide|")},
    };
    // Every one of these layouts must be rejected.
    for (const auto& c : cases)
        EXPECT_FALSE(Usable(c.layout)) << c.what << "\n" << c.layout;
}
