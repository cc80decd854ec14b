// The navigator's thumbnail of a 24 megapixel image (6000 x 4000, a camera's photograph) in a
// pane of 200 x 250 pixels, drawn into a memory context: a plain repaint, a repaint after a
// content update that keeps the image (a new ROI, undo, redo), and one after a change of image
// (another document, another video frame), which rescales the image again.
// It needs a display: a virtual screen of 1600 x 1280 at 96 dpi, with the toolkit drawing
// through X11 and without overlay scroll bars. From a Release build, on two cores:
//   export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/navigator_bench
#include "display_bench.h"
#include "document/image_document.h"
#include "photograph_image.h"
#include "resources/embedded_resources.h"
#include "view/main_frame_services.h"
#include "view/panes/navigator_dlg.h"

#include <benchmark/benchmark.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{

const wxSize kPaneSize(200, 250);

// The navigator in a frame, with two documents of which the bench makes one or the other
// active, standing in for the main frame.
class NavigatorScene : public IMainFrameServices
{
public:
    NavigatorScene()
    {
        m_first.SetImage(std::make_unique<wxImage>(PhotographSizedImage(0)));
        m_second.SetImage(std::make_unique<wxImage>(PhotographSizedImage(1)));
        m_frame = new wxFrame(nullptr, wxID_ANY, "navigator bench", wxPoint(0, 0), wxSize(400, 400));
        SetMainFrameServices(this);
        m_navigator = CNavigatorDlg::Create(m_frame);
        m_navigator->SetSize(kPaneSize);
        m_navigator->Layout();
        m_frame->Show();
        m_target = wxBitmap(kPaneSize);
    }

    // Draws the thumbnail as a paint does.
    void Draw()
    {
        wxMemoryDC dc(m_target);
        m_navigator->DrawThumbnail(dc);
        benchmark::DoNotOptimize(m_navigator->GetThumbnailRect());
    }

    void Activate(const CImageDocument* doc)
    {
        m_active = doc;
        m_navigator->UpdateContent(doc);
    }

    const CImageDocument& First() const { return m_first; }
    const CImageDocument& Second() const { return m_second; }

    wxWindow& GetFrameWindow() override { return *m_frame; }
    wxAuiManager& GetPaneManager() override { return m_mgr; }
    CDocChildFrame* CreateChildFrame(wxDocument*, wxView*, bool) override { return nullptr; }
    void ShowPixelColor(const wxColour&) override {}
    void SetStatusField(int, const wxString&) override {}
    void TakeTimerBack() override {}
    const CImageDocument* GetActiveImageDocument() const override { return m_active; }
    wxView* GetActiveImageView() const override { return nullptr; }

private:
    CImageDocument m_first;
    CImageDocument m_second;
    const CImageDocument* m_active = nullptr;
    wxFrame* m_frame = nullptr;
    wxAuiManager m_mgr; // manages nothing: the navigator is no docked pane here
    CNavigatorDlg* m_navigator = nullptr;
    wxBitmap m_target;
};

// Made once the toolkit runs; it stays to the end of the process, and the toolkit closes its
// frame when it stops.
NavigatorScene& Scene()
{
    static NavigatorScene* scene = [] {
        wxXmlResource::Get()->InitAllHandlers();
        RegisterEmbeddedResources();
        return new NavigatorScene;
    }();
    return *scene;
}

// A repaint with the thumbnail in place: a scroll of the image window, an uncovered pane.
void BM_Repaint(benchmark::State& state)
{
    NavigatorScene& scene = Scene();
    scene.Activate(&scene.First());
    scene.Draw();
    for (auto _ : state)
        scene.Draw();
}

// A content update that keeps the image, then the repaint: every ROI the user marks.
void BM_ROIChangeThenRepaint(benchmark::State& state)
{
    NavigatorScene& scene = Scene();
    scene.Activate(&scene.First());
    scene.Draw();
    for (auto _ : state)
    {
        scene.Activate(&scene.First());
        scene.Draw();
    }
}

// Another image each time, then the repaint: the whole image rescaled to the thumbnail.
void BM_OtherImageThenRepaint(benchmark::State& state)
{
    NavigatorScene& scene = Scene();
    bool first = true;
    for (auto _ : state)
    {
        first = !first;
        scene.Activate(first ? &scene.First() : &scene.Second());
        scene.Draw();
    }
}

BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ROIChangeThenRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtherImageThenRepaint)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv);
}
