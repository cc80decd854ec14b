#include "main_window_scene.h"

#include "app/files/image_doc_manager.h"
#include "app/files/image_document_templates.h"
#include "app/frame/main_frame.h"
#include "app/frame/main_window.h"
#include "resources/embedded_resources.h"
#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"
#include "view/image/image_view.h"

#include <wx/app.h>
#include <wx/xrc/xmlres.h>

MainWindowScene::MainWindowScene()
    : m_folder(std::make_unique<testsupport::ScratchFolder>()),
      m_config_home(std::make_unique<testsupport::ScopedConfigHome>())
{
    // The panels' layouts and the menus' and toolbars' pictures, as start-up registers them.
    wxXmlResource::Get()->InitAllHandlers();
    RegisterEmbeddedResources();
    m_manager = std::make_unique<CImageDocManager>(0, true);
    AddImageDocumentTemplates(*m_manager, wxCLASSINFO(CImageView));
    mp_frame = OpenMainWindow(*m_manager);
}

MainWindowScene::~MainWindowScene()
{
    m_manager->CloseDocuments(true);
    mp_frame->Destroy();
    // The frame goes in an idle pass; it must go before the document manager it uses.
    wxTheApp->ProcessIdle();
}

testsupport::ScratchFolder& MainWindowScene::Folder() const
{
    return *m_folder;
}

CImageDocManager& MainWindowScene::Manager() const
{
    return *m_manager;
}

CMainFrame& MainWindowScene::Frame() const
{
    return *mp_frame;
}

void MainWindowScene::RunCommand(int id) const
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(mp_frame);
    mp_frame->ProcessWindowEvent(command);
}
