/*
 * Supplies the charts the benches detect on: either a rendered 6000 x 4000 grid of tilted squares,
 * or a photograph read through the image library and copied into a packed RGB buffer, each paired
 * with a line that names it.
 */
#include "bench_image.h"

#include "square_grid.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

BenchImage RenderDefaultChart()
{
    constexpr int kAcross = 10;
    constexpr int kDown = 6;
    BenchImage out;
    out.image = RenderSquareGrid(6000, 4000, kAcross, kDown, 300.0);
    // With 10 across and 6 down, this reads "synthetic chart of 60 squares".
    out.description = "synthetic chart of " + std::to_string(kAcross * kDown) + " squares";
    return out;
}

bool LoadChartImage(const std::string& path, BenchImage& out, std::string& error)
{
    // The toolkit runs only while this function runs, and the image handlers are registered again
    // on each call.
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
    // The product is taken in size_t so that large images cannot overflow int; a 6000 x 4000 image
    // gives 72 000 000 bytes of packed RGB.
    const size_t bytes = static_cast<size_t>(out.image.width) * out.image.height * 3;
    out.image.pixels.assign(image.GetData(), image.GetData() + bytes);
    out.description = path;
    return true;
}
