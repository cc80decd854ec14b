// Real key presses through the X server: the menus' shortcuts act wherever the focus is in
// the main window, a key that runs a command goes no further, and text fields and the
// results grid keep the keys they edit and move with.
#include "app/frame/main_frame.h"
#include "dialogs/file_dialog.h"
#include "document/image_document.h"
#include "fake_results_pane.h"
#include "key_recorder.h"
#include "main_frame_fixture.h"
#include "menu_by_key.h"
#include "resources/command_ids.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "view/image/image_view.h"

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{

using testsupport::FocusWindow;
using testsupport::PressKey;
using testsupport::PumpEvents;
using testsupport::WaitUntil;

class KeyboardTest : public MainFrameTest
{
protected:
    KeyboardTest()
        : MainFrameTest(wxCLASSINFO(CImageView)), m_dialog([this](const FileDialogRequest& request) {
              saves += request.message == "Save Workspace";
              return FileDialogAnswer();
          })
    {
        WidenWindow();
        mp_manager->CreateDocument(ImageFile("edge.png"), wxDOC_SILENT);
        document = dynamic_cast<CImageDocument*>(mp_manager->GetDocumentsVector().at(0));
        m_canvas_keys = std::make_unique<KeyRecorder>(Canvas());
        EXPECT_TRUE(document->TrySubmitAdd(EdgeROI(0)));
        RemovePane("TablePanel");
        table = new FakeResultsPane(mp_frame);
        table->selected = {1};
        mp_frame->GetPaneManager().AddPane(table, wxAuiPaneInfo().Name("TablePanel").Bottom().BestSize(300, 150));
        mp_frame->GetPaneManager().Update();
        for (int id : {ID_TABLE_ADD, ID_TABLE_REMOVE_SELECTED, ID_NEXT_ROI, ID_DELETE_ROI})
            mp_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); }, id);
        PumpEvents();
    }

    wxWindow& Canvas() { return ImageWindow(0); }
    bool CanvasGot(int keycode) { return m_canvas_keys->Got(keycode); }
    wxTextCtrl& GammaField() { return *dynamic_cast<wxTextCtrl*>(mp_frame->FindWindow(ID_GAMMA_FIELD)); }
    // Presses the key and gives its command, if any, time to run.
    void Press(int keycode, int modifiers = wxMOD_NONE)
    {
        PressKey(keycode, modifiers);
        WaitUntil([] { return false; }, 100);
    }

    CImageDocument* document = nullptr;
    FakeResultsPane* table = nullptr;
    std::vector<int> commands;
    int saves = 0;
    CFileDialogReplacement m_dialog;
    std::unique_ptr<KeyRecorder> m_canvas_keys;
};

} // namespace

TEST_F(KeyboardTest, ShortcutsActFromTheImageWindowAndGoNoFurther)
{
    ASSERT_TRUE(FocusWindow(Canvas()));
    Press(WXK_INSERT);
    Press(WXK_DELETE);
    Press(WXK_RIGHT);
    Press(WXK_BACK);
    Press('S', wxMOD_CONTROL);
    EXPECT_EQ(commands, (std::vector<int>{ID_TABLE_ADD, ID_TABLE_REMOVE_SELECTED, ID_NEXT_ROI, ID_DELETE_ROI}));
    EXPECT_EQ(saves, 1); // no workspace yet: save asks for a file name
    for (int key : {int(WXK_INSERT), int(WXK_DELETE), int(WXK_RIGHT), int(WXK_BACK), int('S')})
        EXPECT_FALSE(CanvasGot(key)) << key;

    // A key that is no shortcut reaches the window.
    Press('A');
    EXPECT_TRUE(CanvasGot('A'));
    // Undo takes back the ROI added with the document.
    Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(document->GetROINumber(), 0);
}

// While the image window has the focus, as from anywhere, a menu opens with the mnemonic of
// its title and the first one with F10.
TEST_F(KeyboardTest, TheMenusOpenFromTheImageWindowByTheirMnemonicsAndF10)
{
    const wxMenuBar& bar = *mp_frame->GetMenuBar();
    const struct
    {
        int key;
        int modifiers;
        wxMenu* menu;
    } presses[] = {
        {'f', wxMOD_ALT, bar.GetMenu(bar.FindMenu("File"))},
        {'v', wxMOD_ALT, bar.GetMenu(bar.FindMenu("View"))},
        {WXK_F10, wxMOD_NONE, bar.GetMenu(0)},
    };
    for (const auto& press : presses)
    {
        SCOPED_TRACE(press.key);
        ASSERT_TRUE(FocusWindow(Canvas()));
        EXPECT_EQ(MenuOpenedByKey(*mp_frame, press.key, press.modifiers), press.menu);
    }
}

TEST_F(KeyboardTest, AShortcutWhoseCommandIsDisabledDoesNothing)
{
    table->selected.clear();
    ASSERT_TRUE(FocusWindow(Canvas()));
    Press(WXK_DELETE);
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(CanvasGot(WXK_DELETE));
}

TEST_F(KeyboardTest, ToolbarFieldsKeepTheirEditingKeys)
{
    wxTextCtrl& field = GammaField();
    // Typed in while the field has the focus: until then it shows the gamma setting.
    ASSERT_TRUE(FocusWindow(field));
    field.ChangeValue("1.25");
    field.SetInsertionPointEnd();
    Press(WXK_BACK);
    EXPECT_EQ(field.GetValue(), "1.2");
    Press(WXK_LEFT);
    Press(WXK_DELETE);
    EXPECT_EQ(field.GetValue(), "1.");
    Press(WXK_INSERT);
    Press(WXK_RIGHT);
    Press(WXK_INSERT, wxMOD_CONTROL);
    Press(WXK_DELETE, wxMOD_CONTROL);
    EXPECT_TRUE(commands.empty());
    // The field has no undo of its own; the document's undo must not run in its place.
    Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(document->GetROINumber(), 1);

    // A shortcut that edits nothing acts from the field as from anywhere.
    Press('S', wxMOD_CONTROL);
    EXPECT_EQ(saves, 1);
}

TEST_F(KeyboardTest, TheResultsGridKeepsItsNavigationKeys)
{
    wxGrid& grid = *table->grid;
    grid.SetGridCursor(0, 0);
    ASSERT_TRUE(FocusWindow(Canvas()));
    grid.SetFocus();
    ASSERT_TRUE(WaitUntil([&grid] {
        const wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == &grid || focus->GetParent() == &grid);
    }));
    Press(WXK_RIGHT);
    EXPECT_EQ(grid.GetGridCursorCol(), 1);
    Press(WXK_DOWN);
    EXPECT_EQ(grid.GetGridCursorRow(), 1);
    EXPECT_TRUE(commands.empty());

    // The table commands stay shortcuts in the grid.
    Press(WXK_DELETE);
    Press(WXK_INSERT);
    EXPECT_EQ(commands, (std::vector<int>{ID_TABLE_REMOVE_SELECTED, ID_TABLE_ADD}));
}
