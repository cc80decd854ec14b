// The main frame's commands that show and hide the panes, reset their layout and set the
// plots' display options.
#include "app/frame/main_frame.h"

#include "app/frame/pane_rules.h"
#include "resources/command_ids.h"
#include "view/panel.h"
#include "view/plots/plot_bar.h"

namespace
{

const char kESFPane[] = "PlotPanelESF";

} // namespace

void CMainFrame::OnResetLayout(wxCommandEvent&)
{
    m_before_maximising.reset();
    LoadLayout(m_default_perspective);
}

// The toolkit's own maximising leaves the pane in its dock, beside a blank image area, and
// its restoring puts the panes back in another order: the frame does both itself.
void CMainFrame::OnPaneMaximize(wxAuiManagerEvent& event)
{
    event.Veto();
    wxAuiPaneInfo* maximised = event.GetPane();
    if (!maximised || m_before_maximising)
        return;
    m_before_maximising = LayoutBeforeMaximising{m_mgr.SavePerspective(), CPlotBar::show_esf, CPlotBar::show_lsf};
    wxAuiPaneInfoArray& panes = m_mgr.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (&panes[i] != maximised && !panes[i].IsToolbar() && !panes[i].IsFloating())
            panes[i].Hide();
    // In the middle, where the images were, it takes all the room the toolbars leave.
    maximised->Centre().Layer(0).Row(0).Position(0).Show().Maximize();
    m_mgr.Update();
}

void CMainFrame::OnPaneRestore(wxAuiManagerEvent& event)
{
    event.Veto();
    RestoreMaximisedPane();
}

// A maximised pane closed by its close box goes back to its place first, so that it is only
// hidden there and the other panes come back.
void CMainFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    event.Skip();
    RestoreMaximisedPane();
}

void CMainFrame::RestoreMaximisedPane()
{
    if (!m_before_maximising)
        return;
    const LayoutBeforeMaximising before = *m_before_maximising;
    m_before_maximising.reset();
    LoadLayout(before.perspective);
    CPlotBar::show_esf = before.show_esf;
    CPlotBar::show_lsf = before.show_lsf;
    // The plots that were hidden show the switches and the document as they are now.
    RedrawPlots();
}

void CMainFrame::OnShowPane(wxCommandEvent& event)
{
    RestoreMaximisedPane();
    wxAuiPaneInfo& pane = m_mgr.GetPane(PaneOfCommand(event.GetId()));
    if (!pane.IsOk())
        return;
    pane.Show(!pane.IsShown());
    m_mgr.Update();
}

void CMainFrame::OnUpdateShowPane(wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo& pane = m_mgr.GetPane(PaneOfCommand(event.GetId()));
    if (pane.IsOk() && pane.window)
        event.Check(pane.window->IsShown());
}

void CMainFrame::OnShowLSF(wxCommandEvent&)
{
    RestoreMaximisedPane();
    CPlotBar::show_lsf = !CPlotBar::show_lsf;
    UpdateESFPane();
}

void CMainFrame::OnShowESF(wxCommandEvent&)
{
    RestoreMaximisedPane();
    CPlotBar::show_esf = !CPlotBar::show_esf;
    UpdateESFPane();
}

void CMainFrame::UpdateESFPane()
{
    wxAuiPaneInfo& pane = m_mgr.GetPane(kESFPane);
    if (pane.IsOk())
    {
        switch (ESFPaneChange({CPlotBar::show_esf, CPlotBar::show_lsf}, !pane.IsShown()))
        {
        case PaneChange::Hide:
            pane.Hide();
            m_mgr.Update();
            break;
        case PaneChange::Show:
            pane.Show();
            m_mgr.Update();
            break;
        case PaneChange::None:
            break;
        }
    }
    RedrawPlots();
}

void CMainFrame::AdjustESFSwitches()
{
    // A maximised pane hides the ESF and LSF pane for a while; the switches wait for it.
    const wxAuiPaneInfo& pane = m_mgr.GetPane(kESFPane);
    if (!pane.IsOk() || !pane.window || m_before_maximising)
        return;
    const ESFSwitches switches =
        AdjustedESFSwitches({CPlotBar::show_esf, CPlotBar::show_lsf}, pane.window->IsShown());
    CPlotBar::show_esf = switches.show_esf;
    CPlotBar::show_lsf = switches.show_lsf;
}

void CMainFrame::OnUpdateShowLSF(wxUpdateUIEvent& event)
{
    AdjustESFSwitches();
    event.Check(CPlotBar::show_lsf);
}

void CMainFrame::OnUpdateShowESF(wxUpdateUIEvent& event)
{
    AdjustESFSwitches();
    event.Check(CPlotBar::show_esf);
}

void CMainFrame::OnAntialiasing(wxCommandEvent& event)
{
    CPlotBar::antialiasing_scale = AntialiasingScaleOfCommand(event.GetId());
    RedrawPlots();
}

void CMainFrame::OnUpdateAntialiasing(wxUpdateUIEvent& event)
{
    event.Check(event.GetId() == CheckedAntialiasingCommand(CPlotBar::antialiasing_scale));
}

void CMainFrame::OnFontSize(wxCommandEvent& event)
{
    CPlotBar::font_size = FontSizeOfCommand(event.GetId());
    RedrawPlots();
}

void CMainFrame::OnUpdateFontSize(wxUpdateUIEvent& event)
{
    event.Check(FontSizeOfCommand(event.GetId()) == CPlotBar::font_size);
}
