// The toolbars' gamma, picture-height and frame fields and the channel selector, typed into
// with real key presses: Enter takes a value and sends the focus on to the image window, a
// refused value is reported and the focus comes back to its field, and the fields follow the
// active document.
#include "app/frame/main_frame.h"
#include "document/video_document.h"
#include "engine/color_convert.h"
#include "expect_message.h"
#include "main_frame_fixture.h"
#include "menu_by_key.h"
#include "plot_redraw_counter.h"
#include "resources/command_ids.h"
#include "settings/calculations_settings_values.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "support/scoped_value.h"
#include "support/test_clips.h"
#include "view/image/image_view.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using testsupport::FocusWindow;
using testsupport::PressKey;
using testsupport::PumpEvents;
using testsupport::ScopedValue;
using testsupport::WaitUntil;

// The settings the fields write, put back once the main window is gone: a field that loses
// the focus as the window closes still takes its value.
struct FieldSettingsGuard
{
    ScopedValue<double> gamma{CCalculationsSettingsValues::DefaultGamma, 1.0};
    ScopedValue<int32_t> height{CCalculationsSettingsValues::Initial_H, 0};
};

class ToolFieldsTest : private FieldSettingsGuard, public MainFrameTest
{
protected:
    ToolFieldsTest() : MainFrameTest(wxCLASSINFO(CImageView)), m_plots(new PlotRedrawCounter(mp_frame)) { WidenWindow(); }
    ~ToolFieldsTest() override { m_plots->Destroy(); }

    // Opens a still image; its view becomes the active one.
    void OpenImage()
    {
        mp_manager->CreateDocument(ImageFile("edge.png"), wxDOC_SILENT);
        PumpEvents();
    }
    // Opens the clip of 20 frames made in clips (whose files it needs while it is open); its
    // view becomes the active one. Null when it cannot be made or opened.
    CVideoDocument* OpenClip(TestClips& clips)
    {
        const std::string clip = clips.Clip(kKeyEvery5Avi);
        if (clip.empty())
            return nullptr;
        auto* video = dynamic_cast<CVideoDocument*>(mp_manager->CreateDocument(wxString::FromUTF8(clip), wxDOC_SILENT));
        PumpEvents();
        return video;
    }
    wxWindow& Canvas() { return ImageWindow(mp_manager->GetDocumentsVector().size() - 1); }
    wxTextCtrl& Field(int id) { return *dynamic_cast<wxTextCtrl*>(mp_frame->FindWindow(id)); }
    bool HasFocus(wxWindow& window) { return wxWindow::FindFocus() == &window; }

    // Gives the field the focus, selects its text and types over it.
    void TypeInto(int id, const std::string& text)
    {
        wxTextCtrl& field = Field(id);
        ASSERT_TRUE(FocusWindow(field));
        field.SelectAll();
        for (char c : text)
            PressKey(c);
    }
    // Moves the focus to the image window and lets the field's deferred check run.
    void LeaveFieldForCanvas()
    {
        Canvas().SetFocus();
        WaitUntil([] { return false; }, 200);
    }

    PlotRedrawCounter* m_plots;
};

// Counts the message boxes that come up and lets each show as it would for the user.
class CountingModalHook : public wxModalDialogHook
{
public:
    CountingModalHook() { Register(); }
    ~CountingModalHook() override { Unregister(); }

    int shown = 0;
    int open = 0;

protected:
    int Enter(wxDialog*) override
    {
        ++shown;
        ++open;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { --open; }
};

} // namespace

TEST_F(ToolFieldsTest, EnterStoresTheGammaAndSendsTheFocusToTheImage)
{
    OpenImage();
    TypeInto(ID_GAMMA_FIELD, "2.2");
    PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitUntil([this] { return HasFocus(Canvas()); }));
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 2.2);
    EXPECT_EQ(m_plots->redraws, 1);
    PumpEvents();
    EXPECT_EQ(Field(ID_GAMMA_FIELD).GetValue(), "2.2");
    // The status line's summary of the settings follows.
    const wxString summary = mp_frame->GetStatusBar()->GetStatusText(0);
    EXPECT_TRUE(summary.EndsWith("; gamma:2.2")) << summary;

    // The field shows three significant digits once it has lost the focus; the setting keeps
    // what was typed.
    TypeInto(ID_GAMMA_FIELD, "1.23456");
    PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitUntil([this] { return HasFocus(Canvas()); }));
    PumpEvents();
    EXPECT_EQ(Field(ID_GAMMA_FIELD).GetValue(), "1.23");
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 1.23456);
}

TEST_F(ToolFieldsTest, ARefusedGammaIsReportedAndTheFocusStaysInTheField)
{
    OpenImage();
    TypeInto(ID_GAMMA_FIELD, "6.5");
    wxTEST_DIALOG(PressKey(WXK_RETURN),
                  ExpectMessage("Value \"6.5\" is not valid. Please enter a number between 0.15 and 6.",
                                "Invalid gamma value.", mp_frame));
    PumpEvents();
    wxTextCtrl& field = Field(ID_GAMMA_FIELD);
    EXPECT_TRUE(HasFocus(field));
    EXPECT_EQ(field.GetValue(), "6.5");
    EXPECT_EQ(field.GetStringSelection(), "6.5"); // all of it, to be typed over
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 1.0);

    // Both ends of the range are taken.
    for (const char* text : {"0.15", "6"})
    {
        TypeInto(ID_GAMMA_FIELD, text);
        PressKey(WXK_RETURN);
        EXPECT_TRUE(WaitUntil([this] { return HasFocus(Canvas()); })) << text;
    }
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 6.0);
}

TEST_F(ToolFieldsTest, LeavingTheFieldWithARefusedValueBringsTheFocusBack)
{
    OpenImage();
    TypeInto(ID_GAMMA_FIELD, "0.05");
    const ExpectMessage refusal("Value \"0.05\" is not valid. Please enter a number between 0.15 and 6.",
                                "Invalid gamma value.", mp_frame);
    wxTextCtrl& field = Field(ID_GAMMA_FIELD);
    wxTEST_DIALOG(LeaveFieldForCanvas(), refusal);
    EXPECT_TRUE(WaitUntil([this, &field] { return HasFocus(field); }));
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 1.0);

    // Leaving it again with the same text says so again.
    wxTEST_DIALOG(LeaveFieldForCanvas(), refusal);
    EXPECT_TRUE(WaitUntil([this, &field] { return HasFocus(field); }));

    // A good value is taken when the field loses the focus, without Enter.
    TypeInto(ID_GAMMA_FIELD, "1.8");
    LeaveFieldForCanvas();
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 1.8);
    EXPECT_TRUE(HasFocus(Canvas()));
}

// The box takes the focus from the field: that focus loss must not report the value again.
TEST_F(ToolFieldsTest, ARefusedValueShowsOneMessageBox)
{
    OpenImage();
    TypeInto(ID_GAMMA_FIELD, "9");
    CountingModalHook boxes;
    // Return closes a box that is up; the box runs its own loop, from which the timer answers.
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&boxes](wxTimerEvent&) {
        if (boxes.open > 0)
            wxUIActionSimulator().Char(WXK_RETURN);
    });
    answer.Start(400);
    PressKey(WXK_RETURN);
    WaitUntil([] { return false; }, 1500);
    answer.Stop();
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_EQ(boxes.open, 0);
    EXPECT_TRUE(WaitUntil([this] { return HasFocus(Field(ID_GAMMA_FIELD)); }));
}

TEST_F(ToolFieldsTest, TheNumberFieldsTakeOnlyTheCharactersOfNumbers)
{
    OpenImage();
    TypeInto(ID_GAMMA_FIELD, "2x.5a,e-");
    EXPECT_EQ(Field(ID_GAMMA_FIELD).GetValue(), "2.5,e-");
    // A lone e can be typed, and is refused when read.
    TypeInto(ID_GAMMA_FIELD, "e");
    wxTEST_DIALOG(PressKey(WXK_RETURN),
                  ExpectMessage("Value \"e\" is not valid. Please enter a number between 0.15 and 6.",
                                "Invalid gamma value.", mp_frame));
    PumpEvents();
    Field(ID_GAMMA_FIELD).ChangeValue("2"); // left with "e", the field would say so again

    // The picture height takes digits only.
    TypeInto(ID_PICTURE_HEIGHT_FIELD, "-1x0");
    EXPECT_EQ(Field(ID_PICTURE_HEIGHT_FIELD).GetValue(), "10");
}

TEST_F(ToolFieldsTest, ThePictureHeightIsTakenSilentlyWhenTheFieldIsLeft)
{
    OpenImage();
    EXPECT_EQ(Field(ID_PICTURE_HEIGHT_FIELD).GetValue(), "0"); // the setting, written at creation
    TypeInto(ID_PICTURE_HEIGHT_FIELD, "1080");
    LeaveFieldForCanvas();
    EXPECT_EQ(CCalculationsSettingsValues::Initial_H, 1080);

    // No message: an empty field, or one holding more than a 32-bit setting can take, leaves
    // the height as it was.
    for (const char* text : {"", "2147483648"})
    {
        ASSERT_TRUE(FocusWindow(Field(ID_PICTURE_HEIGHT_FIELD)));
        Field(ID_PICTURE_HEIGHT_FIELD).ChangeValue(text);
        LeaveFieldForCanvas();
        EXPECT_EQ(CCalculationsSettingsValues::Initial_H, 1080) << '"' << text << '"';
    }

    TypeInto(ID_PICTURE_HEIGHT_FIELD, "2147483647");
    PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitUntil([this] { return HasFocus(Canvas()); }));
    EXPECT_EQ(CCalculationsSettingsValues::Initial_H, 2147483647);
    EXPECT_EQ(m_plots->redraws, 1);
}

TEST_F(ToolFieldsTest, TheFieldsFollowTheActiveDocument)
{
    PumpEvents();
    // Nothing open: gamma and frame wait for an image; the height and the channel do not.
    EXPECT_FALSE(Field(ID_GAMMA_FIELD).IsEnabled());
    EXPECT_FALSE(Field(ID_FRAME_FIELD).IsEnabled());
    EXPECT_TRUE(Field(ID_PICTURE_HEIGHT_FIELD).IsEnabled());
    EXPECT_TRUE(mp_frame->FindWindow(ID_CHANNEL_SELECTOR)->IsEnabled());

    // A still image: the gamma shows the setting; the frame field stays off.
    OpenImage();
    EXPECT_TRUE(Field(ID_GAMMA_FIELD).IsEnabled());
    EXPECT_FALSE(Field(ID_FRAME_FIELD).IsEnabled());
    EXPECT_EQ(Field(ID_GAMMA_FIELD).GetValue(), "1");

    // A gamma set elsewhere shows on the next idle pass, unless the user is typing.
    CCalculationsSettingsValues::DefaultGamma = 2.2;
    PumpEvents();
    EXPECT_EQ(Field(ID_GAMMA_FIELD).GetValue(), "2.2");
    TypeInto(ID_GAMMA_FIELD, "1.");
    CCalculationsSettingsValues::DefaultGamma = 1.8;
    PumpEvents();
    EXPECT_EQ(Field(ID_GAMMA_FIELD).GetValue(), "1.");
}

TEST_F(ToolFieldsTest, AVideoDrivesTheFrameField)
{
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg is needed to make the clip";
    TestClips clips;
    CVideoDocument* video = OpenClip(clips);
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->GetFrameCount(), TestClips::kFrames);
    wxTextCtrl& field = Field(ID_FRAME_FIELD);
    EXPECT_TRUE(field.IsEnabled());
    EXPECT_EQ(field.GetValue(), "0");

    // The last frame is 19; the frame shown is the one asked for.
    TypeInto(ID_FRAME_FIELD, "19");
    PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitUntil([this] { return HasFocus(Canvas()); }));
    EXPECT_EQ(video->GetFrameIndex(), 19);
    EXPECT_EQ(ClipFrameIndex(video->m_player.GetCurrentImage()), 19);
    EXPECT_EQ(m_plots->redraws, 1);

    // 20 is past the end, and the message names the last frame.
    TypeInto(ID_FRAME_FIELD, "20");
    wxTEST_DIALOG(PressKey(WXK_RETURN),
                  ExpectMessage("Value \"20\" is not valid. Please enter a number between 0 and 19",
                                "Invalid frame value.", mp_frame));
    PumpEvents();
    EXPECT_TRUE(HasFocus(field));
    EXPECT_EQ(video->GetFrameIndex(), 19);

    TypeInto(ID_FRAME_FIELD, "0");
    LeaveFieldForCanvas();
    EXPECT_EQ(video->GetFrameIndex(), 0);
    EXPECT_EQ(ClipFrameIndex(video->m_player.GetCurrentImage()), 0);

    // A frame shown by other means shows in the field.
    video->NextFrame();
    PumpEvents();
    EXPECT_EQ(field.GetValue(), "1");
}

// In a window as large as the screen, on a video's tab: each field, clicked again after
// Enter, takes what is typed, three times over.
TEST_F(ToolFieldsTest, OnAVideoTabAFieldClickedAgainAfterEnterTakesTyping)
{
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg is needed to make the clip";
    const wxSize large(1280, 1000);
    mp_frame->SetSize(large);
    ASSERT_TRUE(WaitUntil([this, large] { return mp_frame->GetSize() == large; }));
    TestClips clips;
    CVideoDocument* video = OpenClip(clips);
    ASSERT_NE(video, nullptr);

    const struct
    {
        int id;
        std::vector<std::string> texts;
    } fields[] = {
        {ID_FRAME_FIELD, {"7", "12", "3"}},
        {ID_GAMMA_FIELD, {"1.5", "2", "2.5"}},
    };
    for (const auto& f : fields)
        for (const std::string& text : f.texts)
        {
            SCOPED_TRACE(text);
            wxTextCtrl& field = Field(f.id);
            testsupport::ClickAt(field, wxPoint(field.GetClientSize().x / 2, field.GetClientSize().y / 2));
            ASSERT_TRUE(WaitUntil([this, &field] { return HasFocus(field); }));
            PressKey('a', wxMOD_CONTROL);
            for (char c : text)
                PressKey(c);
            EXPECT_EQ(field.GetValue(), text);
            PressKey(WXK_RETURN);
            EXPECT_TRUE(WaitUntil([this] { return HasFocus(Canvas()); }));
        }
    EXPECT_EQ(video->GetFrameIndex(), 3);
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 2.5);
}

// While a field has the focus, the menus open by their mnemonics as from anywhere, and the
// field goes on taking what is typed: the letters with Alt are no typing.
TEST_F(ToolFieldsTest, TheMenusOpenFromEachFieldByTheirMnemonics)
{
    if (!TestClips::HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg is needed to make the clip";
    TestClips clips;
    ASSERT_NE(OpenClip(clips), nullptr); // a video, so that the frame field takes the focus too
    const wxMenuBar& bar = *mp_frame->GetMenuBar();
    wxMenu* const file = bar.GetMenu(bar.FindMenu("File"));
    wxMenu* const view = bar.GetMenu(bar.FindMenu("View"));
    const struct
    {
        int id;
        char before, after; // typed before and after the menus opened
        const char* text;
    } fields[] = {
        {ID_GAMMA_FIELD, '2', '5', "25"},
        {ID_FRAME_FIELD, '1', '2', "12"},
        {ID_PICTURE_HEIGHT_FIELD, '4', '8', "48"},
    };
    for (const auto& f : fields)
    {
        SCOPED_TRACE(f.text);
        TypeInto(f.id, std::string(1, f.before));
        EXPECT_EQ(MenuOpenedByKey(*mp_frame, 'f', wxMOD_ALT), file);
        EXPECT_EQ(MenuOpenedByKey(*mp_frame, 'v', wxMOD_ALT), view);
        EXPECT_TRUE(WaitUntil([this, &f] { return HasFocus(Field(f.id)); }));
        PressKey(f.after);
        EXPECT_EQ(Field(f.id).GetValue(), f.text);
        Field(f.id).ChangeValue("1"); // a value each field takes as it loses the focus
    }
}

TEST_F(ToolFieldsTest, TheChannelSelectorSetsTheChannelOfEveryDocument)
{
    const ScopedValue<const icolor_convert*> channel(CImageDocument::m_channel, &g_icolor_y);
    auto& selector = *dynamic_cast<wxComboBox*>(mp_frame->FindWindow(ID_CHANNEL_SELECTOR));
    selector.SetSelection(2);
    wxCommandEvent chosen(wxEVT_COMBOBOX, ID_CHANNEL_SELECTOR);
    chosen.SetEventObject(&selector);
    chosen.SetInt(2);
    selector.ProcessWindowEvent(chosen);
    EXPECT_EQ(selector.GetValue(), "B-Channel");
    EXPECT_EQ(CImageDocument::m_channel, &g_icolor_b);
    EXPECT_EQ(m_plots->redraws, 1);
}
