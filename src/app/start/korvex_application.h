#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>

class CImageDocManager;

// The folder of the executable (no trailing separator), set at start-up.
extern wxString g_exe_dir;

// The application object of the program's windows.
class CKorvexApplication : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    CImageDocManager* mp_docManager = nullptr;
    // The files named on the command line, opened once the main window is shown.
    wxArrayString m_files;
};
