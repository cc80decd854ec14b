// The commands that open the tool and settings dialogs and measure the documents again.
#include "app/frame/main_frame.h"
#include "dialogs/auto_roi_settings.h"
#include "dialogs/calculations_settings.h"
#include "dialogs/chess_board_settings.h"
#include "document/image_document.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "support/document/edge_document.h"
#include "support/gui/dialog_answers.h"
#include "support/gui/gui_events.h"
#include "support/scoped_value.h"
#include "support/test_clips.h"
#include "table/table_export_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using testsupport::ExpectMessageBox;
using testsupport::ScopedValue;
using testsupport::ShownMessage;

// What a settings dialog looked like when it was shown; it is then closed with `answer`.
struct ShownDialog
{
    wxString title;
    wxString name;
    long style = 0;
    wxWindow* parent = nullptr;
    // Stays false unless the expectation ran, so a test that checks nothing else can still tell
    // that the dialog appeared at all.
    bool shown = false;
};

// Used inside wxTEST_DIALOG, it matches a modal dialog of type Dialog, copies its title, name,
// style and parent into the caller's ShownDialog, and ends it with the stored answer instead of
// waiting for a user.
template <class Dialog>
class ExpectSettingsDialog : public wxExpectModalBase<Dialog, ExpectSettingsDialog<Dialog>>
{
public:
    // Keeps only a pointer to shown, so the ShownDialog must outlive the wxTEST_DIALOG statement;
    // each test declares it in the enclosing block.
    ExpectSettingsDialog(ShownDialog& shown, int answer) : m_shown(&shown), m_answer(answer) {}

protected:
    // Allowed to be const because only the pointer is const, not the ShownDialog; the returned id
    // is the dialog's modal result, so wxID_CANCEL closes it as if cancelled.
    int OnInvoked(Dialog* dialog) const override
    {
        m_shown->title = dialog->GetTitle();
        m_shown->name = dialog->GetName();
        m_shown->style = dialog->GetWindowStyleFlag();
        m_shown->parent = dialog->GetParent();
        m_shown->shown = true;
        return m_answer;
    }

private:
    ShownDialog* m_shown;
    int m_answer;
};

// The bins of an edge measured at a supersampling: 40 per step, over -20..20 pixels.
unsigned Bins(int subsampling)
{
    // Bins(10) = 400 and Bins(4) = 160, the two counts the tests compare against.
    return 40u * static_cast<unsigned>(subsampling);
}

// The bin count of every ROI of the document; all alike once it is measured with one setting.
std::vector<unsigned> BinCounts(const CImageDocument& doc)
{
    // In the order of GetROIArray; a document with two ROIs measured at 10 gives {400, 400}.
    std::vector<unsigned> counts;
    for (const ROIData& roi : doc.GetROIArray())
        counts.push_back(roi.mp_chromatic->m_count);
    return counts;
}

class SettingsCommandsTest : public MainFrameTest
{
protected:
    // The documents are measured at the default supersampling; the refreshes then use 4.
    void UseSubsampling4() { m_subsampling = std::make_unique<ScopedValue<int>>(CCalculationsSettings::Subsampling, 4); }

    // Pins the setting to 10 before any document opens, whatever it was before. Declared ahead of
    // m_subsampling, so it is destroyed after it, undoing the two changes in the reverse order of
    // making them.
    ScopedValue<int> m_default_subsampling{CCalculationsSettings::Subsampling, 10};
    // Held by pointer so the change to 4 can come mid-test, after the documents were already
    // measured at 10.
    std::unique_ptr<ScopedValue<int>> m_subsampling;
};

TEST_F(SettingsCommandsTest, TheToolAndSettingsDialogsOpenOverTheFrame)
{
    // Masking with both bits gives exactly wxDEFAULT_DIALOG_STYLE for the fixed-size chart dialog
    // and the whole mask for the resizable ones.
    const long resizable = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;
    {
        ShownDialog shown;
        // Cancelled, so no chart is created.
        wxTEST_DIALOG(RunCommand(ID_CREATE_TEST_CHART),
                      ExpectSettingsDialog<CChessBoardSettings>(shown, wxID_CANCEL));
        EXPECT_EQ(shown.title, "Create chessboard chart");
        EXPECT_EQ(shown.style & resizable, wxDEFAULT_DIALOG_STYLE) << "not resizable";
        EXPECT_EQ(shown.parent, mp_frame);
        EXPECT_EQ(shown.name, "dialog");
    }
    const struct
    {
        int id;
        const char* title;
    } resizable_dialogs[] = {
        {ID_TABLE_EXPORT_SETTINGS, "Table export settings"},
        {ID_CALCULATIONS_SETTINGS, "Calculation settings"},
        {ID_AUTO_ROI_SETTINGS, "Auto ROI settings"},
    };
    for (const auto& d : resizable_dialogs)
    {
        SCOPED_TRACE(d.title);
        ShownDialog shown;
        // The dialog type is a template argument fixed at compile time, so each id needs its own
        // branch; the default branch serves ID_AUTO_ROI_SETTINGS, and a new row needs a new case.
        switch (d.id)
        {
        case ID_TABLE_EXPORT_SETTINGS:
            wxTEST_DIALOG(RunCommand(d.id), ExpectSettingsDialog<CTableExportSettings>(shown, wxID_CANCEL));
            break;
        case ID_CALCULATIONS_SETTINGS:
            wxTEST_DIALOG(RunCommand(d.id), ExpectSettingsDialog<CCalculationsSettings>(shown, wxID_CANCEL));
            break;
        default:
            wxTEST_DIALOG(RunCommand(d.id), ExpectSettingsDialog<CAutoROISettings>(shown, wxID_CANCEL));
            break;
        }
        EXPECT_EQ(shown.title, d.title);
        EXPECT_EQ(shown.style & resizable, resizable);
        EXPECT_EQ(shown.parent, mp_frame);
        EXPECT_EQ(shown.name, "dialog");
    }
}

TEST_F(SettingsCommandsTest, CalculationSettingsWithoutADocumentAskNothing)
{
    ShownDialog shown;
    // Any message box would be an unexpected dialog.
    wxTEST_DIALOG(RunCommand(ID_CALCULATIONS_SETTINGS),
                  ExpectSettingsDialog<CCalculationsSettings>(shown, wxID_OK));
    EXPECT_TRUE(shown.shown);
}

TEST_F(SettingsCommandsTest, CalculationSettingsWithADocumentOfferToRefreshAll)
{
    CImageDocument* a = OpenImage("a.png", {1});
    CImageDocument* b = OpenImage("b.png", {0, 2});
    // Checks the starting point: both ROIs of b were measured at 10.
    ASSERT_EQ(BinCounts(*b), std::vector<unsigned>(2, Bins(10)));
    // Set only after the documents are open, so their first measurements used 10.
    UseSubsampling4();
    ShownDialog dialog;
    ShownMessage question;
    // The expectations are listed in the order the dialogs appear: the settings dialog first, then
    // the refresh question.
    wxTEST_DIALOG(RunCommand(ID_CALCULATIONS_SETTINGS),
                  ExpectSettingsDialog<CCalculationsSettings>(dialog, wxID_OK),
                  ExpectMessageBox(question, wxID_OK));
    EXPECT_EQ(question.message, "Refresh all documents?");
    EXPECT_EQ(question.caption, "Apply settings");
    EXPECT_TRUE(question.style & wxICON_QUESTION);
    EXPECT_EQ(question.parent, mp_frame);
    // OK to both measures every open document again at 4: a's single ROI goes from 400 to 160
    // bins.
    EXPECT_EQ(BinCounts(*a), std::vector<unsigned>(1, Bins(4)));
    EXPECT_EQ(BinCounts(*b), std::vector<unsigned>(2, Bins(4)));
}

TEST_F(SettingsCommandsTest, CancelledSettingsOrADeclinedRefreshMeasureNothingAgain)
{
    CImageDocument* a = OpenImage("a.png", {1});
    UseSubsampling4();
    ShownDialog dialog;
    wxTEST_DIALOG(RunCommand(ID_CALCULATIONS_SETTINGS),
                  ExpectSettingsDialog<CCalculationsSettings>(dialog, wxID_CANCEL));
    // Cancelling the settings leaves the counts at 400 even though the setting is now 4.
    EXPECT_EQ(BinCounts(*a), std::vector<unsigned>(1, Bins(10)));

    ShownMessage question;
    // The second run accepts the settings but declines the refresh question.
    wxTEST_DIALOG(RunCommand(ID_CALCULATIONS_SETTINGS),
                  ExpectSettingsDialog<CCalculationsSettings>(dialog, wxID_OK),
                  ExpectMessageBox(question, wxID_CANCEL));
    EXPECT_EQ(question.message, "Refresh all documents?");
    EXPECT_EQ(BinCounts(*a), std::vector<unsigned>(1, Bins(10)));
}

TEST_F(SettingsCommandsTest, RefreshCurrentDocumentMeasuresTheActiveOneOnly)
{
    CImageDocument* a = OpenImage("a.png", {1});
    CImageDocument* b = OpenImage("b.png", {2});
    UseSubsampling4();
    // b was opened last, so it is the active document.
    ASSERT_TRUE(mp_frame->IsCommandEnabled(ID_REFRESH_DOCUMENT));
    RunCommand(ID_REFRESH_DOCUMENT);
    EXPECT_EQ(BinCounts(*a), std::vector<unsigned>(1, Bins(10)));
    EXPECT_EQ(BinCounts(*b), std::vector<unsigned>(1, Bins(4)));
    // One undoable step.
    b->GetCommandProcessor()->Undo();
    // One undo step brings b back to its measurement at 10.
    EXPECT_EQ(BinCounts(*b), std::vector<unsigned>(1, Bins(10)));
}

TEST_F(SettingsCommandsTest, RefreshAllDocumentsMeasuresTwoImagesAndAVideo)
{
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "the ffmpeg command is not installed: no video to open";
    TestClips clips;
    const testsupport::RGBImage frame = testsupport::MakeSlantedEdge(EdgeImageSpec());
    // FFV1 on planar RGB is lossless: the frames are the edge image itself.
    const std::string clip = clips.Encode("edges.mkv", {frame, frame}, "-c:v ffv1 -pix_fmt gbrp");
    ASSERT_FALSE(clip.empty());

    CImageDocument* a = OpenImage("a.png", {1});
    CImageDocument* b = OpenImage("b.png", {0, 3});
    auto* video = dynamic_cast<CImageDocument*>(mp_manager->CreateDocument(wxString::FromUTF8(clip), wxDOC_SILENT));
    ASSERT_NE(video, nullptr);
    // A progress other than -1 is taken as the document having opened as a video.
    ASSERT_NE(video->GetProgress(), -1.0) << "opened as a video";
    ASSERT_TRUE(video->SubmitAdd(EdgeROI(2)));
    // Pending events are handled before the setting changes to 4.
    testsupport::PumpEvents();

    UseSubsampling4();
    ASSERT_TRUE(mp_frame->IsCommandEnabled(ID_REFRESH_ALL_DOCUMENTS));
    RunCommand(ID_REFRESH_ALL_DOCUMENTS);
    EXPECT_EQ(BinCounts(*a), std::vector<unsigned>(1, Bins(4)));
    EXPECT_EQ(BinCounts(*b), std::vector<unsigned>(2, Bins(4)));
    EXPECT_EQ(BinCounts(*video), std::vector<unsigned>(1, Bins(4)));
}

TEST_F(SettingsCommandsTest, RefreshingNeedsAnActiveImageWithAROI)
{
    EXPECT_FALSE(mp_frame->IsCommandEnabled(ID_REFRESH_DOCUMENT));
    EXPECT_FALSE(mp_frame->IsCommandEnabled(ID_REFRESH_ALL_DOCUMENTS));
    // An image without a ROI does not enable refreshing.
    OpenImage("a.png", {});
    EXPECT_FALSE(mp_frame->IsCommandEnabled(ID_REFRESH_ALL_DOCUMENTS));
    OpenImage("b.png", {1});
    // The image that was just opened, with one ROI, is active, so both commands are enabled.
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_REFRESH_DOCUMENT));
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_REFRESH_ALL_DOCUMENTS));
}

} // namespace
