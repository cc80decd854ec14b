// The toolbars' gamma, picture-height and frame fields and the channel selector.
#include "app/frame/main_frame.h"

#include "app/frame/tool_fields.h"
#include "document/video_document.h"
#include "resources/command_ids.h"
#include "settings/calculations_settings_values.h"
#include "view/panel.h"

#include <wx/combobox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

// Enter takes the field's value at once; only an accepted value sends the focus on to the
// image window, so that a refused one leaves the user in the field.
void CMainFrame::OnFieldEnter(wxCommandEvent& event)
{
    const int id = event.GetId();
    wxTextCtrl* field = FindField(id);
    if (!field)
        return;
    bool accepted = true;
    switch (id)
    {
    case ID_GAMMA_FIELD: accepted = SetGamma(); break;
    case ID_FRAME_FIELD: accepted = SetFrame(); break;
    case ID_PICTURE_HEIGHT_FIELD: SetPictureHeight(); break;
    default: break;
    }
    if (accepted)
    {
        m_committed_field = id;
        m_committed_text = field->GetValue();
        if (IActiveImageView* view = GetActiveImageViewSide(); view && view->GetImageWindow())
            view->GetImageWindow()->SetFocus();
    }
    RedrawPlots();
}

// A message box shown inside the focus change would come up in the middle of it (GTK then
// loses track of the focus): the field is read once the change is over.
void CMainFrame::OnFieldKillFocus(wxFocusEvent& event)
{
    event.Skip();
    const int id = event.GetId();
    CallAfter([this, id] { TakeFieldValue(id); });
}

void CMainFrame::TakeFieldValue(int id)
{
    wxTextCtrl* field = FindField(id);
    // A field whose refusal is being reported waits for the focus to come back; one that has
    // the focus again is still being edited.
    if (!field || id == m_refused_field || field->HasFocus())
        return;
    const bool committed = id == m_committed_field && field->GetValue() == m_committed_text;
    m_committed_field = 0;
    if (committed)
        return;
    switch (id)
    {
    case ID_GAMMA_FIELD: SetGamma(); break;
    case ID_FRAME_FIELD: SetFrame(); break;
    case ID_PICTURE_HEIGHT_FIELD: SetPictureHeight(); break;
    default: break;
    }
}

bool CMainFrame::SetGamma()
{
    wxTextCtrl* field = FindField(ID_GAMMA_FIELD);
    if (!field || !GetActiveImageDocument())
        return true;
    const wxString text = field->GetValue();
    const std::optional<double> gamma = ReadGamma(text);
    if (!gamma)
    {
        RefuseFieldValue(ID_GAMMA_FIELD, GammaRejectedText(text), "Invalid gamma value.");
        return false;
    }
    // Nothing is measured again: later ROIs and the pixel read-out take the new gamma.
    StoreGamma(*gamma);
    return true;
}

bool CMainFrame::SetFrame()
{
    wxTextCtrl* field = FindField(ID_FRAME_FIELD);
    CVideoDocument* video = GetActiveVideoDocument();
    if (!field || !video)
        return true;
    const wxString text = field->GetValue();
    const int32_t count = video->GetFrameCount();
    const std::optional<int64_t> index = ReadFrameIndex(text, count);
    if (!index)
    {
        RefuseFieldValue(ID_FRAME_FIELD, FrameRejectedText(text, count), "Invalid frame value.");
        return false;
    }
    const double progress = FrameProgress(*index, count);
    wxLogDebug("CMainFrame::SetFrame() doc->SetProgress %f\n", progress);
    video->SetProgress(progress, false);
    return true;
}

// The validator leaves the setting as it was, silently, for a text that is no height.
void CMainFrame::SetPictureHeight()
{
    if (wxTextCtrl* field = FindField(ID_PICTURE_HEIGHT_FIELD); field && field->GetValidator())
        field->GetValidator()->TransferFromWindow();
}

void CMainFrame::RefuseFieldValue(int id, const wxString& message, const wxString& caption)
{
    m_refused_field = id;
    wxMessageBox(message, caption, wxOK | wxICON_INFORMATION, this);
    if (wxTextCtrl* field = FindField(id))
        field->SelectAll();
    // Queued, so that it comes after the focus changes of the box and of the user's click.
    QueueEvent(new CWrongValueEvent(id));
}

void CMainFrame::OnWrongValue(CWrongValueEvent& event)
{
    m_refused_field = 0;
    wxWindow* field = FindWindow(event.m_field_id);
    wxCHECK_RET(field, "wnd");
    field->SetFocus();
}

void CMainFrame::OnUpdateToolField(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    const CImageDocument* doc = GetActiveImageDocument();
    const bool enabled = IsToolFieldEnabled(id, doc != nullptr, doc ? doc->GetProgress() : -1.0);
    event.Enable(enabled);
    // The user's typing, and a refused text still being reported, stay as they are.
    const wxWindow* focus = FindFocus();
    if (!enabled || (focus && focus->GetId() == id) || id == m_refused_field)
        return;
    if (id == ID_GAMMA_FIELD)
        ShowFieldText(id, GammaFieldText(CCalculationsSettingsValues::DefaultGamma));
    else
        UpdateFrameField();
}

void CMainFrame::UpdateFrameField()
{
    if (const CVideoDocument* video = GetActiveVideoDocument())
        ShowFieldText(ID_FRAME_FIELD, wxString::Format("%d", video->GetFrameIndex()));
}

void CMainFrame::ShowFieldText(int id, const wxString& text)
{
    wxTextCtrl* field = FindField(id);
    if (field && field->GetValue() != text)
        field->ChangeValue(text);
}

wxTextCtrl* CMainFrame::FindField(int id) const
{
    return dynamic_cast<wxTextCtrl*>(FindWindow(id));
}

CVideoDocument* CMainFrame::GetActiveVideoDocument() const
{
    return dynamic_cast<CVideoDocument*>(GetActiveImageDocumentToChange());
}

void CMainFrame::OnChannel(wxCommandEvent&)
{
    const auto* selector = dynamic_cast<wxComboBox*>(FindWindow(ID_CHANNEL_SELECTOR));
    if (!selector)
        return;
    if (const icolor_convert* channel = ChannelOfSelection(selector->GetSelection()))
        CImageDocument::m_channel = channel;
    // The side panes take the channel up when they next look at the document.
    RedrawPlots();
}
