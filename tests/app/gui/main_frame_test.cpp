// The main window: its title and status line, the services it lends the image windows, the
// files dropped on it, and what it keeps when it closes.
#include "app/frame/child_frame_icons.h"
#include "app/frame/main_frame.h"
#include "app/frame/main_window.h"
#include "document/image_document.h"
#include "framed_test_view.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "settings/calculations_settings_values.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include <limits>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

// The first idle pass puts the settings summary into the first field; the defaults give this
// text (the settings store's description of the default settings).
const char kDefaultSummary[] =
    "Sampling:10; Int:L; Edge:Int; BT.709; DT101; LR:T; Align:T; Hamm:T; HR:40.0; DTF corr:T; gamma:1";

// The pixels of the status bar as shown now: a repaint would come with an idle pass, which
// takes the progress bar away.
wxImage StatusPixels(wxStatusBar& bar)
{
    return testsupport::CaptureClientAreaAsShown(bar);
}

// Looks up field i's rectangle; if the bar refuses, the failure is recorded and an all-zero
// rectangle comes back, so later checks fail instead of crashing.
wxRect Field(wxStatusBar& bar, int i)
{
    wxRect rect;
    EXPECT_TRUE(bar.GetFieldRect(i, rect));
    return rect;
}

// How many pixels of the row, from x on, are black before the first one that is not.
int BlackRun(const wxImage& image, int x, int y)
{
    int run = 0;
    // A pixel counts only when all three channels are 0, and the loop stops at the right edge: a
    // row black from x=10 to the end of a 200-pixel image gives 190.
    while (x + run < image.GetWidth() && image.GetRed(x + run, y) == 0 && image.GetGreen(x + run, y) == 0 &&
           image.GetBlue(x + run, y) == 0)
        ++run;
    return run;
}

} // namespace

TEST_F(MainFrameTest, ShowsTheProductTitleAndFiveStatusFields)
{
    EXPECT_EQ(mp_frame->GetTitle(), "Veltrane 2.13 Platform");
    wxStatusBar* bar = mp_frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), "status_line");
    ASSERT_EQ(bar->GetFieldsCount(), 5);
    // The -1 lets the first field stretch over whatever the four fixed-width fields leave.
    const int widths[] = {-1, 80, 80, 150, 80};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar->GetStatusWidth(i), widths[i]) << "field " << i;
}

TEST_F(MainFrameTest, TheFirstFieldSaysReadyUntilTheFirstIdlePass)
{
    // Closes the fixture's window and opens a fresh one without pumping events, so no idle pass
    // has run yet.
    CloseWindow();
    // As start-up leaves it, before the main loop has run.
    mp_frame = OpenMainWindow(*mp_manager);
    wxStatusBar& bar = *mp_frame->GetStatusBar();
    EXPECT_EQ(bar.GetStatusText(0), "Ready");
    // Before the first idle pass the title is still the bare one set at creation, not the full
    // product title.
    EXPECT_EQ(mp_frame->GetTitle(), "wxVorlin");

    // Waiting until the window is shown and then pumping gives the first idle pass its turn, which
    // fills in the summary, the tooltip and the title.
    WaitUntil([this] { return mp_frame->IsShownOnScreen(); });
    PumpEvents();
    EXPECT_EQ(bar.GetStatusText(0), kDefaultSummary);
    ASSERT_NE(bar.GetToolTip(), nullptr);
    EXPECT_EQ(bar.GetToolTip()->GetTip(), CCalculationsSettingsValues::settings_block);
    EXPECT_EQ(mp_frame->GetTitle(), "Veltrane 2.13 Platform");
}

TEST_F(MainFrameTest, AProgressBarCoversItsFractionOfTheFirstField)
{
    WidenWindow();
    wxStatusBar& bar = *mp_frame->GetStatusBar();
    const wxRect field = Field(bar, 0);
    // The expected runs use integer division: a 401-pixel field expects 200 black pixels at 0.5
    // and 100 at 0.25, and more than 100 pixels keeps the two fractions apart.
    ASSERT_GT(field.width, 100);

    // The bar's black outline runs along the field's top row for the bar's width; the
    // background's outline beyond it is grey.
    mp_frame->ShowProgress(0.5f, "");
    EXPECT_EQ(BlackRun(StatusPixels(bar), field.x, field.y), field.width / 2);
    mp_frame->ShowProgress(0.25f, "Detecting");
    EXPECT_EQ(BlackRun(StatusPixels(bar), field.x, field.y), field.width / 4);
    // A NaN fraction draws no bar, so not even the first pixel of the row is black.
    mp_frame->ShowProgress(std::numeric_limits<float>::quiet_NaN(), "");
    EXPECT_EQ(BlackRun(StatusPixels(bar), field.x, field.y), 0);
}

TEST_F(MainFrameTest, TheNextIdlePassRemovesTheProgressBar)
{
    WidenWindow();
    wxStatusBar& bar = *mp_frame->GetStatusBar();
    const wxRect field = Field(bar, 0);
    mp_frame->ShowProgress(1.0f, "");
    EXPECT_EQ(BlackRun(StatusPixels(bar), field.x, field.y), field.width);
    // Pumping runs the idle pass, which repaints the first field with the settings summary in
    // place of the bar.
    PumpEvents();
    EXPECT_EQ(BlackRun(StatusPixels(bar), field.x, field.y), 0);
    EXPECT_EQ(bar.GetStatusText(0), kDefaultSummary);
}

TEST_F(MainFrameTest, ThePixelColourShowsAsTextAndSwatch)
{
    WidenWindow();
    // With the default gamma at 2.0, each shown fraction is the square root of value/255, so 255
    // gives 1.00 and 0 gives 0.00.
    testsupport::ScopedValue gamma(CCalculationsSettingsValues::DefaultGamma, 2.0);
    mp_frame->ShowPixelColor(wxColour(255, 128, 0));
    wxStatusBar& bar = *mp_frame->GetStatusBar();
    // sqrt(128 / 255) = 0.7085.
    EXPECT_EQ(bar.GetStatusText(3), "255, 128, 0 (1.00, 0.71, 0.00)");
    const wxRect swatch = Field(bar, 4);
    // GTK puts the swatch on the screen with one of its next frames, not at once.
    const wxPoint centre(swatch.x + swatch.width / 2, swatch.y + swatch.height / 2);
    EXPECT_TRUE(WaitUntil([&] {
        return static_cast<bool>(testsupport::PixelIs(StatusPixels(bar), centre.x, centre.y, wxColour(255, 128, 0)));
    }));
    // Once the centre shows the colour, the field's top-left corner is checked too, so the swatch
    // fills the field right to its edge.
    const wxImage pixels = StatusPixels(bar);
    EXPECT_TRUE(testsupport::PixelIs(pixels, swatch.x, swatch.y, wxColour(255, 128, 0)));
}

TEST_F(MainFrameTest, DroppedFilesOpenInTheirOrder)
{
    const wxString paths[] = {ImageFile("a.png"), ImageFile("b.png"), ImageFile("c.png")};
    // wxDropFilesEvent deletes the array it is handed, so it gets its own new[] copy and the local
    // paths stay valid for the checks below.
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 3, new wxString[3]{paths[0], paths[1], paths[2]});
    mp_frame->GetEventHandler()->ProcessEvent(drop);
    PumpEvents();

    // The document manager's list keeps the order in which the files opened, which must be the
    // order they were dropped.
    const wxDocVector documents = mp_manager->GetDocumentsVector();
    ASSERT_EQ(documents.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(documents[i]->GetFilename(), paths[i]);
    EXPECT_EQ(mp_frame->GetNotebook()->GetPageCount(), 3u);
}

TEST_F(MainFrameTest, ImagesAndVideosGetTheirOwnTabIcons)
{
    // The last argument picks the video kind; a null document and view are enough to make a tab.
    CDocChildFrame* image = mp_frame->CreateChildFrame(nullptr, nullptr, false);
    CDocChildFrame* video = mp_frame->CreateChildFrame(nullptr, nullptr, true);
    EXPECT_EQ(image->GetTitle(), "Loading image...");
    EXPECT_EQ(image->GetName(), "frame");
    wxAuiNotebook& tabs = *mp_frame->GetNotebook();
    const auto tab_icon = [&tabs](wxWindow* child) {
        return tabs.GetPageBitmap(tabs.GetPageIndex(child)).ConvertToImage();
    };
    const auto pixels = [](const wxIcon& icon) {
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icon);
        return bitmap.ConvertToImage();
    };
    EXPECT_EQ(tab_icon(image).GetSize(), wxSize(16, 16));
    EXPECT_TRUE(testsupport::ImagesMatch(tab_icon(image), pixels(ImageChildIcon()), 0));
    EXPECT_TRUE(testsupport::ImagesMatch(tab_icon(video), pixels(VideoChildIcon()), 0));
    // The two icons must differ, or the two matches above could not tell an image tab from a video
    // tab.
    EXPECT_FALSE(testsupport::ImagesMatch(pixels(ImageChildIcon()), pixels(VideoChildIcon()), 0));
    // Pumping after Destroy lets any deletion deferred to the event loop finish before the fixture
    // closes the window.
    image->Destroy();
    video->Destroy();
    PumpEvents();
}

TEST_F(MainFrameTest, TheTitleNamesTheActiveImage)
{
    // wxDOC_SILENT opens the file without prompts; once the file is open, the title is the file
    // name, a dash and the product title.
    mp_manager->CreateDocument(ImageFile("a.png"), wxDOC_SILENT);
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTitle(), "a.png - Veltrane 2.13 Platform");
    mp_manager->CloseDocuments(true);
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTitle(), "Veltrane 2.13 Platform");
}

TEST_F(MainFrameTest, TheActiveTabIsTheActiveImage)
{
    EXPECT_EQ(mp_frame->GetActiveImageDocument(), nullptr);
    EXPECT_EQ(mp_frame->GetActiveImageView(), nullptr);
    mp_manager->CreateDocument(ImageFile("a.png"), wxDOC_SILENT);
    mp_manager->CreateDocument(ImageFile("b.png"), wxDOC_SILENT);
    PumpEvents();
    // The document created last is the active one, so view 1 and its document answer.
    EXPECT_EQ(mp_frame->GetActiveImageView(), View(1));
    EXPECT_EQ(mp_frame->GetActiveImageDocument(), View(1)->GetDocument());
    // Activating the first child frame moves both answers to view 0 once the events are pumped.
    View(0)->GetChildFrame()->Activate();
    PumpEvents();
    EXPECT_EQ(mp_frame->GetActiveImageView(), View(0));
    EXPECT_EQ(mp_frame->GetActiveImageDocument(), View(0)->GetDocument());
}

TEST_F(MainFrameTest, TheTimerFollowsTheActiveImageWindow)
{
    // With no image open the frame keeps the timer itself; the active image window borrows it.
    EXPECT_EQ(mp_frame->GetTimerOwner(), mp_frame);
    mp_manager->CreateDocument(ImageFile("a.png"), wxDOC_SILENT);
    mp_manager->CreateDocument(ImageFile("b.png"), wxDOC_SILENT);
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTimerOwner(), View(1)->GetImageWindow());

    View(0)->GetChildFrame()->Activate();
    PumpEvents();
    CFramedTestView* first = View(0);
    EXPECT_EQ(mp_frame->GetTimerOwner(), first->GetImageWindow());
    // 300 ms ticks reach the borrower.
    EXPECT_TRUE(WaitUntil([first] { return first->ticks >= 2; }, 3000));

    mp_manager->CloseDocuments(true);
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTimerOwner(), mp_frame);
}

TEST_F(MainFrameTest, ABorrowerDestroyedWithTheTimerGivesItBack)
{
    mp_manager->CreateDocument(ImageFile("a.png"), wxDOC_SILENT);
    PumpEvents();
    ASSERT_EQ(mp_frame->GetTimerOwner(), View(0)->GetImageWindow());
    // This view does not hand the timer back when it closes, yet the frame must still own it again
    // once the window is gone.
    View(0)->gives_timer_back = false;
    mp_manager->CloseDocuments(true);
    PumpEvents();
    EXPECT_EQ(mp_frame->GetTimerOwner(), mp_frame);
}

TEST_F(MainFrameTest, CentringGoesToTheActiveImageView)
{
    // With no image open this call has nowhere to go; the view's record below holds only the later
    // point.
    mp_frame->CentreActiveView(wxPoint(1, 2));
    mp_manager->CreateDocument(ImageFile("a.png"), wxDOC_SILENT);
    PumpEvents();
    mp_frame->CentreActiveView(wxPoint(30, 40));
    EXPECT_EQ(View(0)->centred, std::vector<wxPoint>{wxPoint(30, 40)});
}

TEST_F(MainFrameTest, ClosingKeepsTheWindowAndTheRecentFiles)
{
    const wxString image = ImageFile("a.png");
    mp_manager->CreateDocument(image, wxDOC_SILENT);
    mp_frame->SetSize(wxRect(60, 70, 640, 480));
    // Waits for the window manager to apply the geometry before closing, so the saved values are
    // the ones set here.
    ASSERT_TRUE(WaitUntil([this] { return mp_frame->GetRect() == wxRect(60, 70, 640, 480); }));
    CloseWindow();

    // Size and position each packed as first * 65536 + second.
    const std::string text = SettingsText();
    EXPECT_NE(text.find("Layout=layout2|"), std::string::npos) << text;
    // 640 x 480 packs to 41943520, and the position 60, 70 packs to 3932230.
    EXPECT_NE(text.find("Size=" + std::to_string(640 * 65536 + 480)), std::string::npos) << text;
    EXPECT_NE(text.find("Pos=" + std::to_string(60 * 65536 + 70)), std::string::npos) << text;
    EXPECT_NE(text.find("Max=0"), std::string::npos) << text;
    // The opened image is saved as the first recent-file entry.
    EXPECT_NE(text.find("file1=" + image.utf8_string()), std::string::npos) << text;

    // Reopening reads the saved settings back: the same geometry and a one-entry file history.
    OpenWindow();
    EXPECT_TRUE(WaitUntil([this] { return mp_frame->GetRect() == wxRect(60, 70, 640, 480); }))
        << mp_frame->GetRect().x << ", " << mp_frame->GetRect().y << ", " << mp_frame->GetRect().width << " x "
        << mp_frame->GetRect().height;
    ASSERT_EQ(mp_manager->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(mp_manager->GetFileHistory()->GetHistoryFile(0), image);
}

TEST_F(MainFrameTest, AMaximisedWindowOpensMaximised)
{
    mp_frame->Maximize();
    ASSERT_TRUE(WaitUntil([this] { return mp_frame->IsMaximized(); }));
    CloseWindow();
    EXPECT_NE(SettingsText().find("Max=1"), std::string::npos);
    OpenWindow();
    EXPECT_TRUE(WaitUntil([this] { return mp_frame->IsMaximized(); }));
}

TEST_F(MainFrameTest, TheFrameHostsTheDocumentsUntilItCloses)
{
    // While the frame is open, it serves as both the document host and the main-frame services.
    EXPECT_EQ(&GetDocumentHost(), static_cast<IDocumentHost*>(mp_frame));
    EXPECT_EQ(GetMainFrameServices(), static_cast<IMainFrameServices*>(mp_frame));
    const IDocumentHost* frame_host = mp_frame;
    CloseWindow();
    // After it closes, the document host is some other object and the services pointer is null.
    EXPECT_NE(&GetDocumentHost(), frame_host);
    EXPECT_EQ(GetMainFrameServices(), nullptr);
    // The silent host answers a question with its default button.
    EXPECT_EQ(GetDocumentHost().ShowMessage("Go on?", "Question", wxYES_NO), wxYES);
}
