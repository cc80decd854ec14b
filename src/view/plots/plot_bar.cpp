#include "view/plots/plot_bar.h"

#include "document/image_document.h"
#include "table/pane_floating.h"
#include "view/main_frame_services.h"
#include "view/plots/plot_context_menu.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>

int CPlotBar::draw_scale = 1;
bool CPlotBar::show_esf = true;
bool CPlotBar::show_lsf = false;

wxIMPLEMENT_CLASS(CPlotBar, CPanel);

wxBEGIN_EVENT_TABLE(CPlotBar, CPanel)
    EVT_PAINT(CPlotBar::OnPaint)
    EVT_SIZE(CPlotBar::OnSize)
    EVT_LEFT_DCLICK(CPlotBar::OnLeftDClick)
    EVT_CONTEXT_MENU(CPlotBar::OnContextMenu)
wxEND_EVENT_TABLE()

CPlotBar::CPlotBar(int kind) : m_kind(kind)
{
    // The whole client area is painted every time: nothing to erase first, nothing to flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

CPlotBar* CPlotBar::Create(wxWindow* parent, int kind)
{
    auto* pane = new CPlotBar(kind);
    pane->wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                          "panel");
    return pane;
}

void CPlotBar::UpdateContent(const CImageDocument*)
{
    Refresh();
}

void CPlotBar::RedrawContent()
{
    Refresh();
}

void CPlotBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const CImageDocument* doc = GetActiveDocument();
    if (doc == nullptr || doc->GetROINumber() == 0)
    {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(wxPoint(0, 0), size);
        return;
    }
    // Drawn off screen first, so the pane shows only whole plots.
    wxBitmap bitmap(size);
    if (!bitmap.IsOk())
        return;
    {
        wxMemoryDC memory(bitmap);
        Render(doc, m_kind, size.x, size.y, memory);
    }
    dc.DrawBitmap(bitmap, 0, 0, false);
    // A change that this paint drew is not rendered a second time when the pane hears of it.
    if (GetUpdateRegion().Contains(wxRect(size)) == wxInRegion)
        NoteShown(*doc);
}

void CPlotBar::OnSize(wxSizeEvent& event)
{
    Refresh();
    event.Skip();
}

void CPlotBar::OnLeftDClick(wxMouseEvent&)
{
    TogglePaneFloating(*this);
}

void CPlotBar::OnContextMenu(wxContextMenuEvent&)
{
    // Shown on the main frame, whose handlers set the checks and carry out the commands.
    IMainFrameServices* services = GetMainFrameServices();
    if (services == nullptr)
        return;
    wxWindow& frame = services->GetFrameWindow();
    const std::unique_ptr<wxMenu> menu = CreatePlotContextMenu(m_kind);
    frame.PopupMenu(menu.get(), frame.ScreenToClient(wxGetMousePosition()));
}
