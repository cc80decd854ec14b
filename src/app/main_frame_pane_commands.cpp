// The main frame's commands that show and hide the panes, reset their layout and set the
// plots' display options.
#include "app/main_frame.h"

#include "app/pane_rules.h"
#include "resources/command_ids.h"
#include "view/panel.h"
#include "view/plot_bar.h"

namespace
{

// Name of the plot pane whose visibility both show_esf and show_lsf govern.
const char kESFPane[] = "PlotPanelESF";

} // namespace

void CMainFrame::OnResetLayout(wxCommandEvent&)
{
    LoadLayout(m_default_perspective);
}

void CMainFrame::OnShowPane(wxCommandEvent& event)
{
    // A command with no managed pane gets a pane that is not Ok, and the command is ignored.
    wxAuiPaneInfo& pane = m_mgr.GetPane(PaneOfCommand(event.GetId()));
    if (!pane.IsOk())
        return;
    pane.Show(!pane.IsShown());
    // The AUI manager applies a changed pane flag only on Update.
    m_mgr.Update();
}

void CMainFrame::OnUpdateShowPane(wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo& pane = m_mgr.GetPane(PaneOfCommand(event.GetId()));
    // The check follows whether the pane's window is shown, not the pane's own flag.
    if (pane.IsOk() && pane.window)
        event.Check(pane.window->IsShown());
}

void CMainFrame::OnShowLSF(wxCommandEvent&)
{
    // The switch is static, shared by every plot bar; UpdateESFPane then shows or hides the pane
    // to match.
    CPlotBar::show_lsf = !CPlotBar::show_lsf;
    UpdateESFPane();
}

void CMainFrame::OnShowESF(wxCommandEvent&)
{
    CPlotBar::show_esf = !CPlotBar::show_esf;
    UpdateESFPane();
}

void CMainFrame::UpdateESFPane()
{
    wxAuiPaneInfo& pane = m_mgr.GetPane(kESFPane);
    if (pane.IsOk())
    {
        // The decision takes both switches and whether the pane is now hidden.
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
    // Plots are redrawn even when the pane is missing or left unchanged.
    RedrawPlots();
}

void CMainFrame::AdjustESFSwitches()
{
    const wxAuiPaneInfo& pane = m_mgr.GetPane(kESFPane);
    if (!pane.IsOk() || !pane.window)
        return;
    // Both switches are rewritten from their current values and whether the pane's window is
    // shown, so the menu checks follow the pane.
    const ESFSwitches switches =
        AdjustedESFSwitches({CPlotBar::show_esf, CPlotBar::show_lsf}, pane.window->IsShown());
    CPlotBar::show_esf = switches.show_esf;
    CPlotBar::show_lsf = switches.show_lsf;
}

void CMainFrame::OnUpdateShowLSF(wxUpdateUIEvent& event)
{
    // Runs at every UI update, before the check is read.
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
    // Only the command that CheckedAntialiasingCommand picks for the current scale is checked.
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
