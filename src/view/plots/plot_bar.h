#pragma once

#include "settings/plot_bar_values.h"
#include "view/panel.h"

#include <wx/image.h>

class CImageDocument;
class wxDC;

// The dockable pane that shows one plot of the active image document, with the stored plot
// settings and the display variables every plot reads.
class CPlotBar : public CPanel, public CPlotBarValues
{
public:
    // The plot kinds; any kind other than the first two draws the distance plot.
    enum Kind
    {
        kMTF = 0,
        kESF = 1,
        kDistance = 2
    };

    static int draw_scale; // scale of the pass being drawn; set by SetupPlotFonts only
    static bool show_esf;  // the ESF curves appear in the ESF and LSF plot
    static bool show_lsf;  // the LSF curves appear in the ESF and LSF plot

    // A pane showing plot `kind`, a child of parent.
    static CPlotBar* Create(wxWindow* parent, int kind);

    // The pane paints the document it finds active, so both only ask for a full repaint.
    void UpdateContent(const CImageDocument* doc) override;
    void RedrawContent() override;

    // Draws plot `kind` of doc into dc on (0, 0, width, height): the lines supersampled by the
    // antialiasing scale and averaged down, then the texts at scale 1. A null document, or one
    // without ROIs, gives a white rectangle; a size of zero or below draws nothing.
    static void Render(const CImageDocument* doc, int kind, int width, int height, wxDC& dc);
    // The plot rendered at 950 x 500 pixels, for the plot image files.
    static wxImage RenderToImage(const CImageDocument* doc, int kind);

    static constexpr int kImageWidth = 950;
    static constexpr int kImageHeight = 500;

private:
    explicit CPlotBar(int kind);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    int m_kind;

    wxDECLARE_CLASS(CPlotBar);
    wxDECLARE_EVENT_TABLE();
};
