#pragma once

#include <wx/event.h>

#include <memory>

class CImageDocManager;
class CMainFrame;
class CImageView;
class CImageWindow;

namespace testsupport
{
class ScratchFolder;
}

// The program's main window at 1280 x 1024 client pixels for its image window, showing a
// 6000 x 4000 chart (24 megapixels, a camera's photograph) with 50 measured ROIs on the edges
// of 25 squares, for the timer ticks that move the outlines' dashes. The frame's own timer is
// kept from ticking; Tick() runs one tick and waits until the X server has drawn it.
class TickScene
{
public:
    TickScene();
    ~TickScene();

    bool Ready() const;
    int ROICount() const;
    CImageView& View() const;
    CImageWindow& Window() const;
    void Tick();
    // Paints what is invalid now and waits for the X server.
    void PaintNow();

private:
    std::unique_ptr<testsupport::ScratchFolder> m_folder;
    std::unique_ptr<CImageDocManager> m_manager;
    wxEvtHandler m_tick_stopper;
    CMainFrame* mp_frame = nullptr;
    CImageView* m_view = nullptr;
};
