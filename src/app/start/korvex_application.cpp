/*
 * Runs the windowed program. wxApp::OnInit's parse collects the named files through
 * OnCmdLineParsed. OnInit then registers resources and cursors, builds the document manager with
 * its templates, opens the main window and then the collected files. OnExit saves the settings and
 * deletes the manager.
 */
#include "app/start/korvex_application.h"

#include "app/files/image_doc_manager.h"
#include "app/files/image_document_templates.h"
#include "app/frame/application_icon.h"
#include "app/frame/main_frame.h"
#include "app/frame/main_window.h"
#include "app/frame/web_browser.h"
#include "app/start/command_line.h"
#include "app/start/settings_store.h"
#include "app/start/start_up.h"
#include "resources/embedded_resources.h"
#include "view/image/cursor.h"
#include "view/image/image_view.h"

#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/stdpaths.h>
#include <wx/xrc/xmlres.h>

wxString g_exe_dir;

bool CKorvexApplication::OnInit()
{
    PrepareStartUp();
    // A false result from the parse ends start-up before anything is built.
    if (!wxApp::OnInit())
        return false;
    // The links of the dialogs (the About box, the calculation settings) come here last, to
    // open the page as the help menu does, in a browser with the user's environment.
    Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { OpenInWebBrowser(event.GetURL()); });
    // GetPath gives the folder of the executable without its file name.
    g_exe_dir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();

    wxXmlResource::Get()->InitAllHandlers();
    RegisterEmbeddedResources();
    LoadCursors();

    mp_docManager = new CImageDocManager(0, true);
    AddImageDocumentTemplates(*mp_docManager, wxCLASSINFO(CImageView));

    CMainFrame* frame = OpenMainWindow(*mp_docManager);

    // The files are opened only once the main window exists; the list is then emptied.
    OpenFilesSilently(*mp_docManager, m_files);
    m_files.clear();
    frame->SetIcons(ApplicationIcons());
    SetTopWindow(frame);
    return true;
}

int CKorvexApplication::OnExit()
{
    // Settings are saved before the document manager is deleted.
    SaveSettings();
    delete mp_docManager;
    mp_docManager = nullptr;
    wxApp::OnExit();
    return 0;
}

void CKorvexApplication::OnInitCmdLine(wxCmdLineParser& parser)
{
    DeclareCommandLine(parser);
}

bool CKorvexApplication::OnCmdLineParsed(wxCmdLineParser& parser)
{
    for (const wxString& file : PositionalParameters(parser))
        m_files.Add(file);
    return true;
}
