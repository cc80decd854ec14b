#include "square_grid.h"

#include "support/square_chart.h"

testsupport::RGBImage RenderSquareGrid(int width, int height, int across, int down, double side)
{
    testsupport::ChartLayout layout;
    layout.width = width;
    layout.height = height;
    layout.sigma = 1.5;
    layout.subsamples = 1; // the blur at each pixel centre: enough for a bench, and fast
    for (int row = 0; row < down; ++row)
        for (int col = 0; col < across; ++col)
            layout.squares.push_back({(col + 0.5) * width / across, (row + 0.5) * height / down, side, 5.0});
    return testsupport::MakeSquareChart(layout);
}
