// The main frame's menu bar, toolbars and recent-file list as the user meets them.
#include "app/files/image_doc_manager.h"
#include "app/frame/main_frame.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "resources/embedded_resources.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

wxAuiToolBar* ToolBar(CMainFrame& frame, const char* name)
{
    return dynamic_cast<wxAuiToolBar*>(frame.GetPaneManager().GetPane(name).window);
}

std::vector<int> ToolIds(wxAuiToolBar& bar)
{
    std::vector<int> ids;
    for (size_t i = 0; i < bar.GetToolCount(); ++i)
    {
        const wxAuiToolBarItem* tool = bar.FindToolByIndex(i);
        ids.push_back(tool->GetKind() == wxITEM_SEPARATOR ? wxID_SEPARATOR : tool->GetId());
    }
    return ids;
}

// The menus' commands written out here, not taken from the program: id, menu text with the
// shortcut key after a tab, status-bar help, kind, and the embedded picture of the menu item
// (null for none).
struct MenuCommandRow
{
    int id;
    const char* text;
    const char* help;
    wxItemKind kind;
    const char* picture;
};

const wxItemKind N = wxITEM_NORMAL;
const wxItemKind C = wxITEM_CHECK;
const wxItemKind R = wxITEM_RADIO;

const MenuCommandRow kCommands[] = {
    {5000, "&Open...\tCtrl-X", "Open image files for testing", N, "file_open.bmp"},
    {7999, "Open with the same &ROIs...", "Open images and apply the same ROIs to them", N, "file_openwithsameroi.bmp"},
    {8000, "Open with auto ROI...", "Open images and automatically detect ROIs", N, nullptr},
    {5003, "&Save Workspace\tCtrl-S", "Save current work session", N, "work_save.bmp"},
    {5004, "Save Workspace &As...\tCtrl-Shift-S", "Save current work session to file", N, "work_save_as.bmp"},
    {8003, "Export table to HTML...", "Export the table to HTML file", N, nullptr},
    {8004, "Export table to Excel XML...", "Export the table to Excel XML file", N, nullptr},
    {8047, "Save MTF to image file...", "Save MTF to image file...", N, nullptr},
    {8048, "Save ESF(LSF) to image file...", "Save ESF(LSF) to image file...", N, nullptr},
    {8049, "Save MTF to a text file...", "Save MTF to a text file...", N, nullptr},
    {8050, "Save ESF to a text file...", "Save ESF to a text file...", N, nullptr},
    {8051, "Save LSF to a text file...", "Save LSF to a text file...", N, nullptr},
    {5010, "&Print...", "Print", N, "print_button.bmp"},
    {5011, "Print &Setup...", "", N, nullptr},
    {5013, "Print Pre&view", "", N, nullptr},
    {5006, "E&xit\tAlt-X", "", N, nullptr},
    {5007, "&Undo\tCtrl-Z", "Undo", N, "undo.bmp"},
    {5008, "&Redo\tCtrl-Y", "Redo", N, "redo.bmp"},
    {8052, "Create Test Table...", "Create Test Table...", N, nullptr},
    {8053, "Automatic ROI detection...", "Automatic ROI detection...", N, nullptr},
    {8056, "&ROI detection settings...", "ROI detection settings", N, nullptr},
    {8059, "Navigate next\tRight", "Navigate next ROI", N, nullptr},
    {8060, "Navigate previous\tLeft", "Navigate previous ROI", N, nullptr},
    {8061, "Delete ROI\tBackspace", "Delete ROI", N, nullptr},
    {8019, "Show MTF", "", C, nullptr},
    {8020, "Show LSF", "", C, nullptr},
    {8021, "Show ESF", "", C, nullptr},
    {8022, "Show MTF vs. distance", "Show MTF vs. distance", C, nullptr},
    {8026, "Off", "", R, nullptr},
    {8027, "2x", "", R, nullptr},
    {8028, "4x", "", R, nullptr},
    {8023, "Show the best MTF50", "", N, nullptr},
    {8024, "Show the worst MTF50", "", N, nullptr},
    {8025, "Show mean data", "", C, nullptr},
    {8014, "&Navigator", "", C, nullptr},
    {8015, "&ROI", "", C, nullptr},
    {8016, "&Measurements", "", C, nullptr},
    {8017, "&EXIF data", "", C, nullptr},
    {8018, "&Table", "", C, nullptr},
    {8011, "&Reset Window Layout", "", N, nullptr},
    {8039, "Add &Data\tInsert", "Add active measurements to the table", N, "table_addtotable.bmp"},
    {8040, "&Add All\tCtrl-Insert", "Add all measurements to the table", N, "table_addall.bmp"},
    {8041, "&Remove Selected\tDel", "Remove selected rows from the table", N, "table_removeselected.bmp"},
    {8042, "Re&move All\tCtrl-Del", "Clean the table", N, "table_removeall.bmp"},
    {8054, "&Table Export Settings...", "Table Export Settings...", N, nullptr},
    {8055, "&Calculations Settings...", "Calculations setings", N, "settings_button.bmp"},
    {8057, "&Refresh Current Document", "Refresh Current Document", N, nullptr},
    {8058, "&Refresh All Documents", "Refresh All Documents", N, nullptr},
    {8065, "&Veltrane Online", "", N, nullptr},
    {5014, "&About\tF1", "", N, nullptr},
};

// An item of a menu: a command (with a menu text of its own where text is set), a
// separator, or the "Antialiasing" submenu.
struct MenuItem
{
    int id;
    const char* text = nullptr;
};

const int kSeparator = 0;
const int kAntialiasing = 1;
const int kAntialiasingItems[] = {8026, 8027, 8028};

struct ExpectedMenu
{
    const char* title;
    std::vector<MenuItem> items;
};

const int sep = kSeparator;
const ExpectedMenu kMenuBar[] = {
    {"&File", {{5000}, {7999}, {8000}, {sep}, {5003}, {5004}, {sep}, {8003}, {8004}, {sep}, {8047}, {8048}, {sep},
               {8049}, {8050}, {8051}, {sep}, {5010}, {5011}, {5013}, {sep}, {5006}}},
    {"&Edit", {{5007}, {5008}}},
    {"&Tools", {{8052}, {8053}}},
    {"&ROI", {{8053}, {8056, "&ROI detection settings..."}, {sep}, {8059}, {8060}, {8061}}},
    {"&View", {{8019}, {8020}, {8021}, {8022}, {kAntialiasing}, {sep}, {8023}, {8024}, {8025}, {sep}, {8014},
               {8015}, {8016}, {8017}, {8018}, {sep}, {8011}}},
    {"&Table", {{8039}, {8040}, {8041}, {8042}}},
    {"&Settings", {{8054}, {8055}, {8056, "&Auto ROI settings..."}, {8057}, {8058}}},
    {"&Help", {{8065}, {sep}, {5014}}},
};

// What the toolkit changes in the table's items on this platform: GTK refuses unmodified
// arrow keys as menu accelerators, so the two navigation items show no key (the main frame
// runs the keys all the same), and the toolkit gives its standard ids its own help text where
// the item has none.
const struct
{
    int id;
    const char* text;
    const char* help;
} kToolkitChanges[] = {
    {8059, "Navigate next", nullptr},
    {8060, "Navigate previous", nullptr},
    {5006, nullptr, "Quit this program"},
    {5014, nullptr, "Show about dialog"},
};

// Checks one menu item against the row of its command in the table above.
void ExpectCommand(const wxMenuItem& item, int id, const char* text, const std::string& where)
{
    const MenuCommandRow* row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                             [id](const MenuCommandRow& r) { return r.id == id; });
    ASSERT_NE(row, std::end(kCommands)) << id;
    std::string shown_text = text ? text : row->text;
    std::string shown_help = row->help;
    for (const auto& change : kToolkitChanges)
        if (change.id == id)
        {
            shown_text = change.text ? change.text : shown_text;
            shown_help = change.help ? change.help : shown_help;
        }
    EXPECT_EQ(item.GetId(), id) << where;
    EXPECT_EQ(item.GetItemLabel().ToStdString(), shown_text) << where;
    EXPECT_EQ(item.GetHelp().ToStdString(), shown_help) << where;
    EXPECT_EQ(item.GetKind(), row->kind) << where;
    if (!row->picture)
    {
        EXPECT_FALSE(item.GetBitmap().IsOk()) << where;
        return;
    }
    ASSERT_TRUE(item.GetBitmap().IsOk()) << where;
    EXPECT_TRUE(testsupport::ImagesMatch(item.GetBitmap().ConvertToImage(),
                                         LoadResourceBitmap(row->picture).ConvertToImage(), 0))
        << where << ": " << row->picture;
}

} // namespace

// The menu bar item by item, as the user reads it: every menu in order, and in each every
// item with its id, its text and shortcut key, its status-bar help, its kind and its picture.
TEST_F(MainFrameTest, TheMenuBarShowsEveryCommandWithItsTextHelpKindAndPicture)
{
    wxMenuBar* bar = mp_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), std::size(kMenuBar));
    for (size_t m = 0; m < std::size(kMenuBar); ++m)
    {
        const ExpectedMenu& expected = kMenuBar[m];
        EXPECT_EQ(bar->GetMenuLabel(m), expected.title);
        const wxMenu& menu = *bar->GetMenu(m);
        // No file has been opened in this settings home, so "&File" has no recent files.
        ASSERT_EQ(menu.GetMenuItemCount(), expected.items.size()) << expected.title;
        for (size_t i = 0; i < expected.items.size(); ++i)
        {
            const wxMenuItem& item = *menu.FindItemByPosition(i);
            const std::string where = std::string(expected.title) + ", item " + std::to_string(i);
            const MenuItem& entry = expected.items[i];
            if (entry.id == kSeparator)
                EXPECT_TRUE(item.IsSeparator()) << where;
            else if (entry.id == kAntialiasing)
            {
                ASSERT_TRUE(item.IsSubMenu()) << where;
                EXPECT_EQ(item.GetItemLabel().ToStdString(), "Antialiasing") << where;
                EXPECT_EQ(item.GetHelp().ToStdString(), "") << where;
                const wxMenu& submenu = *item.GetSubMenu();
                ASSERT_EQ(submenu.GetMenuItemCount(), std::size(kAntialiasingItems));
                for (size_t k = 0; k < std::size(kAntialiasingItems); ++k)
                    ExpectCommand(*submenu.FindItemByPosition(k), kAntialiasingItems[k], nullptr,
                                  "Antialiasing, item " + std::to_string(k));
            }
            else
                ExpectCommand(item, entry.id, entry.text, where);
        }
    }

    // The key after the tab is the item's accelerator; the rest is the label the user reads.
    const wxAcceleratorEntry* open = bar->FindItem(wxID_OPEN)->GetAccel();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetKeyCode(), 'X');
    EXPECT_EQ(open->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(bar->FindItem(ID_TABLE_REMOVE_SELECTED)->GetItemLabelText(), "Remove Selected");
}

TEST_F(MainFrameTest, TheThreeToolbarsAreDockedAtTheTop)
{
    const struct
    {
        const char* name;
        const char* caption;
    } panes[] = {{"file_tb", "File"}, {"plot_tb", "Plot"}, {"table_tb", "Table"}};
    for (const auto& pane : panes)
    {
        const wxAuiPaneInfo& info = mp_frame->GetPaneManager().GetPane(pane.name);
        ASSERT_TRUE(info.IsOk()) << pane.name;
        EXPECT_TRUE(info.IsToolbar()) << pane.name;
        EXPECT_EQ(info.caption, pane.caption);
        EXPECT_EQ(info.dock_direction, wxAUI_DOCK_TOP) << pane.name;
        EXPECT_FALSE(info.IsLeftDockable()) << pane.name;
        EXPECT_FALSE(info.IsRightDockable()) << pane.name;
    }

    const int sep = wxID_SEPARATOR;
    wxAuiToolBar& file = *ToolBar(*mp_frame, "file_tb");
    const std::vector<int> file_tools = ToolIds(file);
    EXPECT_EQ(std::vector<int>(file_tools.begin(), file_tools.begin() + 7),
              (std::vector<int>{wxID_OPEN, ID_OPEN_WITH_SAME_ROI, wxID_SAVE, sep, wxID_UNDO, wxID_REDO, sep}));
    EXPECT_EQ(file_tools.back(), ID_FRAME_FIELD);
    wxAuiToolBar& table = *ToolBar(*mp_frame, "table_tb");
    EXPECT_EQ(ToolIds(table),
              (std::vector<int>{ID_TABLE_ADD, ID_TABLE_ADD_ALL, ID_TABLE_REMOVE_SELECTED, ID_TABLE_REMOVE_ALL}));
    EXPECT_EQ(table.FindTool(ID_TABLE_ADD)->GetShortHelp(), "Add active measurements to the table");

    wxAuiToolBar& plot = *ToolBar(*mp_frame, "plot_tb");
    EXPECT_EQ(plot.FindTool(ID_SHOW_ESF)->GetShortHelp(), "Show Edge Spread Function(ESF)");
    EXPECT_EQ(plot.FindTool(ID_SHOW_ESF)->GetKind(), wxITEM_CHECK);
    EXPECT_TRUE(plot.FindTool(ID_SHOW_ESF)->GetBitmapBundle().IsOk());
    auto* gamma = dynamic_cast<wxTextCtrl*>(mp_frame->FindWindow(ID_GAMMA_FIELD));
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->GetParent(), &plot);
    EXPECT_EQ(gamma->GetValue(), "0.00");
    EXPECT_EQ(gamma->GetName(), "text");
    auto* channel = dynamic_cast<wxComboBox*>(mp_frame->FindWindow(ID_CHANNEL_SELECTOR));
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetCount(), 4u);
    EXPECT_EQ(channel->GetString(0), "R-Channel");
    EXPECT_EQ(channel->GetValue(), "Y-Channel"); // the luminance, the channel at start
}

TEST_F(MainFrameTest, TheFileToolbarsOverflowMenuEndsWithRestoreDefault)
{
    // Room for the whole toolbar beside the side panes.
    WidenWindow();
    std::vector<int> commands;
    mp_frame->Bind(wxEVT_MENU, [&commands](wxCommandEvent& event) { commands.push_back(event.GetId()); },
                   ID_RESET_LAYOUT);
    wxAuiToolBar& file = *ToolBar(*mp_frame, "file_tb");
    ASSERT_TRUE(testsupport::FocusWindow(file));

    // The overflow menu runs its own loop; the timer answers it from there: Up selects the
    // last item, Return chooses it.
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        wxUIActionSimulator keys;
        keys.Char(WXK_UP);
        keys.Char(WXK_RETURN);
    });
    answer.StartOnce(700);
    const wxSize size = file.GetClientSize();
    testsupport::ClickAt(file, wxPoint(size.x - 6, size.y / 2));
    EXPECT_TRUE(WaitUntil([&commands] { return !commands.empty(); }));
    EXPECT_EQ(commands, std::vector<int>{ID_RESET_LAYOUT});
}

TEST_F(MainFrameTest, ARecentFileEntryOpensItsFile)
{
    const wxString image = ImageFile("recent.png");
    mp_manager->CreateDocument(image, wxDOC_SILENT);
    mp_manager->CloseDocuments(true);
    PumpEvents();
    ASSERT_TRUE(mp_manager->GetDocumentsVector().empty());

    // The entry sits at the end of the File menu, below Exit and a separator.
    wxMenu* file = mp_frame->GetMenuBar()->GetMenu(0);
    const wxMenuItem* entry = file->FindItemByPosition(file->GetMenuItemCount() - 1);
    EXPECT_EQ(entry->GetId(), wxID_FILE1);
    EXPECT_TRUE(file->FindItemByPosition(file->GetMenuItemCount() - 2)->IsSeparator());
    EXPECT_EQ(file->FindItemByPosition(file->GetMenuItemCount() - 3)->GetId(), wxID_EXIT);

    wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
    choose.SetEventObject(file);
    mp_frame->ProcessWindowEvent(choose);
    PumpEvents();
    ASSERT_EQ(mp_manager->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(mp_manager->GetDocumentsVector()[0]->GetFilename(), image);
}
