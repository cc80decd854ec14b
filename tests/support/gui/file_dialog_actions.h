#pragma once

#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace testsupport
{

// The toolkit's own file dialog, driven as a user drives it: the tests of the replaceable
// file-dialog function see only what the program asks; these see what the dialog shows.

// While it lives, the next toolkit file dialog that the program shows is used as the user
// uses it: once the dialog runs modally and has the keyboard focus, the actions run, and
// they end it. A dialog they leave open is a test failure, and is cancelled; so is a life
// in which no dialog came.
class ToolkitFileDialogUser : private wxModalDialogHook, private wxTimer
{
public:
    explicit ToolkitFileDialogUser(std::function<void(wxFileDialog&)> actions);
    ~ToolkitFileDialogUser() override;
    ToolkitFileDialogUser(const ToolkitFileDialogUser&) = delete;
    ToolkitFileDialogUser& operator=(const ToolkitFileDialogUser&) = delete;

private:
    // The toolkit's file dialog is in no list of windows: it is seen as it starts, and let
    // run as it would.
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    // Waits for the dialog's modal loop, which runs the timer, to act in it.
    void Notify() override;

    std::function<void(wxFileDialog&)> m_actions;
    wxFileDialog* mp_dialog = nullptr;
    bool m_used = false;
};

// The names of the files that the dialog lists, in its folder and under its filter: selects
// them all as Ctrl+A in the list does, and reads the selection. The folder loads in the
// background, so wait until the answer is the one expected.
std::set<std::string> ListedFiles(wxFileDialog& dialog);

// The names of the dialog's filters, as the toolkit's dialog was given them.
std::vector<std::string> FilterNames(const wxFileDialog& dialog);

} // namespace testsupport
