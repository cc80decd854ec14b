/*
 * Checks that the EXIF pane shows the active document's camera text. The pane is created and
 * docked in a fake main frame; after each change of active_doc and a pump of events, its label is
 * compared with the document's own EXIF text, or with an empty string when no document is active.
 */
#include "view/panes/exif_panel.h"

#include "document/exif_data.h"
#include "fake_main_frame.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace
{

using testsupport::PumpEvents;

class ExifPanel : public testing::Test
{
protected:
    ExifPanel() : mp_panel(CExifPanel::Create(m_main.mp_frame))
    {
        m_main.Dock(mp_panel, "EXIFPanel", wxSize(200, 150));
    }

    FakeMainFrame m_main;
    CExifPanel* mp_panel;
};

TEST_F(ExifPanel, ShowsTheActiveDocumentsCameraDataAndNothingWithoutOne)
{
    EdgeDocument png; // a PNG file carries no camera data
    EdgeDocument camera;
    auto exif = std::make_shared<CExifData>();
    exif->m_make = "Black & White";
    exif->m_model = "M&M 2";
    camera.doc->mp_exif = exif;

    m_main.active_doc = png.doc.get();
    PumpEvents();
    EXPECT_EQ(mp_panel->GetText().GetLabelText(), png.doc->GetExifText());
    // Without camera data the make reads N/A.
    EXPECT_TRUE(mp_panel->GetText().GetLabelText().StartsWith("Make: N/A\n"));

    // The camera's strings as they are: an ampersand is no mnemonic.
    m_main.active_doc = camera.doc.get();
    PumpEvents();
    EXPECT_TRUE(mp_panel->GetText().GetLabelText().StartsWith("Make: Black & White\nModel: M&M 2\n"))
        << mp_panel->GetText().GetLabelText();

    m_main.active_doc = nullptr;
    PumpEvents();
    EXPECT_EQ(mp_panel->GetText().GetLabelText(), "");
}

} // namespace
