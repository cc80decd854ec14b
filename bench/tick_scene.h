#pragma once

#include "main_window_scene.h"

#include <wx/event.h>

class CImageView;
class CImageWindow;

// The program's main window at 1280 x 1024 client pixels for its image window, showing a
// 6000 x 4000 chart (24 megapixels, a camera's photograph) of 60 squares with measured ROIs on
// their left and right edges (50: one across the middle of each edge of the first 25 squares;
// more: five along each edge), for the timer ticks that move the outlines' dashes. The frame's
// own timer is kept from ticking; Tick() runs one tick and waits until the X server has drawn it.
class TickScene
{
public:
    explicit TickScene(int roi_count);
    ~TickScene();

    bool Ready() const;
    int ROICount() const;
    CImageView& View() const;
    CImageWindow& Window() const;
    void Tick();
    // Paints what is invalid now and waits for the X server.
    void PaintNow();

private:
    MainWindowScene m_window;
    wxEvtHandler m_tick_stopper;
    CImageView* m_view = nullptr;
    int m_roi_count = 0;
};
