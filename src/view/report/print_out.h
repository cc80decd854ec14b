#pragma once

#include <wx/datetime.h>
#include <wx/print.h>

class CImageDocument;
class PlotCanvas;

// The printed report of an image document, one page: the image with its ROIs marked, the
// current ROI's sub-image, the camera data and the ROI's position and edge lines, the MTF plot
// above the ESF and LSF plot, a grey rule and a footer. Printing and the print preview lay it
// out alike; only the user scale follows the size of the page's context.
class CPrintOut : public wxPrintout
{
public:
    explicit CPrintOut(const CImageDocument* doc, const wxString& title = "Print");

    bool HasPage(int page) override;
    // Draws the report on the page's context, whatever the page number; always true.
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to) override;

    // Draws the document's ROI image fitted into box, at the box's left edge and ending at its
    // bottom; its drawn size, nothing drawn when the image or the box is empty.
    wxSize DrawROIImage(const wxRect& box, wxDC& dc);

private:
    // The other ROIs filled cyan, then the current one white, each outlined in black.
    void DrawROIFrames(wxDC& dc, double factor, const wxPoint& origin);
    void DrawPlots(wxDC& dc, const wxRect& mtf_plot, const wxRect& esf_plot);
    // The grey rule across the area and the footer below it.
    void DrawFooter(PlotCanvas& canvas, const wxRect& area, int rule_y);

    const CImageDocument* mp_doc; // not owned
};

// The footer: the version text, the maker's web site and the time of printing in the
// local format, four blanks apart; or, not on one_line, with the time on a line of its own.
wxString ReportFooter(const wxDateTime& when, bool one_line = true);
