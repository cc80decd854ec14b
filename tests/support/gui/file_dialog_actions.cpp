#include "support/gui/file_dialog_actions.h"

#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

// Last: its macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xlib.h>

namespace testsupport
{

namespace
{

constexpr int kPollMs = 50;

// The title of the top-level window that has the X server's keyboard focus: the toolkit
// tracks no focus for its file dialog, whose window is the desktop's own.
std::string FocusedWindowTitle()
{
    Display* display = wxGetX11Display();
    Window window = 0;
    int revert = 0;
    XGetInputFocus(display, &window, &revert);
    while (window != None && window != PointerRoot)
    {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name)
        {
            const std::string title = name;
            XFree(name);
            return title;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root)
            break;
        window = parent;
    }
    return "";
}

} // namespace

ToolkitFileDialogUser::ToolkitFileDialogUser(std::function<void(wxFileDialog&)> actions)
    : m_actions(std::move(actions))
{
    wxModalDialogHook::Register();
}

ToolkitFileDialogUser::~ToolkitFileDialogUser()
{
    Stop();
    wxModalDialogHook::Unregister();
    if (!m_used)
        ADD_FAILURE() << "no file dialog was shown";
}

int ToolkitFileDialogUser::Enter(wxDialog* dialog)
{
    if (auto* file_dialog = dynamic_cast<wxFileDialog*>(dialog); file_dialog && !m_used)
    {
        mp_dialog = file_dialog;
        Start(kPollMs);
    }
    return wxID_NONE;
}

void ToolkitFileDialogUser::Exit(wxDialog* dialog)
{
    if (dialog == mp_dialog)
        mp_dialog = nullptr;
}

void ToolkitFileDialogUser::Notify()
{
    if (mp_dialog == nullptr || !mp_dialog->IsModal())
        return;
    Stop();
    m_used = true;
    wxFileDialog* dialog = mp_dialog;
    const std::string title = dialog->GetMessage().utf8_string();
    EXPECT_TRUE(WaitUntil([&title] { return FocusedWindowTitle() == title; }))
        << "the file dialog never got the keyboard focus";
    m_actions(*dialog);
    // A key that ends the dialog reaches it through the X server.
    if (!WaitUntil([dialog] { return !dialog->IsModal(); }))
    {
        ADD_FAILURE() << "the file dialog is still open";
        dialog->EndModal(wxID_CANCEL);
    }
}

std::set<std::string> ListedFiles(wxFileDialog& dialog)
{
    PressKey('A', wxMOD_CONTROL);
    // Once the X server has answered, the key is queued here: the selection read is the new one.
    XSync(wxGetX11Display(), False);
    PumpEvents();
    wxArrayString paths;
    dialog.GetPaths(paths);
    std::set<std::string> names;
    for (const wxString& path : paths)
        if (!path.empty())
            names.insert(wxFileName(path).GetFullName().utf8_string());
    return names;
}

std::vector<std::string> FilterNames(const wxFileDialog& dialog)
{
    wxArrayString names, patterns;
    wxParseCommonDialogsFilter(dialog.GetWildcard(), names, patterns);
    std::vector<std::string> texts;
    for (const wxString& name : names)
        texts.push_back(name.utf8_string());
    return texts;
}

} // namespace testsupport
