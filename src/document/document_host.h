#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

// What the documents ask of the application's windows: the status-line progress, the
// busy cursor, message boxes and the active image view. The main frame installs its own
// host; until then (batch mode, tests) a host that shows nothing answers.
class IDocumentHost
{
public:
    virtual ~IDocumentHost() = default;

    // Progress of a long operation on the status line: fraction 0..1 and a line of text.
    virtual void ShowProgress(float fraction, const wxString& text) = 0;

    // Calls nest; every begin is matched by one end (see CBusyCursorScope).
    virtual void BeginBusyCursor() = 0;
    virtual void EndBusyCursor() = 0;

    // A modal message box over the main frame. style: the toolkit's button flags (wxOK,
    // wxYES_NO, wxCANCEL, wxNO_DEFAULT, ...) and icon flags (wxICON_ERROR, ...). Returns the
    // answer as wxMessageBox does: wxOK, wxYES, wxNO or wxCANCEL.
    virtual int ShowMessage(const wxString& text, const wxString& caption, long style) = 0;

    // When the main frame's active child shows an image view: zooms it to the zoom step
    // nearest to 1:1, centres its image window on point (image pixels) and refreshes it.
    // Nothing otherwise.
    virtual void CentreActiveView(const wxPoint& point) = 0;

    // A modal progress dialog over the main frame, with an abort button and the elapsed,
    // estimated and remaining time, running from 0 to range. Dialogs nest: an update goes to
    // the last one begun, and every begin is matched by one end (see CProgressDialogScope).
    // A host without dialogs shows nothing and is never aborted.
    virtual void BeginProgressDialog(const wxString& /*title*/, const wxString& /*message*/, int /*range*/) {}
    // Moves the dialog to value with a new message; false once the user has pressed abort.
    virtual bool UpdateProgressDialog(int /*value*/, const wxString& /*message*/) { return true; }
    virtual void EndProgressDialog() {}
};

// The installed host, or the silent one.
IDocumentHost& GetDocumentHost();
// Installs host (not owned; it must outlive its installation); null puts the silent one back.
void SetDocumentHost(IDocumentHost* host);

// Shows the busy cursor for the life of the object, also when an exception leaves early.
class CBusyCursorScope
{
public:
    CBusyCursorScope() { GetDocumentHost().BeginBusyCursor(); }
    ~CBusyCursorScope() { GetDocumentHost().EndBusyCursor(); }
    CBusyCursorScope(const CBusyCursorScope&) = delete;
    CBusyCursorScope& operator=(const CBusyCursorScope&) = delete;
};

// Shows a progress dialog of the installed host for the life of the object.
class CProgressDialogScope
{
public:
    CProgressDialogScope(const wxString& title, const wxString& message, int range) : m_host(GetDocumentHost())
    {
        m_host.BeginProgressDialog(title, message, range);
    }
    ~CProgressDialogScope() { m_host.EndProgressDialog(); }
    CProgressDialogScope(const CProgressDialogScope&) = delete;
    CProgressDialogScope& operator=(const CProgressDialogScope&) = delete;

    // False once the user has pressed abort.
    bool Update(int value, const wxString& message) { return m_host.UpdateProgressDialog(value, message); }

private:
    IDocumentHost& m_host;
};
