// The main frame as the documents' host.
#include "app/frame/main_frame.h"

#include "app/frame/status_line.h"

#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include <algorithm>

// The automatic detection reports its progress from this thread between its parallel steps.
// Meanwhile the windows repaint, and nothing they do may close a document under it.
void CMainFrame::ShowProgress(float fraction, const wxString& text)
{
    if (!mp_status_line)
        return;
    m_showing_progress = true;
    mp_status_line->ShowProgress(fraction, text);
    YieldForRedraws();
    m_showing_progress = false;
}

// Only paint, size and other window-system events are handled, never a click, a key or a
// queued event, so that nothing changes the documents under the computation.
void CMainFrame::YieldForRedraws()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop && !loop->IsYielding())
        loop->YieldFor(wxEVT_CATEGORY_UI);
}

// The window manager's close request is a window-system event, which the progress lets
// through: the frame closes once the computation has returned.
void CMainFrame::OnCloseDuringComputation(wxCloseEvent& event)
{
    if (!m_showing_progress || !event.CanVeto())
    {
        event.Skip();
        return;
    }
    event.Veto();
    CallAfter([this] { Close(); });
}

void CMainFrame::BeginBusyCursor()
{
    wxBeginBusyCursor();
}

void CMainFrame::EndBusyCursor()
{
    wxEndBusyCursor();
}

int CMainFrame::ShowMessage(const wxString& text, const wxString& caption, long style)
{
    const int answer = wxMessageBox(text, caption, style, this);
    // The user goes on with the operation whose progress dialog the box came over.
    if (!m_progress_dialogs.empty())
        m_progress_dialogs.back()->Raise();
    return answer;
}

void CMainFrame::CentreActiveView(const wxPoint& point)
{
    if (IActiveImageView* view = GetActiveImageViewSide())
        view->CentreOneToOne(point);
}

void CMainFrame::BeginProgressDialog(const wxString& title, const wxString& message, int range)
{
    // The toolkit's dialog needs a range of at least one step.
    m_progress_dialogs.push_back(std::make_unique<wxProgressDialog>(
        title, message, std::max(range, 1), this,
        wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME | wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME));
}

bool CMainFrame::UpdateProgressDialog(int value, const wxString& message)
{
    if (m_progress_dialogs.empty())
        return true;
    // At its maximum the toolkit's dialog would wait, modal, for the user to close it.
    wxProgressDialog& dialog = *m_progress_dialogs.back();
    return dialog.Update(std::clamp(value, 0, dialog.GetRange() - 1), message);
}

void CMainFrame::EndProgressDialog()
{
    if (!m_progress_dialogs.empty())
        m_progress_dialogs.pop_back();
}
