#include "bench_image.h"

#include "support/square_chart.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>

BenchImage RenderDefaultChart()
{
    testsupport::ChartLayout layout;
    layout.width = 6000;
    layout.height = 4000;
    layout.sigma = 1.5;
    layout.subsamples = 1; // the blur at each pixel centre: enough for a bench, and fast
    constexpr int kAcross = 10;
    constexpr int kDown = 6;
    for (int row = 0; row < kDown; ++row)
        for (int col = 0; col < kAcross; ++col)
            layout.squares.push_back({(col + 0.5) * layout.width / kAcross, (row + 0.5) * layout.height / kDown, 300.0, 5.0});

    BenchImage out;
    out.image = testsupport::MakeSquareChart(layout);
    out.description = "synthetic chart of " + std::to_string(layout.squares.size()) + " squares";
    return out;
}

bool LoadChartImage(const std::string& path, BenchImage& out, std::string& error)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        error = "cannot start the image library";
        return false;
    }
    wxInitAllImageHandlers();
    wxImage image;
    {
        wxLogNull quiet; // the reason is reported below, in the bench's own words
        if (!image.LoadFile(wxString::FromUTF8(path)) || !image.IsOk())
        {
            error = "cannot read image " + path;
            return false;
        }
    }
    out.image.width = image.GetWidth();
    out.image.height = image.GetHeight();
    const size_t bytes = static_cast<size_t>(out.image.width) * out.image.height * 3;
    out.image.pixels.assign(image.GetData(), image.GetData() + bytes);
    out.description = path;
    return true;
}
