// The image window's drawing: the ROI outlines with their edge segments, the current ROI's
// highlight, the selection being dragged, the video position bar, and the timer's moving
// dashes. Outlines are filled as runs of pixels (roi_outline.h), so that the paint, the
// refresh of a tick and the pixels on the screen agree exactly.
#include "view/image_window.h"

#include "document/image_document.h"
#include "view/image_viewport.h"
#include "view/image_view.h"
#include "view/image_window_drag.h"
#include "view/navigator_dlg.h"
#include "view/paint_area.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>

namespace
{

// Fills the runs with one colour in one go. With odd_even, a pixel covered twice is left
// alone, as a pen that inverts the screen leaves a pixel it crosses twice.
void FillRuns(wxDC& dc, const std::vector<wxRect>& runs, const wxColour& colour, bool odd_even = false)
{
    if (runs.empty())
        return;
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
    {
        wxGraphicsPath path = context->CreatePath();
        for (const wxRect& run : runs)
            path.AddRectangle(run.x, run.y, run.width, run.height);
        context->SetPen(*wxTRANSPARENT_PEN);
        context->SetBrush(wxBrush(colour));
        context->FillPath(path, odd_even ? wxODDEVEN_RULE : wxWINDING_RULE);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    for (const wxRect& run : runs)
        dc.DrawRectangle(run);
}

bool InsideAny(const wxRect& run, const std::vector<wxRect>& areas)
{
    return std::any_of(areas.begin(), areas.end(), [&run](const wxRect& area) { return area.Contains(run); });
}

} // namespace

std::vector<CImageWindow::Outline> CImageWindow::OutlinesToDraw() const
{
    std::vector<Outline> outlines;
    const CImageDocument* doc = Document();
    if (!doc || !m_image.IsOk())
        return outlines;
    // One look at the window for all outlines: asking it is what costs.
    const ImageViewport viewport = Viewport();
    const wxRect view(viewport.origin, viewport.client);
    const auto add = [&](const wxRect& r, int grow, const EdgeGlobalData* edge) {
        Outline outline;
        outline.corners = CornersAround(MapImageToWindow(viewport, wxRealPoint(r.x, r.y)),
                                        MapImageToWindow(viewport, wxRealPoint(r.GetRight(), r.GetBottom())), grow);
        outline.grow = grow;
        const OutlineCorners& c = outline.corners;
        // Outlines out of view cost nothing.
        if (!wxRect(wxPoint(c.left, c.top), wxPoint(c.right, c.bottom)).Intersects(view))
            return;
        if (edge)
        {
            outline.has_segment = true;
            outline.segment_from =
                MapImageToWindow(viewport, wxRealPoint(edge->m_edge_start[0] + 0.5, edge->m_edge_start[1] + 0.5));
            outline.segment_to =
                MapImageToWindow(viewport, wxRealPoint(edge->m_edge_end[0] + 0.5, edge->m_edge_end[1] + 0.5));
        }
        outlines.push_back(outline);
    };
    for (const ROIData& roi : doc->GetROIArray())
        add(roi.m_rect, 0, roi.mp_edge.get());
    // Video-position mode drags no selection, whatever an earlier failed measurement left.
    if (g_selecting && g_cursor_mode != kCursorVideoPosition)
        add(m_selection, 0, nullptr);
    if (doc->GetROINumber() >= 2)
        add(doc->GetCurrentROIRect(), 2, nullptr);
    return outlines;
}

void CImageWindow::DrawROIOutline(std::vector<wxRect>& runs, const Outline& outline, int phase, bool dashed) const
{
    AddOutlineRuns(outline.corners, outline.grow, phase, dashed, runs);
}

void CImageWindow::AddEdgeSegment(std::vector<wxRect>& runs, const Outline& outline, bool dashed) const
{
    if (outline.has_segment)
        AddLineRuns(outline.segment_from, outline.segment_to, dashed, runs);
}

void CImageWindow::DrawInvertingOutlines(wxDC& dc, const std::vector<Outline>& outlines) const
{
    // Inverting is its own undo: the order of the outlines does not matter.
    std::vector<wxRect> runs;
    for (const Outline& outline : outlines)
    {
        DrawROIOutline(runs, outline, g_dash_phase, true);
        AddEdgeSegment(runs, outline, true);
    }
    dc.SetLogicalFunction(wxINVERT);
    FillRuns(dc, runs, *wxWHITE, true);
    dc.SetLogicalFunction(wxCOPY);
}

void CImageWindow::DrawTickedOutlines(wxDC& dc, const std::vector<Outline>& outlines) const
{
    // Each outline white, then its dashes black, then its edge segment white, one outline
    // after the other. Outlines apart from each other do not mind the order, so they are
    // filled together, three fills for all; one that meets another starts a new batch.
    std::vector<wxRect> white, black, segments, batch;
    const auto fill = [&] {
        FillRuns(dc, white, *wxWHITE);
        FillRuns(dc, black, *wxBLACK);
        FillRuns(dc, segments, *wxWHITE);
        white.clear();
        black.clear();
        segments.clear();
        batch.clear();
    };
    for (const Outline& outline : outlines)
    {
        std::vector<wxRect> solid, dashes, segment;
        DrawROIOutline(solid, outline, 0, false);
        DrawROIOutline(dashes, outline, g_dash_phase, true);
        AddEdgeSegment(segment, outline, false);
        wxRect box;
        for (const std::vector<wxRect>* runs : {&solid, &dashes, &segment})
            for (const wxRect& run : *runs)
                box.Union(run);
        if (std::any_of(batch.begin(), batch.end(), [&box](const wxRect& other) { return other.Intersects(box); }))
            fill();
        batch.push_back(box);
        white.insert(white.end(), solid.begin(), solid.end());
        black.insert(black.end(), dashes.begin(), dashes.end());
        segments.insert(segments.end(), segment.begin(), segment.end());
    }
    fill();
}

wxRect CImageWindow::AreaUnderImage(wxDC& dc, const std::vector<Outline>& outlines) const
{
    // A ticked outline is white wherever its solid pass goes and black on its dashes, so the
    // image there would be painted over at once.
    std::vector<wxRect> covered;
    for (const Outline& outline : outlines)
    {
        DrawROIOutline(covered, outline, 0, false);
        DrawROIOutline(covered, outline, g_dash_phase, true);
    }
    const RunIndex index(covered);
    // The toolkit's update region is a box around everything to repaint; the context's clip
    // says exactly what, which for a tick is the outlines alone. A part no single run holds
    // is left to the image, though runs side by side might hold it.
    wxRect under;
    std::vector<wxRect> parts = PaintClipRectangles(dc);
    if (parts.empty())
        parts.push_back(wxRect(CalcUnscrolledPosition(GetUpdateRegion().GetBox().GetPosition()),
                               GetUpdateRegion().GetBox().GetSize()));
    for (const wxRect& part : parts)
        if (!index.Covers(part))
            under.Union(part);
    return under;
}

void CImageWindow::OnDraw(wxDC& dc)
{
    const CImageDocument* doc = Document();
    const bool active = doc && IsActiveImageWindow();
    const std::vector<Outline> outlines = active ? OutlinesToDraw() : std::vector<Outline>();
    // A paint for the ticked outlines alone leaves the image under them as it is.
    if (active && m_look == OutlineLook::Ticked && !GetUpdateRegion().IsEmpty())
    {
        wxRect under = AreaUnderImage(dc, outlines);
        if (!under.IsEmpty())
        {
            under.SetPosition(CalcScrolledPosition(under.GetPosition()));
            PaintImageArea(dc, under);
        }
    }
    else
        CScrolledImageWindow::OnDraw(dc);
    if (!m_image.IsOk() || m_zooming)
        return;

    dc.SetUserScale(1, 1);
    if (m_look == OutlineLook::Ticked)
        DrawTickedOutlines(dc, outlines);
    else
        DrawInvertingOutlines(dc, outlines);
    TellNavigator();
    if (doc && g_cursor_mode == kCursorVideoPosition)
        DrawPositionBar(dc, doc->GetProgress());
}

void CImageWindow::TellNavigator() const
{
    if (CNavigatorDlg::ms_panel)
        CNavigatorDlg::ms_panel->UpdateViewRect();
}

void CImageWindow::DrawPositionBar(wxDC& dc, double progress) const
{
    const wxSize client = GetClientSize();
    const wxRect visible(CalcUnscrolledPosition(wxPoint(0, 0)), CalcUnscrolledPosition(wxPoint(client.x, client.y)));
    const wxRect bar = PositionBarRect(visible);
    // A client area narrower than the margins leaves no bar.
    if (bar.width <= 0)
        return;
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(bar);
    const int filled = ProgressBarWidth(bar.width, progress);
    if (filled <= 0)
        return;
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(bar.x, bar.y, filled, bar.height);
}

void CImageWindow::OnSelectionUpdate(wxTimerEvent&)
{
    if (!mp_view)
        return;
    const int previous_phase = g_dash_phase;
    g_dash_phase = NextDashPhase(g_dash_phase);
    wxCHECK_RET(Document(), "doc");
    if (!IsShownOnScreen())
        return;

    // The pixels whose look the tick changes: each outline's solid pass, which covers most of
    // its dashes, the dashes beside it at the old phase and the new one, and, the first time
    // after inverting dashes, the edge segments.
    std::vector<wxRect> changed;
    for (const Outline& outline : OutlinesToDraw())
    {
        std::vector<wxRect> solid, dashes;
        DrawROIOutline(solid, outline, 0, false);
        DrawROIOutline(dashes, outline, previous_phase, true);
        DrawROIOutline(dashes, outline, g_dash_phase, true);
        for (const wxRect& run : dashes)
            if (!InsideAny(run, solid))
                solid.push_back(run);
        if (m_look == OutlineLook::Inverting)
            AddEdgeSegment(solid, outline, false);
        changed.insert(changed.end(), solid.begin(), solid.end());
    }
    m_look = OutlineLook::Ticked;
    for (const wxRect& run : changed)
        RefreshRect(wxRect(CalcScrolledPosition(run.GetPosition()), run.GetSize()), false);
    Update();
}
