#pragma once

#include "view/plots/plot_canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// An image in memory: rows of 32-bit words 0xAARRGGBB in the machine's byte order, `stride`
// bytes apart.
struct PixelWords
{
    uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// Draws the polylines in order, opaque and without smoothing, as the toolkit strokes them on an
// aliased context: round joins and caps, the toolkit's dash patterns restarting with each
// polyline, and lines of an odd width centred on the middle of a pixel. A pixel is drawn where
// its centre lies within half the pen's width of a drawn part of a line. Many long lines cost
// far less than through the toolkit, which spends most of its time on each line's rows.
// The rows are cut into bands of about the same work, drawn side by side by the program's
// threads; every row comes out the same whatever the bands.
void RasterizePolylines(const std::vector<PlotPolyline>& lines, const PixelWords& image);
// The same in band_count bands (at least one).
void RasterizePolylines(const std::vector<PlotPolyline>& lines, const PixelWords& image, int band_count);
