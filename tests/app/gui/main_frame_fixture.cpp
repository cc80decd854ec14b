/*
 * Builds the main window for GUI tests over a document manager that the fixture owns, and takes it
 * down again. The constructor registers the menu pictures and the document templates, then
 * OpenWindow opens the frame and waits until it is shown and its status bar has painted.
 * CloseWindow and OpenWindow may alternate within one test to act out a restart. The destructor
 * closes the documents and destroys the frame only while g_main_frame is still set, so a test that
 * ended with CloseWindow leaves nothing to destroy.
 */
#include "main_frame_fixture.h"

#include "app/files/image_document_templates.h"
#include "app/frame/main_frame.h"
#include "app/frame/main_window.h"
#include "framed_test_view.h"
#include "resources/embedded_resources.h"
#include "settings/calculations_settings_values.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "view/main_frame_services.h"

#include <wx/xrc/xmlres.h>

MainFrameTest::MainFrameTest(wxClassInfo* view_class) : mp_manager(std::make_unique<CImageDocManager>(0, true))
{
    // The pictures of the menus and toolbars, as start-up registers them.
    wxXmlResource::Get()->InitAllHandlers();
    RegisterEmbeddedResources();
    // A null view_class falls back to CFramedTestView as the view of every template.
    AddImageDocumentTemplates(*mp_manager, view_class ? view_class : wxCLASSINFO(CFramedTestView));
    CCalculationsSettingsValues::UpdateSettingsTexts();
    OpenWindow();
}

MainFrameTest::~MainFrameTest()
{
    if (g_main_frame)
    {
        // Documents are closed before their host frame goes; PumpEvents then lets the frame's
        // delayed destruction run.
        mp_manager->CloseDocuments(true);
        g_main_frame->Destroy();
        testsupport::PumpEvents();
    }
}

void MainFrameTest::OpenWindow()
{
    mp_frame = OpenMainWindow(*mp_manager);
    // Shown, then given its size by the window manager, then painted.
    testsupport::WaitUntil([this] { return mp_frame->IsShownOnScreen(); });
    testsupport::RepaintAndWait(*mp_frame->GetStatusBar());
    testsupport::PumpEvents();
}

void MainFrameTest::CloseWindow()
{
    ASSERT_TRUE(mp_frame->Close());
    // The ASSERT_EQ that follows turns a WaitUntil timeout into a test failure.
    testsupport::WaitUntil([] { return g_main_frame == nullptr; });
    ASSERT_EQ(g_main_frame, nullptr);
    mp_frame = nullptr;
}

void MainFrameTest::WidenWindow()
{
    mp_frame->SetSize(wxSize(1000, 500));
    // The status bar takes the new width in a size event of its own, after the frame's.
    testsupport::WaitUntil([this] {
        return mp_frame->GetSize() == wxSize(1000, 500) &&
               mp_frame->GetStatusBar()->GetSize().x == mp_frame->GetClientSize().x;
    });
    testsupport::RepaintAndWait(*mp_frame->GetStatusBar());
}

wxString MainFrameTest::ImageFile(const std::string& name) const
{
    // Static, so the edge image is made once and reused; each call still writes it under the given
    // name.
    static const testsupport::RGBImage image = testsupport::MakeSlantedEdge(EdgeImageSpec());
    return SaveTestImage(image, m_folder, name);
}

CFramedTestView* MainFrameTest::View(size_t i)
{
    // at(i) throws when i is past the open documents, and the cast yields null for a view of
    // another class.
    return dynamic_cast<CFramedTestView*>(mp_manager->GetDocumentsVector().at(i)->GetFirstView());
}

wxWindow& MainFrameTest::ImageWindow(size_t i)
{
    auto* view = dynamic_cast<IActiveImageView*>(mp_manager->GetDocumentsVector().at(i)->GetFirstView());
    return *view->GetImageWindow();
}

std::string MainFrameTest::SettingsText() const
{
    return testsupport::ReadBytes(m_home.Path() + "/Veltrane 2.xx Platform/settings.ini");
}

void MainFrameTest::RunCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(mp_frame);
    // The event goes to the frame's own handlers, not through a menu item, so a disabled item does
    // not stop it.
    mp_frame->ProcessWindowEvent(command);
}

void MainFrameTest::RemovePane(const char* name)
{
    wxAuiManager& manager = mp_frame->GetPaneManager();
    wxWindow* window = manager.GetPane(name).window;
    ASSERT_NE(window, nullptr) << name;
    // Detached before being destroyed, so that the manager keeps no pointer to the dead window;
    // Update then lays out the remaining panes.
    manager.DetachPane(window);
    window->Destroy();
    manager.Update();
}

CImageDocument* MainFrameTest::OpenImage(const std::string& name, std::initializer_list<int> rois)
{
    auto* doc = dynamic_cast<CImageDocument*>(mp_manager->CreateDocument(ImageFile(name), wxDOC_SILENT));
    EXPECT_NE(doc, nullptr) << name;
    // EXPECT rather than ASSERT, because gtest's ASSERT needs a function that returns void; the
    // failure is recorded and null is returned.
    if (!doc)
        return nullptr;
    for (int k : rois)
        EXPECT_TRUE(doc->SubmitAdd(EdgeROI(k))) << name << " ROI " << k;
    testsupport::PumpEvents();
    return doc;
}
