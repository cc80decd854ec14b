// The main frame's side, plot and table panes, its default layout and the stored one.
#include "app/frame/main_frame.h"

#include "app/frame/frame_settings.h"
#include "app/frame/pane_layout.h"
#include "app/frame/stored_layout.h"
#include "app/settings_values_io.h"
#include "document/image_document.h"
#include "platform/settings_file.h"
#include "table/table_bar.h"
#include "view/panes/exif_panel.h"
#include "view/panes/measurements_dlg.h"
#include "view/panes/navigator_dlg.h"
#include "view/panes/roi_panel.h"
#include "view/plots/plot_bar.h"

#include <wx/aui/dockart.h>
#include <wx/stattext.h>

namespace
{

const wxSize kSmallSidePane(150, 150);

// The panel is fitted around an empty text, which would leave the pane room for one short
// line: the pane gets the panel's size with the seven lines of a summary without camera data,
// as a text like the panel's measures them.
wxSize ExifPaneSize(CExifPanel& panel)
{
    const wxStaticText& text = panel.GetText();
    auto* summary = new wxStaticText(&panel, wxID_ANY, ExifSummaryText(nullptr));
    summary->SetFont(text.GetFont());
    const wxSize lines = summary->GetBestSize();
    summary->Destroy();
    return panel.GetEffectiveMinSize() - text.GetBestSize() + lines;
}

} // namespace

void CMainFrame::CreatePanes()
{
    const std::vector<PaneName>& side = SidePanes();
    m_mgr.AddPane(CNavigatorDlg::Create(this), SidePaneInfo(side[0], kSmallSidePane));
    m_mgr.AddPane(CROIPanel::Create(this), SidePaneInfo(side[1], kSmallSidePane));
    CMeasurementsDlg* measurements = CMeasurementsDlg::Create(this);
    m_mgr.AddPane(measurements, SidePaneInfo(side[2], measurements->GetEffectiveMinSize()));
    CExifPanel* exif = CExifPanel::Create(this);
    m_mgr.AddPane(exif, SidePaneInfo(side[3], ExifPaneSize(*exif)));

    const std::vector<PaneName>& bottom = BottomPanes();
    for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
    {
        CPlotBar* plot = CPlotBar::Create(this, kind);
        m_mgr.AddPane(plot, BottomPaneInfo(bottom[kind]));
        g_refresh_list.push_back(plot);
        m_plot_panes.push_back(plot);
    }
    auto* table = new CTableBar(this);
    table->Init(*this);
    m_mgr.AddPane(table, BottomPaneInfo(bottom[3]));

    m_mgr.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 1);
    m_default_perspective = m_mgr.SavePerspective();
    RestoreStoredLayout();
}

void CMainFrame::RestoreStoredLayout()
{
    const SettingsFile file;
    int build = 0;
    ReadRegInt(file, "Build", build);
    wxString layout;
    if (!RestoresStoredLayout(build) || !ReadLayout(file, layout) || !IsUsableStoredLayout(layout, m_mgr.GetAllPanes()))
        return;
    LoadLayout(layout);
    // A toolbar dropped along a longer row, in a wider window or beside fewer panes, would lie
    // past this row's end, where nothing is drawn, and be stored there again.
    m_mgr.BringToolbarsInsideTheirRows();
}

void CMainFrame::LoadLayout(const wxString& layout)
{
    // A caption tells what its pane shows now (the ROI's position, the zoom), not what it
    // showed when the layout was saved.
    wxAuiPaneInfoArray& panes = m_mgr.GetAllPanes();
    std::vector<wxString> captions;
    for (size_t i = 0; i < panes.GetCount(); ++i)
        captions.push_back(panes[i].caption);
    if (!m_mgr.LoadPerspective(layout, false))
        return;
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        panes[i].Caption(captions[i]);
        // A toolbar's stored size is that of the tools it had then.
        if (panes[i].IsToolbar())
            panes[i].BestSize(panes[i].window->GetBestSize());
    }
    m_mgr.Update();
}
