/*
 * Starts an Xvfb server that reports its own display number, writes openbox settings holding the
 * chosen margins, and starts openbox on that display. The connection is kept only once the manager
 * publishes _NET_WORKAREA. The remaining methods read root and window properties (work area,
 * client list, owner pid, title, frame extents, state) through LongsOf and TitleOf. Requests go as
 * client messages to the root window, marked as coming from a pager. Lookups that may meet a
 * vanished window run under QuietErrors. The destructor closes the connection, then stops the
 * manager before the server.
 */
#include "own_screen.h"

#include "support/gui/gui_events.h"
#include "support/scratch_folder.h"

#include <csignal>
#include <cstring>
#include <vector>

#include <unistd.h>

// Last: its macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

// The window manager's settings: only the margins differ from its defaults.
std::string ManagerSettings(const OwnScreen::Margins& margins)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
           "  <margins><top>" +
           std::to_string(margins.top) + "</top><bottom>" + std::to_string(margins.bottom) + "</bottom><left>" +
           std::to_string(margins.left) + "</left><right>" + std::to_string(margins.right) +
           "</right></margins>\n"
           "</openbox_config>\n";
}

// The line the server writes to its standard output once it takes connections, or an empty
// text when it ended first. Lines before it are its complaints on standard error.
std::string DisplayNumber(int output)
{
    std::string line;
    char c = 0;
    // Reads one byte at a time, so it never consumes past the newline after the number; read
    // returns 0 at end of file (server gone) or -1 on error, and either ends the loop with an
    // empty result.
    while (read(output, &c, 1) == 1)
    {
        if (c != '\n')
        {
            line += c;
            continue;
        }
        // A line counts only when it is non-empty and all decimal digits: "1" is returned, while a
        // complaint line or an empty line is dropped and the next line starts afresh.
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return line;
        line.clear();
    }
    return "";
}

// Errors about a window that has just gone are answered by a later look; the X library's
// own handler would end the test program.
class QuietErrors
{
public:
    // Installs a handler that ignores every error and keeps the previous one for the destructor to
    // restore, so errors are ignored only while the object lives; copying is deleted so the
    // restore happens once.
    QuietErrors() : m_previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~QuietErrors() { XSetErrorHandler(m_previous); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    XErrorHandler m_previous;
};

// The 32-bit items of a window's property (of type Atom, Window or CARDINAL).
std::vector<unsigned long> LongsOf(Display* display, Window window, const char* property, Atom type)
{
    const QuietErrors quiet;
    Atom actual_type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Reads up to 4096 items from offset 0 without deleting the property; a missing property, a
    // failed call or a format other than 32 leaves values empty.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False, type,
                           &actual_type, &format, &count, &left, &data) == Success &&
        format == 32 && data)
    {
        // The library hands 32-bit items over as longs.
        const auto* items = reinterpret_cast<const long*>(data);
        values.assign(items, items + count);
    }
    // Data is freed whenever the call set it, even when the format check rejected it.
    if (data)
        XFree(data);
    return values;
}

std::string TitleOf(Display* display, Window window)
{
    const QuietErrors quiet;
    Atom actual_type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::string title;
    // For format 8 the count is in bytes, so the UTF-8 title is copied whole before data is freed;
    // an unset name gives an empty title.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096, False,
                           XInternAtom(display, "UTF8_STRING", False), &actual_type, &format, &count, &left,
                           &data) == Success &&
        format == 8 && data)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return title;
}

void SendToManager(Display* display, Window window, const char* message, const std::vector<long>& items)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, message, False);
    event.xclient.format = 32;
    // A 32-bit client message carries at most five longs in data.l, so items must hold no more
    // than five; the callers here pass four and two.
    for (size_t i = 0; i < items.size(); ++i)
        event.xclient.data.l[i] = items[i];
    // The request goes to the root window with the substructure masks, where the window manager
    // receives it; XFlush sends it at once since no reply is awaited.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

// The source of a request: a pager or a taskbar, which the manager obeys at once.
constexpr long kFromPager = 2;

} // namespace

OwnScreen::OwnScreen(const wxSize& size, const Margins& margins, const std::string& folder)
{
    const std::string settings = folder + "/openbox.xml";
    testsupport::WriteBytes(settings, ManagerSettings(margins));
    // -displayfd 1 makes Xvfb pick a free display and write its number to descriptor 1, which
    // m_server.output reads; -nolisten tcp keeps it to local connections.
    m_server = testsupport::StartProgram("/usr/bin/Xvfb",
                                         {"-displayfd", "1", "-screen", "0",
                                          std::to_string(size.x) + "x" + std::to_string(size.y) + "x24", "-dpi",
                                          "96", "-nolisten", "tcp"});
    const std::string number = DisplayNumber(m_server.output);
    // Each failure returns early with m_display null, so Ready() is false; programs already
    // started are still stopped by the destructor.
    if (number.empty())
        return;
    m_name = ":" + number;
    Display* display = XOpenDisplay(m_name.c_str());
    if (!display)
        return;
    // openbox starts only after a connection succeeded, so the server is known to take clients.
    m_manager = testsupport::StartProgram("/usr/bin/openbox", {"--config-file", settings}, {"DISPLAY=" + m_name});
    // The manager announces the work area once it manages the screen.
    const bool managed = testsupport::WaitUntil(
        [display] {
            // _NET_WORKAREA holds x, y, width and height per desktop, so four values mean the
            // first desktop's area is set; the wait lasts up to 20000 ms.
            return LongsOf(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL).size() >= 4;
        },
        20000);
    // On timeout the connection is closed rather than kept, so Ready() stays false.
    if (managed)
        m_display = display;
    else
        XCloseDisplay(display);
}

OwnScreen::~OwnScreen()
{
    if (m_display)
        XCloseDisplay(m_display);
    // The manager is stopped before the server it is connected to; only programs with a positive
    // pid are signalled and reaped.
    for (testsupport::RunningProgram* program : {&m_manager, &m_server})
        if (program->pid > 0)
        {
            kill(program->pid, SIGTERM);
            testsupport::FinishProgram(*program);
        }
}

wxRect OwnScreen::WorkArea() const
{
    const std::vector<unsigned long> area =
        LongsOf(m_display, DefaultRootWindow(m_display), "_NET_WORKAREA", XA_CARDINAL);
    // Only the first desktop's four values are used.
    if (area.size() < 4)
        return wxRect();
    return wxRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                  static_cast<int>(area[3]));
}

unsigned long OwnScreen::WaitForWindow(int pid, const std::string& title, int timeout_ms) const
{
    Window found = 0;
    // Each pass scans every managed client and keeps the last match, so with several matches the
    // one listed last wins. A match needs _NET_WM_PID equal to pid and a title ending with title,
    // e.g. "Notes - Editor" matches "Editor".
    const auto look = [&] {
        for (unsigned long window :
             LongsOf(m_display, DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW))
        {
            const std::vector<unsigned long> owner = LongsOf(m_display, window, "_NET_WM_PID", XA_CARDINAL);
            const std::string name = TitleOf(m_display, window);
            if (!owner.empty() && owner[0] == static_cast<unsigned long>(pid) && name.size() >= title.size() &&
                name.compare(name.size() - title.size(), title.size(), title) == 0)
                found = window;
        }
        return found != 0;
    };
    // found stays 0 unless a match was seen, so a timeout returns 0.
    testsupport::WaitUntil(look, timeout_ms);
    return found;
}

wxRect OwnScreen::OuterRect(unsigned long window) const
{
    const QuietErrors quiet;
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    // XTranslateCoordinates gives the client area's top-left corner on the root; if either call
    // fails, e.g. the window is gone, the result is an empty rectangle.
    if (!XGetWindowAttributes(m_display, window, &attributes) ||
        !XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
        return wxRect();
    // Left, right, top and bottom.
    std::vector<unsigned long> frame = LongsOf(m_display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // A window without _NET_FRAME_EXTENTS counts as frameless. Example: client at (100, 50), 400 x
    // 300, extents 1, 1, 20, 1 gives (99, 30, 402, 321).
    frame.resize(4, 0);
    const int left = static_cast<int>(frame[0]), right = static_cast<int>(frame[1]);
    const int top = static_cast<int>(frame[2]), bottom = static_cast<int>(frame[3]);
    return wxRect(x - left, y - top, attributes.width + left + right, attributes.height + top + bottom);
}

bool OwnScreen::IsMaximised(unsigned long window) const
{
    const std::vector<unsigned long> states = LongsOf(m_display, window, "_NET_WM_STATE", XA_ATOM);
    int maximised = 0;
    for (unsigned long state : states)
        maximised += state == XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_VERT", False) ||
                     state == XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    // Only both maximisation atoms together make 2, so a window maximised in one direction gives
    // false.
    return maximised == 2;
}

void OwnScreen::AskToMaximise(unsigned long window, bool maximise) const
{
    // The items follow the _NET_WM_STATE request: action (1 adds, 0 removes), the two states to
    // change, then the source.
    const long add = 1, remove = 0;
    const auto atom = [this](const char* name) { return static_cast<long>(XInternAtom(m_display, name, False)); };
    SendToManager(m_display, window, "_NET_WM_STATE",
                  {maximise ? add : remove, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                   kFromPager});
}

void OwnScreen::AskToClose(unsigned long window) const
{
    // The items are a timestamp, CurrentTime being 0, then the source.
    SendToManager(m_display, window, "_NET_CLOSE_WINDOW", {CurrentTime, kFromPager});
}
