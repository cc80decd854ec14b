// Message boxes and dialogs are answered with the toolkit's own test hook.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

namespace
{

TEST(ExpectedDialogs, AreAnsweredWithoutShowingThem)
{
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("Go on?", "Question", wxYES_NO),
                  wxExpectModal<wxMessageDialog>(wxNO).Describe("the question"));
    EXPECT_EQ(answer, wxNO);
}

} // namespace
