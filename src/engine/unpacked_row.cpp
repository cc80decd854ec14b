/*
 * Unpacks each packed pixel of an edge row into a channel triple.
 */
#include "engine/unpacked_row.h"

#include "engine/packed_pixel.h"

void UnpackedRow::Fill(const EdgeRow& row)
{
    m_pixels.resize(row.m_count);
    for (unsigned i = 0; i < row.m_count; ++i)
        m_pixels[i] = PackedTriple(row.m_pixels[i]);
}
