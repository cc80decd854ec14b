// Images with a side longer than a drawing surface may be (32 767 pixels) show like any
// other, at any zoom and scrolled to either end, and the rest of the main window keeps
// drawing around them: the toolbars, the panes and the status bar.
#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "image_view_fixture.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "view/image/image_view.h"
#include "view/image/image_window.h"
#include "view/image/zoom_steps.h"
#include "view/panes/navigator_dlg.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/statusbr.h>

#include <cmath>
#include <cstring>

namespace
{

using testsupport::CaptureClientArea;
using testsupport::ImagesMatch;
using testsupport::PixelIs;

// The image is made of blocks of kBlock x kBlock pixels, each of a colour of its own.
constexpr int kBlock = 64;

wxColour BlockColour(int x, int y)
{
    const int bx = x / kBlock, by = y / kBlock;
    return wxColour(bx & 255, by & 255, (bx >> 8) | (by >> 8) << 4);
}

wxImage BlockImage(const wxSize& size)
{
    wxImage image(size, false);
    const size_t row_bytes = size_t(size.x) * 3;
    for (int y = 0; y < size.y; ++y)
    {
        unsigned char* row = image.GetData() + y * row_bytes;
        // The rows of a block are alike.
        if (y % kBlock != 0)
        {
            std::memcpy(row, row - row_bytes, row_bytes);
            continue;
        }
        for (int x = 0; x < size.x; ++x)
        {
            const wxColour c = BlockColour(x, y);
            row[3 * x] = c.Red();
            row[3 * x + 1] = c.Green();
            row[3 * x + 2] = c.Blue();
        }
    }
    return image;
}

// Where the centre of client pixel c falls in the image, by the window's own map of the part
// in view.
wxRealPoint ImagePointUnder(const CImageWindow& window, const wxPoint& c)
{
    wxRect image_rect, window_rect;
    window.GetVisibleRects(image_rect, window_rect);
    const wxPoint v = window.CalcUnscrolledPosition(c);
    return wxRealPoint(image_rect.x + (v.x + 0.5 - window_rect.x) * image_rect.width / window_rect.width,
                       image_rect.y + (v.y + 0.5 - window_rect.y) * image_rect.height / window_rect.height);
}

// Whether u lies more than one image pixel inside a block, so that either neighbour of a
// nearest-pixel choice has the block's colour.
bool DeepInBlock(double u)
{
    const double within = u - std::floor(u / kBlock) * kBlock;
    return within > 1 && within < kBlock - 1;
}

// The toolbar as it draws itself. Its text fields are the theme's own widgets, whose colours
// may be caught in one of the theme's transitions: they are blanked out.
wxImage CaptureToolBarDrawing(wxWindow& toolbar)
{
    wxImage shot = CaptureClientArea(toolbar);
    if (shot.IsOk())
        for (const wxWindow* field : toolbar.GetChildren())
            shot.SetRGB(field->GetRect(), 0, 0, 0);
    return shot;
}

class LongImage : public ImageViewTest, public testing::WithParamInterface<wxSize>
{
protected:
    CImageWindow& LongWindow() const
    {
        return *dynamic_cast<CImageView*>(mp_long->GetFirstView())->mp_window;
    }

    // Checks sampled client pixels that show the inside of a block against the block's colour.
    void ExpectBlocksShown(const std::string& where)
    {
        CImageWindow& window = LongWindow();
        const wxImage shot = CaptureClientArea(window);
        ASSERT_TRUE(shot.IsOk()) << where;
        const wxSize image = mp_long->GetImage()->GetSize();
        int checked = 0;
        for (int y = 1; y < shot.GetHeight(); y += 7)
            for (int x = 1; x < shot.GetWidth(); x += 11)
            {
                const wxRealPoint u = ImagePointUnder(window, wxPoint(x, y));
                if (u.x < 0 || u.y < 0 || u.x >= image.x || u.y >= image.y || !DeepInBlock(u.x) || !DeepInBlock(u.y))
                    continue;
                ++checked;
                ASSERT_TRUE(PixelIs(shot, x, y, BlockColour(int(u.x), int(u.y))))
                    << where << ", client " << x << ", " << y << ", image " << u.x << ", " << u.y;
            }
        EXPECT_GT(checked, 100) << where;
    }

    CImageDocument* mp_long = nullptr;
};

TEST_P(LongImage, ShowsAtEveryZoomAndBothEndsWithTheRestOfTheWindow)
{
    wxStatusBar& status = *mp_frame->GetStatusBar();
    status.SetStatusText("before", 0);
    const wxImage status_before = CaptureClientArea(status);
    wxWindow& toolbar = *mp_frame->GetPaneManager().GetPane("file_tb").window;
    const wxImage toolbar_before = CaptureToolBarDrawing(toolbar);

    const wxSize size = GetParam();
    const wxString path = wxString::FromUTF8(m_folder.Path("long.png"));
    ASSERT_TRUE(BlockImage(size).SaveFile(path, wxBITMAP_TYPE_PNG));
    mp_long = Open(path);
    ASSERT_NE(mp_long, nullptr);
    CImageView& view = *dynamic_cast<CImageView*>(mp_long->GetFirstView());

    // 1:1 as opened, zoomed in beyond the window, and zoomed out until it fits one way.
    for (const double zoom : {1.0, 2.0, 0.5, 0.05})
    {
        view.SetZoom(___GetNearScaleNum(zoom));
        testsupport::PumpEvents();
        ASSERT_EQ(LongWindow().m_scale, zoom);
        for (const double end : {0.0, 1.0})
        {
            view.CenterOn(end * size.x, end * size.y);
            testsupport::PumpEvents();
            ExpectBlocksShown("zoom " + std::to_string(zoom) + " at end " + std::to_string(int(end)));
        }
    }

    // The rest of the window draws as before.
    status.SetStatusText("before", 0);
    EXPECT_TRUE(ImagesMatch(CaptureClientArea(status), status_before, 0));
    EXPECT_TRUE(ImagesMatch(CaptureToolBarDrawing(toolbar), toolbar_before, 0));
    // The navigator shows the image's thumbnail.
    CNavigatorDlg& navigator = *CNavigatorDlg::ms_panel;
    const wxImage pane = CaptureClientArea(navigator);
    const wxRect thumbnail = navigator.GetThumbnailRect();
    ASSERT_FALSE(thumbnail.IsEmpty());
    const wxImage& thumb = navigator.GetThumbnail();
    ASSERT_TRUE(thumb.IsOk());
    // The red frame of the visible part may lie over any of it: the thumbnail's middle row
    // or column, away from the frame at the image's end, is compared.
    const bool wide = size.x > size.y;
    const wxPoint middle(thumbnail.width / 2, thumbnail.height / 2);
    for (int i = 0; i < (wide ? thumbnail.width / 2 : thumbnail.height / 2); i += 3)
    {
        const wxPoint p = wide ? wxPoint(i, middle.y) : wxPoint(middle.x, i);
        ASSERT_TRUE(PixelIs(pane, thumbnail.x + p.x, thumbnail.y + p.y,
                            wxColour(thumb.GetRed(p.x, p.y), thumb.GetGreen(p.x, p.y), thumb.GetBlue(p.x, p.y))))
            << "thumbnail " << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndTall, LongImage, testing::Values(wxSize(40000, 600), wxSize(600, 40000)),
                         [](const testing::TestParamInfo<wxSize>& info) {
                             return info.param.x > info.param.y ? std::string("Wide") : std::string("Tall");
                         });

} // namespace
