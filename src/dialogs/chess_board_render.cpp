#include "dialogs/chess_board_render.h"

#include "settings/chess_board_settings_values.h"

#include <wx/image.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{

// The chart's own value of pi: charts made before keep their exact angle.
const double kPi = 3.1415926;

// Floor of a value well inside the 64-bit range; without SSE4.1, std::floor is a library call,
// and this runs several times for every pixel.
double Floor(double v)
{
    const double truncated = static_cast<double>(static_cast<int64_t>(v));
    return truncated > v ? truncated - 1.0 : truncated;
}

// Cell index and offset inside the cell of a whole lattice coordinate (held exactly in a
// double). Floor division, so that lattice points left of (or above) zero fall into cells of
// their own instead of widening the cell at zero. The quotient comes from a product with the
// reciprocal, which is faster than a division and at most one off; the offset puts it right.
struct CellPosition
{
    double cell;
    double offset;
};

CellPosition Locate(double lattice, double cell_size, double reciprocal)
{
    CellPosition p{Floor(lattice * reciprocal), 0.0};
    p.offset = lattice - p.cell * cell_size;
    if (p.offset < 0.0)
    {
        p.cell -= 1.0;
        p.offset += cell_size;
    }
    else if (p.offset >= cell_size)
    {
        p.cell += 1.0;
        p.offset -= cell_size;
    }
    return p;
}

// Light share (0 or 1) of a lattice point from the parity of its cells.
int LightShare(double column_cell, double row_cell)
{
    return static_cast<int>((static_cast<int64_t>(column_cell) + static_cast<int64_t>(row_cell)) & 1);
}

// Blend of two lattice values at fraction t between them; exact when they agree, so that
// the inside of a cell keeps its grey level.
double Blend(double a, double b, double t) { return a == b ? a : a + (b - a) * t; }

// Light share of a sample whose lattice point (cells column, row) is the last of its cell
// across, down or both: the bilinear blend of the four lattice points around the sample,
// at fractions fx across and fy down.
double BlendedLightShare(double column, double row, bool on_column_border, bool on_row_border, double fx, double fy)
{
    const double next_column = on_column_border ? column + 1.0 : column;
    const double next_row = on_row_border ? row + 1.0 : row;
    const double top = Blend(LightShare(column, row), LightShare(next_column, row), fx);
    const double bottom = Blend(LightShare(column, next_row), LightShare(next_column, next_row), fx);
    return Blend(top, bottom, fy);
}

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
    const double radians = CChessBoardSettingsValues::angle / 180.0 * kPi;
    const double cos_a = std::cos(radians);
    const double sin_a = std::sin(radians);
    const bool antialias = CChessBoardSettingsValues::antial;
    const double cw = cell_width;
    const double ch = cell_height;
    const double cw_reciprocal = 1.0 / cw;
    const double ch_reciprocal = 1.0 / ch;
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
            const double floor_x = Floor(sample_x);
            const double floor_y = Floor(sample_y);
            const CellPosition column = Locate(floor_x, cw, cw_reciprocal);
            const CellPosition row = Locate(floor_y, ch, ch_reciprocal);
            const bool on_column_border = column.offset == cw - 1.0;
            const bool on_row_border = row.offset == ch - 1.0;
            unsigned char level = LightShare(column.cell, row.cell) ? light : dark;
            if (antialias && (on_column_border || on_row_border))
            {
                const double share = BlendedLightShare(column.cell, row.cell, on_column_border, on_row_border,
                                                       sample_x - floor_x, sample_y - floor_y);
                level = static_cast<unsigned char>(dark + contrast * share);
            }
            out[0] = out[1] = out[2] = level;
        }
    }
    return true;
}
