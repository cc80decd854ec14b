// The main frame's menu bar, toolbars and recent-file list as the user meets them.
#include "app/image_doc_manager.h"
#include "app/main_frame.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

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

} // namespace

TEST_F(MainFrameTest, TheMenuBarHoldsTheEightMenusInOrder)
{
    wxMenuBar* bar = mp_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const char* const titles[] = {"&File", "&Edit", "&Tools", "&ROI", "&View", "&Table", "&Settings", "&Help"};
    ASSERT_EQ(bar->GetMenuCount(), WXSIZEOF(titles));
    for (size_t i = 0; i < WXSIZEOF(titles); ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);

    const wxMenuItem* open = bar->GetMenu(0)->FindItemByPosition(0);
    EXPECT_EQ(open->GetId(), wxID_OPEN);
    EXPECT_EQ(open->GetItemLabelText(), "Open...");
    EXPECT_EQ(open->GetHelp(), "Open image files for testing");
    ASSERT_NE(open->GetAccel(), nullptr);
    EXPECT_EQ(open->GetAccel()->GetKeyCode(), 'X');
    EXPECT_EQ(open->GetAccel()->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(bar->GetMenu(0)->FindItemByPosition(21)->GetId(), wxID_EXIT);
    EXPECT_EQ(bar->GetMenu(7)->FindItemByPosition(2)->GetId(), wxID_ABOUT);

    // One command, two menu texts.
    EXPECT_EQ(bar->GetMenu(3)->FindItemByPosition(1)->GetItemLabelText(), "ROI detection settings...");
    EXPECT_EQ(bar->GetMenu(6)->FindItemByPosition(2)->GetItemLabelText(), "Auto ROI settings...");
    EXPECT_EQ(bar->GetMenu(6)->FindItemByPosition(2)->GetId(), ID_AUTO_ROI_SETTINGS);

    const wxMenuItem* antialiasing = bar->GetMenu(4)->FindItemByPosition(4);
    ASSERT_TRUE(antialiasing->IsSubMenu());
    EXPECT_EQ(antialiasing->GetItemLabelText(), "Antialiasing");
    EXPECT_EQ(antialiasing->GetSubMenu()->GetMenuItemCount(), 3u);
    EXPECT_EQ(antialiasing->GetSubMenu()->FindItemByPosition(1)->GetId(), ID_ANTIALIASING_2X);
    EXPECT_EQ(antialiasing->GetSubMenu()->FindItemByPosition(1)->GetKind(), wxITEM_RADIO);
    EXPECT_TRUE(bar->FindItem(ID_SHOW_MTF)->IsCheckable());
    EXPECT_EQ(bar->FindItem(ID_TABLE_REMOVE_SELECTED)->GetItemLabel(), "&Remove Selected\tDel");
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
