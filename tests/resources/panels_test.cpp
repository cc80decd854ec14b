/*
 * Loads each layout panel from the registered XML resources into a fresh frame. It checks the
 * panel's name, its size in dialog units, its 8-point GUI font, and each child's name, id, class,
 * position, size and label against the table. One test instance runs per panel, named after the
 * panel. Each test's frame is destroyed, and events are pumped before the next test starts.
 */
#include "registered_resources.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "support/gui/gui_events.h"

namespace
{

// One child of a panel as the layout gives it: position and size in dialog units.
struct Child
{
    const char* name;
    const char* class_name;
    wxPoint position;
    wxSize size;
    // A null label marks a slider: its height and label are not checked, only its width and that
    // it is horizontal.
    const char* label; // null for sliders
};

struct Panel
{
    const char* name;
    wxSize size;
    std::vector<Child> children;
};

// Every size and position is in dialog units and is turned into pixels with the font in use, so
// the table holds whatever the desktop font is.
const Panel kPanels[] = {
    {"DLG_DIALOG_NAVIGATOR_PANEL", {157, 102}, {{"IDC_SLIDER_ZOOM", "wxSlider", {0, 89}, {133, 13}, nullptr}}},
    {"DLG_DIALOG_ROI_PANEL",
     {223, 113},
     {{"IDC_STATIC_EDGE_ACCURACY", "wxStaticText", {0, 105}, {30, 8}, "Accuracy"}}},
    {"DLG_DIALOG_MEASUREMENTS_PANEL",
     {316, 183},
     {{"IDC_CA_STATIC", "wxStaticText", {0, 1}, {66, 8}, "CA = 0.00(0.00) pix"},
      {"IDC_STATIC_MTF50", "wxStaticText", {0, 14}, {72, 8}, "MTF50: 0.0 c/p (0 pH)"},
      {"IDC_STATIC_1090RISE", "wxStaticText", {0, 25}, {85, 8}, "10-90% rise:0.0 pix(0 PH)"},
      {"IDC_MTF_LEVEL_SLIDER", "wxSlider", {0, 38}, {133, 13}, nullptr},
      {"IDC_RISE_SLIDER", "wxSlider", {0, 60}, {133, 13}, nullptr},
      {"IDC_CPERP_SLIDER", "wxSlider", {0, 87}, {133, 13}, nullptr},
      {"IDC_MTF_LEVEL_STATIC", "wxStaticText", {14, 49}, {19, 8}, "Static"},
      {"IDC_RISE_STATIC", "wxStaticText", {12, 73}, {19, 8}, "Static"},
      {"IDC_CPERP_STATIC", "wxStaticText", {14, 102}, {19, 8}, "Static"}}},
};

class ResourcePanels : public testing::TestWithParam<Panel>
{
protected:
    static void SetUpTestSuite() { RegisterResourcesAsAtStartUp(); }
    // A new parent frame for each test keeps the panels loaded by different tests apart.
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, "panels"); }
    void TearDown() override
    {
        // Destroy defers a top-level window's deletion, so pending events are pumped to let that
        // deletion run before the next test.
        m_frame->Destroy();
        testsupport::PumpEvents();
    }

    wxFrame* m_frame = nullptr;
};

TEST_P(ResourcePanels, LoadWithTheirChildrenNamesIdsAndPlaces)
{
    const Panel& expected = GetParam();
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_frame, expected.name);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), expected.name);
    // The frame converts dialog units, because the panel does not exist until LoadPanel returns
    // it.
    EXPECT_EQ(panel->GetSize(), m_frame->ConvertDialogToPixels(expected.size));

    // "MS Shell Dlg" 8 of the original layout is the desktop's own GUI font at 8 points.
    EXPECT_EQ(panel->GetFont().GetPointSize(), 8);
    EXPECT_EQ(panel->GetFont().GetFaceName(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName());

    // Comparing the count catches any child the table does not list.
    EXPECT_EQ(panel->GetChildren().size(), expected.children.size());
    for (const Child& child : expected.children)
    {
        SCOPED_TRACE(child.name);
        // XRCID turns the resource name into the window id that the loader gave the child.
        wxWindow* window = panel->FindWindow(XRCID(child.name));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetName(), child.name);
        EXPECT_EQ(window->GetClassInfo()->GetClassName(), wxString(child.class_name));
        EXPECT_EQ(window->GetPosition(), panel->ConvertDialogToPixels(child.position));
        if (child.label != nullptr)
        {
            EXPECT_EQ(window->GetSize(), panel->ConvertDialogToPixels(child.size));
            EXPECT_EQ(window->GetLabel(), child.label);
        }
        else
        {
            EXPECT_EQ(window->GetSize().x, panel->ConvertDialogToPixels(child.size).x);
            EXPECT_EQ(window->GetWindowStyle() & wxSL_VERTICAL, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, ResourcePanels, testing::ValuesIn(kPanels),
                         [](const testing::TestParamInfo<Panel>& info) {
                             // Drops the first 11 characters, so "DLG_DIALOG_ROI_PANEL" becomes
                             // the test name "ROI_PANEL".
                             return std::string(info.param.name).substr(11); // after "DLG_DIALOG_"
                         });

} // namespace
