#include "app/korvex_application.h"

#include "app/command_line.h"
#include "app/start_up.h"

#include <wx/cmdline.h>

bool CKorvexApplication::OnInit()
{
    PrepareStartUp();
    if (!wxApp::OnInit())
        return false;
    // Until the main window arrives the program only says how it is called.
    wxCmdLineParser usage(argc, argv);
    DeclareCommandLine(usage);
    usage.Usage();
    return true;
}

int CKorvexApplication::OnRun()
{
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
