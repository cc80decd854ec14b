#pragma once

// A pane that follows which part of the image the active image window shows: the navigator.
// The image window calls it after every paint, on the window of the main frame's pane named
// "Navigator" when that window implements it; the pane then asks the active view's
// GetVisibleRect and redraws its frame only when the visible part changed.
class IVisibleAreaWatcher
{
public:
    virtual ~IVisibleAreaWatcher() = default;

    virtual void UpdateViewRect() = 0;
};
