/*
 * Writes a per-pixel residual image of the block against the record's ESF and reports whether both
 * sides of the edge were reached.
 */
#include "engine/edge_residual.h"

#include "engine/chromatic_data.h"
#include "engine/edge_side.h"
#include "engine/luminance.h"

#include <cstddef>

namespace
{

int ResidualByte(int value, double esf)
{
    // A value of 100 against an ESF of 0.4 gives 100 - 102 + 128 = 126; the mask wraps results
    // outside 0..255.
    return static_cast<int>(value - esf * 255.0 + 128.0) & 0xff;
}

} // namespace

bool WriteEdgeResidual(const std::vector<EdgeRow>& rows, const CChromaticData& record, int* residual)
{
    size_t light = 0, dark = 0;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const EdgeRow& row = rows[r];
        for (unsigned i = 0; i < row.m_count; ++i)
        {
            const double d = i - row.m_position;
            const RGBTriple v = record.GetESFValue(d);
            const int p = row.m_pixels[i];
            residual[r * row.m_count + i] = (ResidualByte(PackedRed(p), v.r) << 16) |
                                            (ResidualByte(PackedGreen(p), v.g) << 8) | ResidualByte(PackedBlue(p), v.b);
            const EdgeSide side = SideOf(d);
            light += side == EdgeSide::Light;
            dark += side == EdgeSide::Dark;
        }
    }
    // Pixels in the near zone count for neither side.
    return light != 0 && dark != 0 && rows.size() >= 2;
}
