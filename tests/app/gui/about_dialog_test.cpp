// The About box: what it shows, how it closes, and the Help menu's command that opens it.
#include "app/frame/about_dialog.h"
#include "app/frame/main_frame.h"
#include "main_frame_fixture.h"
#include "support/gui/dialog_answers.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "support/gui/window_capture.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <vector>

namespace
{

// Collects the window's direct children of one control type, in the order the toolkit keeps them.
// The tests index the result (texts[0] to texts[2]), so they depend on that order. Controls inside
// a nested panel are not children of the dialog and are not found.
template <class Control>
std::vector<Control*> Controls(wxWindow& window)
{
    std::vector<Control*> found;
    for (wxWindow* child : window.GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    return found;
}

TEST(AboutDialog, ShowsTheVersionTheLinkAndTheCredits)
{
    CAboutDialog dialog;
    // Create(nullptr) builds the box with no parent. The assertion stops the test if creation
    // fails, since every lookup below would search an empty window.
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(dialog.GetTitle(), "About Veltrane 2.13 Platform");
    // The class name from the run-time class info must be the dialog's own, not one of its base
    // classes'.
    EXPECT_EQ(wxString(dialog.GetClassInfo()->GetClassName()), "CAboutDialog");

    const std::vector<wxStaticText*> texts = Controls<wxStaticText>(dialog);
    // Exactly three static texts: the bold title, the description and the credits. Any extra text
    // would shift the indices the checks below use.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->GetLabel(), "Veltrane 2.13 Platform");
    EXPECT_TRUE(texts[0]->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    // The title is two points larger than the toolkit's normal font, as well as bold.
    EXPECT_EQ(texts[0]->GetFont().GetPointSize(), wxNORMAL_FONT->GetPointSize() + 2);
    EXPECT_TRUE(texts[1]->GetLabel().StartsWith(
        "Veltrane 2.13 Platform (build 4936) for Linux\nan image quality testing application\n\n"));
    const wxString credits = texts[2]->GetLabel();
    EXPECT_TRUE(credits.StartsWith("This software is based in part on:\n"));
    // Each library is searched for from where the one before it was found, so the loop also checks
    // their order. If one is missing, from becomes npos and every later search fails too.
    size_t from = 0;
    for (const char* library : {"\n  jpeglib", "\n  libpng", "\n  libtiff", "\n  zlib", "\n  wxWidgets"})
    {
        const size_t at = credits.find(library, from);
        EXPECT_NE(at, wxString::npos) << library << " in its place";
        from = at;
    }

    const std::vector<wxHyperlinkCtrl*> links = Controls<wxHyperlinkCtrl>(dialog);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetURL(), "https://www.veltrane.com");
    EXPECT_EQ(links[0]->GetLabel(), "https://www.veltrane.com");

    const std::vector<wxStaticBitmap*> pictures = Controls<wxStaticBitmap>(dialog);
    ASSERT_EQ(pictures.size(), 1u);
    // 57 by 64: the picture check below takes its middle row at 64 / 2 = 32.
    EXPECT_EQ(pictures[0]->GetBitmap().GetSize(), wxSize(57, 64));

    const auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
}

TEST(AboutDialog, OKOrTheCloseBoxEndsIt)
{
    CAboutDialog by_ok;
    ASSERT_TRUE(by_ok.Create(nullptr));
    // RunModal runs the lambda while the box is modal. Clicking OK must end the modal loop with
    // wxID_OK.
    EXPECT_EQ(testsupport::RunModal(by_ok, [&by_ok] { testsupport::ClickButton(by_ok, wxID_OK); }), wxID_OK);

    CAboutDialog by_close;
    ASSERT_TRUE(by_close.Create(nullptr));
    // Closing from the title bar must also end the modal loop. Its return code is not checked
    // here.
    testsupport::RunModal(by_close, [&by_close] { by_close.Close(); });
    EXPECT_FALSE(by_close.IsModal());
}

// The link comes before the button: were it to keep the focus, Enter would open the web site.
TEST(AboutDialog, EnterOrEscapeClosesItAndNeitherFollowsTheLink)
{
    for (int key : {WXK_RETURN, WXK_ESCAPE})
    {
        // A new box for each key, so the first key's close leaves nothing behind for the second.
        CAboutDialog dialog;
        ASSERT_TRUE(dialog.Create(nullptr));
        const wxWindow* ok = dialog.FindWindow(wxID_OK);
        // Enter activates the default item, so that item must be the OK button.
        EXPECT_EQ(dialog.GetDefaultItem(), ok);
        int links_followed = 0;
        // Handled here, a followed link opens no browser.
        dialog.Bind(wxEVT_HYPERLINK, [&links_followed](wxHyperlinkEvent&) { ++links_followed; });
        const wxWindow* focus = nullptr;
        // The key is pressed only once the box is active and some window has the focus, so it
        // cannot arrive before the box takes input. The second wait, with its own limit, gives the
        // box time to close.
        const int code = testsupport::RunModal(dialog, [&dialog, &focus, key] {
            testsupport::WaitUntil([&dialog] { return dialog.IsActive() && wxWindow::FindFocus() != nullptr; });
            focus = wxWindow::FindFocus();
            testsupport::PressKey(key);
            testsupport::WaitUntil([&dialog] { return !dialog.IsModal(); }, 2000);
        });
        // The focus must be on OK, not on the link that comes before it.
        EXPECT_EQ(focus, ok) << key;
        EXPECT_EQ(code, wxID_OK) << key; // the box has no Cancel: Escape stands for OK
        EXPECT_EQ(links_followed, 0) << key;
    }
}

TEST(AboutDialog, ItsPictureAndTextsShow)
{
    CAboutDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.Show();
    ASSERT_TRUE(testsupport::WaitUntil([&dialog] { return dialog.IsShownOnScreen(); }));
    const wxImage shown = testsupport::CaptureClientArea(dialog);
    ASSERT_TRUE(shown.IsOk());
    // The picture's tile: its dark left side, then its light right side, in the picture's middle row.
    const wxStaticBitmap& picture = *Controls<wxStaticBitmap>(dialog)[0];
    // The picture is a direct child of the box, so its position is in the same client coordinates
    // as the captured image.
    const wxPoint middle = picture.GetPosition() + wxPoint(0, 32);
    // Of the 57-pixel width, x + 12 lies in the dark left side and x + 50 in the light right side.
    EXPECT_LT(shown.GetRed(middle.x + 12, middle.y), 80);
    EXPECT_GT(shown.GetRed(middle.x + 50, middle.y), 200);
    // When the environment variable names a folder, the capture is also saved there as a PNG for
    // inspection. Otherwise nothing is written.
    if (const char* keep = std::getenv("VELTRANE_PLOT_RENDERS"))
        testsupport::SaveClientArea(dialog, std::string(keep) + "/about_box.png");
    // Hiding and then pumping events lets the pending window events run before the box is
    // destroyed at the end of the scope.
    dialog.Hide();
    testsupport::PumpEvents();
}

TEST_F(MainFrameTest, AboutOpensTheAboutBoxOverTheFrame)
{
    wxWindow* parent = nullptr;
    // Answers the About box that wxTEST_DIALOG waits for and records the box's parent. OnInvoked
    // is const, so it writes through a pointer to the test's local variable instead of a member.
    class ExpectAbout : public wxExpectModalBase<CAboutDialog, ExpectAbout>
    {
    public:
        explicit ExpectAbout(wxWindow*& parent) : m_parent(&parent) {}

    protected:
        int OnInvoked(CAboutDialog* dialog) const override
        {
            *m_parent = dialog->GetParent();
            return wxID_OK;
        }

    private:
        wxWindow** m_parent;
    };
    // Fails unless running the command shows a CAboutDialog modally. The answer wxID_OK closes it.
    wxTEST_DIALOG(RunCommand(wxID_ABOUT), ExpectAbout(parent));
    // The box must stand over the main frame, not over some other window or none.
    EXPECT_EQ(parent, mp_frame);
}

} // namespace
