// The image window's drawing: the ROI outlines with their edge segments, the current ROI's
// highlight, the selection being dragged, the video position bar, and the timer's moving
// dashes. Outlines are drawn as runs of pixels (roi_outline.h) into what a paint composes
// over the image, so that the paint, the refresh of a tick and the pixels on the screen agree
// exactly.
#include "view/image/image_window.h"

#include "document/image_document.h"
#include "view/image/image_paint_pixels.h"
#include "view/image/image_view.h"
#include "view/image/image_viewport.h"
#include "view/image/image_window_drag.h"
#include "view/image/pixel_canvas.h"
#include "view/main_frame_services.h"
#include "view/navigator_view.h"

#include <wx/aui/framemanager.h>
#include <wx/dc.h>

#include <algorithm>

namespace
{

bool InsideAny(const wxRect& run, const std::vector<wxRect>& areas)
{
    return std::any_of(areas.begin(), areas.end(), [&run](const wxRect& area) { return area.Contains(run); });
}

} // namespace

std::vector<CImageWindow::Outline> CImageWindow::OutlinesToDraw(const wxRect& area) const
{
    std::vector<Outline> outlines;
    const CImageDocument* doc = Document();
    if (!doc || !m_image.IsOk())
        return outlines;
    // One look at the window for all outlines: asking it is what costs.
    const ImageViewport viewport = Viewport();
    const ImageToWindowMap to_window(viewport);
    wxRect view(viewport.origin, viewport.client);
    if (!area.IsEmpty())
        view.Intersect(area);
    const auto add = [&](const wxRect& r, int grow, const EdgeGlobalData* edge) {
        Outline outline;
        outline.corners = CornersAround(to_window(wxRealPoint(r.x, r.y)),
                                        to_window(wxRealPoint(r.GetRight(), r.GetBottom())), grow);
        outline.grow = grow;
        const OutlineCorners& c = outline.corners;
        wxRect box(wxPoint(c.left, c.top), wxPoint(c.right, c.bottom));
        if (edge)
        {
            outline.has_segment = true;
            outline.segment_from = to_window(wxRealPoint(edge->m_edge_start[0] + 0.5, edge->m_edge_start[1] + 0.5));
            outline.segment_to = to_window(wxRealPoint(edge->m_edge_end[0] + 0.5, edge->m_edge_end[1] + 0.5));
            box.Union(wxRect(outline.segment_from, outline.segment_to));
        }
        // Outlines out of view, or away from what is repainted, cost nothing.
        if (!box.Intersects(view))
            return;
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

void CImageWindow::DrawInvertingOutlines(PixelCanvas& canvas, const std::vector<Outline>& outlines) const
{
    // Inverting is its own undo: the order of the outlines does not matter.
    std::vector<wxRect> runs;
    for (const Outline& outline : outlines)
    {
        DrawROIOutline(runs, outline, g_dash_phase, true);
        AddEdgeSegment(runs, outline, true);
    }
    canvas.Invert(runs);
}

void CImageWindow::DrawTickedOutlines(PixelCanvas& canvas, const std::vector<Outline>& outlines) const
{
    // Each outline white, then its dashes black, then its edge segment white, one outline
    // after the other.
    const uint32_t white = PackedPixel(255, 255, 255), black = PackedPixel(0, 0, 0);
    std::vector<wxRect> runs;
    for (const Outline& outline : outlines)
    {
        DrawROIOutline(runs, outline, 0, false);
        canvas.Fill(runs, white);
        runs.clear();
        DrawROIOutline(runs, outline, g_dash_phase, true);
        canvas.Fill(runs, black);
        runs.clear();
        AddEdgeSegment(runs, outline, false);
        canvas.Fill(runs, white);
        runs.clear();
    }
}

void CImageWindow::DrawOverImage(PixelCanvas& canvas)
{
    // Only the active image window shows its outlines.
    if (!Document() || !IsActiveImageWindow())
        return;
    const std::vector<Outline> outlines = OutlinesToDraw(canvas.Area());
    if (m_look == OutlineLook::Ticked)
        DrawTickedOutlines(canvas, outlines);
    else
        DrawInvertingOutlines(canvas, outlines);
}

void CImageWindow::OnDraw(wxDC& dc)
{
    CScrolledImageWindow::OnDraw(dc);
    if (!m_image.IsOk() || m_zooming)
        return;
    TellNavigator();
    const CImageDocument* doc = Document();
    if (doc && g_cursor_mode == kCursorVideoPosition)
        DrawPositionBar(dc, doc->GetProgress());
}

void CImageWindow::TellNavigator() const
{
    IMainFrameServices* services = GetMainFrameServices();
    if (!services)
        return;
    if (auto* navigator = dynamic_cast<INavigatorPane*>(services->GetPaneManager().GetPane("Navigator").window))
        navigator->UpdateViewRect();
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
    // after inverting dashes, the edge segments; a small outline's whole box.
    std::vector<wxRect> changed;
    for (const Outline& outline : OutlinesToDraw())
    {
        const OutlineCorners& c = outline.corners;
        wxRect box(wxPoint(c.left, c.top), wxPoint(c.right, c.bottom));
        if (m_look == OutlineLook::Inverting && outline.has_segment)
            box.Union(wxRect(outline.segment_from, outline.segment_to));
        if (RepaintWhole(box))
        {
            AddRepaintBox(changed, box);
            continue;
        }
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
