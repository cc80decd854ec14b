#include "tick_scene.h"

#include "app/files/image_doc_manager.h"
#include "app/frame/main_frame.h"
#include "display_bench.h"
#include "document/image_document.h"
#include "resources/command_ids.h"
#include "square_grid.h"
#include "support/scratch_folder.h"
#include "support/test_image_file.h"
#include "view/image/image_view.h"
#include "view/image/image_window.h"

#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kAcross = 10;
constexpr int kDown = 6;
constexpr double kSide = 300;
const wxSize kClientSize(1280, 1024);

// The window manager and the frame's idle handling answer in their own time.
void Settle()
{
    for (int round = 0; round < 50; ++round)
    {
        SettleEvents();
        wxEventLoopBase::GetActive()->ProcessIdle();
        wxMilliSleep(2);
    }
}

// A square of 300 turned by 5 degrees has the middle of its side 150 x cos 5 degrees from its
// centre.
double HalfWidthOfSquare()
{
    return kSide / 2 * std::cos(5 * M_PI / 180);
}

// 50 ROIs: across the left and right edges of the squares in the first 25 cells, 60 x 120
// pixels around the middle of each edge. More: five ROIs of 60 x 40 along each of those
// edges, square after square, 50 apart.
std::vector<wxRect> EdgeROIs(int count)
{
    std::vector<wxRect> rois;
    const bool along = count > 50;
    for (int cell = 0; cell < kAcross * kDown && int(rois.size()) < count; ++cell)
    {
        const double cx = (cell % kAcross + 0.5) * kWidth / kAcross;
        const double cy = (cell / kAcross + 0.5) * kHeight / kDown;
        for (const double x : {cx - HalfWidthOfSquare(), cx + HalfWidthOfSquare()})
        {
            if (!along)
                rois.push_back(wxRect(int(x) - 30, int(cy) - 60, 60, 120));
            else
                for (int step = -2; step <= 2; ++step)
                    rois.push_back(wxRect(int(x) - 30, int(cy) + 50 * step - 20, 60, 40));
        }
    }
    rois.resize(std::min<size_t>(rois.size(), count));
    return rois;
}

} // namespace

TickScene::TickScene(int roi_count) : m_roi_count(roi_count)
{
    const std::string path = m_window.Folder().Path("chart.bmp");
    testsupport::ToWxImage(RenderSquareGrid(kWidth, kHeight, kAcross, kDown, kSide))
        .SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP);

    CMainFrame& frame = m_window.Frame();
    frame.SetSize(kClientSize + wxSize(200, 200));
    Settle();
    auto* doc =
        dynamic_cast<CImageDocument*>(m_window.Manager().CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
    if (!doc)
    {
        std::cerr << "the chart does not open\n";
        return;
    }
    m_view = dynamic_cast<CImageView*>(doc->GetFirstView());
    // Shown at every zoom, so that the client area keeps its size when the image gets small.
    Window().ShowScrollbars(wxSHOW_SB_ALWAYS, wxSHOW_SB_ALWAYS);
    const std::vector<wxRect> rois = EdgeROIs(roi_count);
    const int added = doc->TrySubmitAddAll(rois);
    if (added != int(rois.size()))
        std::cerr << "only " << added << " of " << rois.size() << " ROIs have an edge\n";
    // The window manager answers each resize in its own time.
    for (int round = 0; round < 100 && Window().GetClientSize() != kClientSize; ++round)
    {
        frame.SetClientSize(frame.GetClientSize() + kClientSize - Window().GetClientSize());
        Settle();
    }
    if (Window().GetClientSize() != kClientSize)
        std::cerr << "client area " << Window().GetClientSize().x << " x " << Window().GetClientSize().y << "\n";
    // Only Tick() moves the dashes.
    m_tick_stopper.Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
    Window().PushEventHandler(&m_tick_stopper);
}

TickScene::~TickScene()
{
    if (m_view)
        Window().RemoveEventHandler(&m_tick_stopper);
}

bool TickScene::Ready() const
{
    return m_view && Window().GetClientSize() == kClientSize && ROICount() == m_roi_count;
}

int TickScene::ROICount() const
{
    return m_view ? m_view->GetImageDocument()->GetROINumber() : 0;
}

CImageView& TickScene::View() const
{
    return *m_view;
}

CImageWindow& TickScene::Window() const
{
    return *m_view->mp_window;
}

void TickScene::Tick()
{
    wxTimer timer(&Window(), ID_SELECTION_TIMER);
    wxTimerEvent tick(timer);
    static_cast<wxEvtHandler&>(Window()).ProcessEvent(tick);
    PaintNow();
}

void TickScene::PaintNow()
{
    Window().Update();
    WaitForServer();
}
