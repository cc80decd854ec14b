#pragma once

#include "view/image/zoom_steps.h"
#include "view/navigator_view.h"

#include <wx/docview.h>

#include <vector>

// An image view as the navigator sees it: the visible part and the zoom are what the test
// sets; centring and zooming are written down.
class FakeImageView : public wxView, public INavigatorView
{
public:
    void OnDraw(wxDC*) override {}

    wxRect2DDouble GetVisibleRect() const override { return visible; }
    void CenterOn(double x, double y) override { centred.emplace_back(x, y); }
    void SetZoom(unsigned step) override
    {
        zooms.push_back(step);
        zoom = g_zoom_steps[step];
    }
    double GetZoom() const override { return zoom; }

    wxRect2DDouble visible;
    double zoom = 1.0;
    std::vector<wxRealPoint> centred;
    std::vector<unsigned> zooms;
};
