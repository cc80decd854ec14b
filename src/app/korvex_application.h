#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>

// The application object of the program's windows.
class CKorvexApplication : public wxApp
{
public:
    bool OnInit() override;
    // No main window exists yet, so there is no event loop to run.
    int OnRun() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    // The files named on the command line, to be opened once the main window exists.
    wxArrayString m_files;
};
