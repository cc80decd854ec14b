/*
 * Installs a plain wxApp, starts wxWidgets without running an event loop, and sends log messages
 * to stderr at Info level.
 */
#include "support/gui/toolkit_start.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <iostream>

bool StartToolkitUnattended(int& argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::cerr << "The windowing toolkit did not start (is DISPLAY set?)\n";
        return false;
    }
    // SetActiveTarget hands back the previous target, which is deleted here.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Info);
    return true;
}
