#pragma once

#include <wx/app.h>

// The application object of a command line that opens no main window: a batch command,
// the help switch or a line the parser refuses. A console application, so that it runs
// without a display; it never writes the settings.
class CBatchApplication : public wxAppConsole
{
public:
    bool OnInit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    // The batch's exit code; the batch has already run inside OnInit.
    int OnRun() override;

private:
    int m_exit_code = 0;
};
