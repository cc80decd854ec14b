#include "dialogs/chess_board_render.h"

#include "dialogs/chess_board_settings.h"

#include <wx/image.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{

// The chart's own value of pi: charts made before keep their exact angle.
const double kPi = 3.1415926;

// Cell index and offset inside the cell of a lattice coordinate. Floor division, so that
// lattice points left of (or above) zero fall into cells of their own instead of widening
// the cell at zero.
struct CellPosition
{
    int64_t cell;
    int64_t offset;
};

CellPosition Locate(int64_t lattice, int64_t cell_size)
{
    CellPosition p{lattice / cell_size, lattice % cell_size};
    if (p.offset < 0)
    {
        p.offset += cell_size;
        --p.cell;
    }
    return p;
}

// Light share (0 or 1) of a lattice point from the parity of its cells.
int LightShare(int64_t column_cell, int64_t row_cell) { return static_cast<int>((column_cell + row_cell) & 1); }

// Blend of two lattice values at fraction t between them; exact when they agree, so that
// the inside of a cell keeps its grey level.
double Blend(double a, double b, double t) { return a == b ? a : a + (b - a) * t; }

} // namespace

bool RenderChessBoard(wxImage& image, unsigned char dark, unsigned char light, unsigned cell_height,
                      unsigned cell_width)
{
    if (cell_height == 0 || cell_width == 0)
        return false;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    unsigned char* const data = image.GetData();
    const double cx = width * 0.5;
    const double cy = height * 0.5;
    const double radians = CChessBoardSettings::angle / 180.0 * kPi;
    const double cos_a = std::cos(radians);
    const double sin_a = std::sin(radians);
    const bool antialias = CChessBoardSettings::antial;
    const int64_t cw = cell_width;
    const int64_t ch = cell_height;
    const double contrast = static_cast<double>(light) - dark;

#pragma omp parallel for schedule(static)
    for (int y = 0; y < height; ++y)
    {
        unsigned char* out = data + static_cast<ptrdiff_t>(y) * width * 3;
        const double dy = y - cy;
        for (int x = 0; x < width; ++x, out += 3)
        {
            // The pixel's offset from the centre turned back by the chart's angle (exact at
            // angle 0), moved by the width and height as the chart's lattice always was.
            const double dx = x - cx;
            const double sample_x = width + (cx + (dx * cos_a + dy * sin_a));
            const double sample_y = height + (cy + (dy * cos_a - dx * sin_a));
            const double floor_x = std::floor(sample_x);
            const double floor_y = std::floor(sample_y);
            const CellPosition column = Locate(static_cast<int64_t>(floor_x), cw);
            const CellPosition row = Locate(static_cast<int64_t>(floor_y), ch);
            const int light00 = LightShare(column.cell, row.cell);
            double light_weight = light00;
            if (antialias)
            {
                // Bilinear blend of the four lattice points around the sample; the next
                // point lies in the next cell only from a cell's last lattice point on.
                const int64_t next_column = column.cell + (column.offset == cw - 1);
                const int64_t next_row = row.cell + (row.offset == ch - 1);
                const double fx = sample_x - floor_x;
                const double fy = sample_y - floor_y;
                const double top = Blend(light00, LightShare(next_column, row.cell), fx);
                const double bottom = Blend(LightShare(column.cell, next_row), LightShare(next_column, next_row), fx);
                light_weight = Blend(top, bottom, fy);
            }
            const auto level = static_cast<unsigned char>(dark + contrast * light_weight);
            out[0] = out[1] = out[2] = level;
        }
    }
    return true;
}
