// The main frame as the documents' host: message boxes and progress dialogs over the frame.
#include "app/frame/main_frame.h"
#include "expect_message.h"
#include "main_frame_fixture.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/testing.h>

namespace
{

// Lists every top-level window that is a progress dialog, in wxTopLevelWindows order; the tests
// count these to see how the dialogs nest.
std::vector<wxProgressDialog*> ProgressDialogs()
{
    std::vector<wxProgressDialog*> dialogs;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxProgressDialog*>(window))
            dialogs.push_back(dialog);
    return dialogs;
}

} // namespace

TEST_F(MainFrameTest, MessagesStandOverTheFrameAndReturnTheAnswer)
{
    int answer = 0;
    // wxTEST_DIALOG answers the message box with wxID_CANCEL after ExpectMessage checks its text,
    // caption and parent; ShowMessage turns that answer into wxCANCEL.
    wxTEST_DIALOG(answer = GetDocumentHost().ShowMessage("Couldn't open file a.png", "Open error",
                                                         wxOK | wxCANCEL | wxICON_ERROR),
                  ExpectMessage("Couldn't open file a.png", "Open error", mp_frame, wxID_CANCEL));
    EXPECT_EQ(answer, wxCANCEL);
}

TEST_F(MainFrameTest, ProgressDialogsNestOverTheFrame)
{
    {
        // Each scope opens a dialog of its own over the frame for as long as the scope lives.
        CProgressDialogScope outer("Opening group of files", "Opening group of files", 300);
        ASSERT_EQ(ProgressDialogs().size(), 1u);
        wxProgressDialog* first = ProgressDialogs()[0];
        EXPECT_EQ(first->GetParent(), mp_frame);
        EXPECT_EQ(first->GetTitle(), "Opening group of files");
        EXPECT_EQ(first->GetRange(), 300);
        EXPECT_TRUE(outer.Update(100, "b.png"));
        EXPECT_EQ(first->GetValue(), 100);
        EXPECT_EQ(first->GetMessage(), "b.png");
        {
            CProgressDialogScope inner("Opening workspace", "Opening workspace", 2);
            EXPECT_EQ(ProgressDialogs().size(), 2u);
            // Updates go to the innermost dialog; an update at the end of its range keeps it
            // open without waiting for the user.
            EXPECT_TRUE(inner.Update(2, "c.png"));
            // The outer dialog keeps its value of 100 while the inner one is updated.
            EXPECT_EQ(first->GetValue(), 100);
        }
        // A dialog closed at the end of its scope leaves the window list only after pending events
        // run.
        testsupport::PumpEvents();
        EXPECT_EQ(ProgressDialogs().size(), 1u);
        EXPECT_EQ(ProgressDialogs()[0], first);
    }
    testsupport::PumpEvents();
    EXPECT_TRUE(ProgressDialogs().empty());
}

TEST_F(MainFrameTest, TheBusyCursorNests)
{
    {
        CBusyCursorScope outer;
        CBusyCursorScope inner;
        // Both scopes are open at once here; only after both have ended is the program no longer
        // busy.
        EXPECT_TRUE(wxIsBusy());
    }
    EXPECT_FALSE(wxIsBusy());
}
