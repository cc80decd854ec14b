// Process entry: picks the application object for the command line and runs the toolkit.
#include "app/start/batch_application.h"
#include "app/start/command_line.h"
#include "app/start/korvex_application.h"
#include "platform/named_lock.h"
#include "platform/tuned_start.h"
#include "platform/users_environment.h"

#include <wx/log.h>

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CKorvexApplication);

namespace
{

// Held for the life of every instance; nothing tests it, a second instance runs like the first.
const char kInstanceLockName[] = "vltx_vize-FF0B21BD-D1EC-4A9B-B330-A6827475B3D3";

wxAppConsole* CreateBatchApplication()
{
    return new CBatchApplication;
}

} // namespace

int main(int argc, char** argv)
{
    // The C library and the OpenMP runtime have read the launcher's settings by now; the
    // processes this one starts (the web browser) get the environment the user gave, kept
    // before this program and its toolkit set variables of their own.
    RemoveStartSettings();
    KeepUsersEnvironment();
    // Debug assertions report nothing at run time and debug traces are dropped.
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    // Only a command line that opens the main window starts the windowing toolkit, so that
    // batch runs, help and command-line errors work without a display.
    if (OpensMainWindow(argc, argv))
    {
        // Scrollbars that take room, so that a window's client size excludes them and an
        // image centres in what can be seen.
        setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    }
    else
        wxApp::SetInitializerFunction(CreateBatchApplication);
    HoldNamedLock(kInstanceLockName);
    return wxEntry(argc, argv);
}
