/*
 * Builds the record of one measured edge from its ROI rectangle and block results. It holds which
 * third of the image the ROI centre falls in on each axis, and the edge ends mapped back from the
 * turned block. It also holds the centre's distance from the image centre, absolute and over the
 * half diagonal, the angle in degrees, and the exposure counts as percentages of the ROI's pixels.
 * GetROIPositionLetters spells out the two thirds.
 */
#include "engine/edge_global_data.h"

#include <cmath>

namespace
{

// -1, 0 or 1 for the first, middle or last third; the thirds' bounds are integer divisions.
int Third(int centre, int size)
{
    // Size 100 gives bounds 33 and 66, so centres 0..32 give -1, 33..65 give 0 and 66..99 give 1.
    if (centre < size / 3)
        return -1;
    return centre >= 2 * size / 3 ? 1 : 0;
}

// Undoes the turn of the pixel block: s and e are the block columns of the edge in its
// first and last rows.
void MapEdgeEnds(EdgeGlobalData* d, const double edge_start[2], const double edge_end[2], int orientation)
{
    const double s = edge_start[0], e = edge_end[0];
    const double L = d->m_left, T = d->m_top, R = d->m_right, B = d->m_bottom;
    double start[2], end[2];
    // In cases 1 to 3 each end lies on a side of the rectangle, with s or e as the offset along
    // the other axis; only the default case uses the second coordinates of the edge ends.
    switch (orientation)
    {
    case 1:
        start[0] = R, start[1] = T + s, end[0] = L, end[1] = T + e;
        break;
    case 2:
        start[0] = R - s, start[1] = B, end[0] = R - e, end[1] = T;
        break;
    case 3:
        start[0] = L, start[1] = B - s, end[0] = R, end[1] = B - e;
        break;
    default:
        start[0] = L + s, start[1] = T + edge_start[1], end[0] = L + e, end[1] = T + edge_end[1];
        break;
    }
    for (int i = 0; i < 2; ++i)
    {
        d->m_edge_start[i] = start[i];
        d->m_edge_end[i] = end[i];
    }
}

} // namespace

EdgeGlobalData* CreateEdgeGlobalData(int image_width, int image_height, const int top_left[2],
                                     const int bottom_right[2], const double edge_start[2],
                                     const double edge_end[2], float angle, float cut, double sd,
                                     int overexposed, int underexposed, int orientation)
{
    // Value-initialised, so fields not set below start at zero.
    EdgeGlobalData* d = new EdgeGlobalData{};
    d->m_left = top_left[0];
    d->m_top = top_left[1];
    d->m_right = bottom_right[0];
    d->m_bottom = bottom_right[1];

    const int cx = (d->m_left + d->m_right) / 2, cy = (d->m_top + d->m_bottom) / 2;
    d->m_pos_x = Third(cx, image_width);
    d->m_pos_y = Third(cy, image_height);
    MapEdgeEnds(d, edge_start, edge_end, orientation);

    const float hw = image_width * 0.5f, hh = image_height * 0.5f;
    const double dx = cx - static_cast<double>(hw), dy = cy - static_cast<double>(hh);
    d->m_center_dist = std::sqrt(dx * dx + dy * dy);
    const float half_diagonal = static_cast<float>(
        std::sqrt(static_cast<double>(hw) * static_cast<double>(hw) + static_cast<double>(hh) * static_cast<double>(hh)));
    d->m_center_dist_rel = d->m_center_dist / static_cast<double>(half_diagonal);

    // Orientations 1 and 3 give horizontal edges; every other value, 0 included, counts as
    // vertical.
    d->m_vertical_edge = orientation != 1 && orientation != 3;
    // The method's own value of pi, in single precision.
    d->m_angle = angle / 3.14159f * 180.0f;
    d->m_cut_percent = cut;
    d->m_sd = static_cast<float>(sd);
    d->m_image_width = image_width;

    // The rectangle is inclusive, hence the +1; a 10 x 20 ROI with 50 overexposed pixels gives 25
    // percent.
    const float pixels = static_cast<float>((d->m_right - d->m_left + 1) * (d->m_bottom - d->m_top + 1));
    d->m_overexposed = static_cast<float>(overexposed) * 100.0f / pixels;
    d->m_underexposed = static_cast<float>(underexposed) * 100.0f / pixels;
    return d;
}

void GetROIPositionLetters(int pos_x, int pos_y, char out[3])
{
    // Letters follow in the order centre, horizontal, vertical, so (-1, 1) gives "lb"; at most two
    // letters and the terminator are written.
    int n = 0;
    if (pos_x == 0 && pos_y == 0)
        out[n++] = 'c';
    if (pos_x != 0)
        out[n++] = pos_x < 0 ? 'l' : 'r';
    if (pos_y != 0)
        out[n++] = pos_y < 0 ? 't' : 'b';
    out[n] = '\0';
}
