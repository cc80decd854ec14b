/*
 * An event handler pushed onto a window that swallows paint events when the window's shown,
 * non-top-level children cover the whole update region, and skips every other paint event on to
 * the window's own handlers.
 */
#include "app/frame/covered_paint_filter.h"

#include <wx/region.h>
#include <wx/window.h>

bool LiesUnderCovers(const wxRegion& damaged, const std::vector<wxRect>& covers)
{
    // The damage is copied, then each cover is cut out of it; an empty update region also counts
    // as covered.
    wxRegion left(damaged);
    for (const wxRect& cover : covers)
        left.Subtract(cover);
    return left.IsEmpty();
}

CCoveredPaintFilter::CCoveredPaintFilter()
{
    // Bound to itself, so once pushed it sees each paint event before the window does.
    Bind(wxEVT_PAINT, &CCoveredPaintFilter::OnPaint, this);
}

CCoveredPaintFilter::~CCoveredPaintFilter()
{
    // Only an attached filter takes itself off the window's handler stack.
    if (mp_window)
        mp_window->RemoveEventHandler(this);
}

void CCoveredPaintFilter::Attach(wxWindow& window)
{
    mp_window = &window;
    window.PushEventHandler(this);
}

void CCoveredPaintFilter::OnPaint(wxPaintEvent& event)
{
    std::vector<wxRect> children;
    for (const wxWindow* child : mp_window->GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            children.push_back(child->GetRect());
    // On GTK a paint event needs no paint context: left alone, it draws nothing.
    if (!LiesUnderCovers(mp_window->GetUpdateRegion(), children))
        event.Skip();
}
