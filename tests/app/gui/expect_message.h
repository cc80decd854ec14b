#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

// Answers a message box (with a button id) after checking what it says and over which window
// it stands.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog>
{
public:
    ExpectMessage(const wxString& text, const wxString& caption, wxWindow* parent, int answer = wxID_OK)
        : m_text(text), m_caption(caption), m_parent(parent), m_answer(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_text);
        EXPECT_EQ(dialog->GetTitle(), m_caption);
        EXPECT_EQ(dialog->GetParent(), m_parent);
        return m_answer;
    }

private:
    wxString m_text, m_caption;
    wxWindow* m_parent;
    int m_answer;
};
