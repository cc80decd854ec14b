#pragma once

#include "view/panel.h"

#include <algorithm>

// A plot pane that counts how often the plots are redrawn, on g_refresh_list for its life.
class PlotRedrawCounter : public CPanel
{
public:
    explicit PlotRedrawCounter(wxWindow* parent)
    {
        Create(parent);
        Hide();
        g_refresh_list.push_back(this);
    }
    ~PlotRedrawCounter() override
    {
        g_refresh_list.erase(std::remove(g_refresh_list.begin(), g_refresh_list.end(), this), g_refresh_list.end());
    }

    void UpdateContent(const CImageDocument*) override {}
    void RedrawContent() override { ++redraws; }

    int redraws = 0;
};
