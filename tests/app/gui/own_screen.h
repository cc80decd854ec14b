#pragma once

#include "support/program_run.h"

#include <wx/gdicmn.h>

#include <string>

// A virtual screen of its own (Xvfb) of a chosen size, with openbox keeping margins free at its
// edges as a desktop's panels would, for a program started on it with DISPLAY=Name(). The test
// talks to the window manager through the X server as a pager or a taskbar does. Both servers
// end with the object.
class OwnScreen
{
public:
    // The room the window manager keeps free at each edge, in pixels.
    struct Margins
    {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // Starts the screen and its window manager in `folder` (which holds the manager's settings)
    // and waits until the manager tells the work area; on failure Ready() is false.
    OwnScreen(const wxSize& size, const Margins& margins, const std::string& folder);
    ~OwnScreen();
    OwnScreen(const OwnScreen&) = delete;
    OwnScreen& operator=(const OwnScreen&) = delete;

    bool Ready() const { return m_display != nullptr; }
    // ":n", for the DISPLAY of a program.
    const std::string& Name() const { return m_name; }
    // The work area as the window manager announces it.
    wxRect WorkArea() const;

    // The managed window of the process whose title ends with `title`; 0 when none came within
    // the time.
    unsigned long WaitForWindow(int pid, const std::string& title, int timeout_ms = 60000) const;
    // The window's outer rectangle, the manager's frame around it included.
    wxRect OuterRect(unsigned long window) const;
    bool IsMaximised(unsigned long window) const;

    // Asks the manager to maximise the window or to restore it, as its title bar's button does.
    void AskToMaximise(unsigned long window, bool maximise) const;
    // Asks the manager to close the window, as its title bar's close box does.
    void AskToClose(unsigned long window) const;

private:
    std::string m_name;
    testsupport::RunningProgram m_server, m_manager;
    struct _XDisplay* m_display = nullptr;
};
