#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The coarse search for tilted dark-to-light edges on a whole chart image. The image is
// reduced to a map of 8 x 8 pixel cells, each dark, light or mixed, and 7 x 7 cell windows
// are tested on it through a summed-area table: a window holds an edge when its middle
// column (or row) is all mixed, the three on one side all dark and the three on the other
// all light.
class CAutoROIDetector
{
public:
    static constexpr unsigned kCellSize = 8;
    static constexpr unsigned kWindowCells = 7;
    static constexpr unsigned kWindowSize = kCellSize * kWindowCells;
    // The search keeps the best few windows of each bucket of a grid over the cell map,
    // so that a large chart costs at most 4800 edge measurements.
    static constexpr unsigned kBucketGrid = 40;
    static constexpr unsigned kCandidatesPerBucket = 3;

    static constexpr uint8_t kDarkCell = 0;
    static constexpr uint8_t kMixedCell = 128;
    static constexpr uint8_t kLightCell = 255;

    // Orientation mask bits: which edges are wanted, by the side that faces the image centre.
    static constexpr int kHorizontalLightFacing = 1;
    static constexpr int kHorizontalDarkFacing = 2;
    static constexpr int kVerticalLightFacing = 4;
    static constexpr int kVerticalDarkFacing = 8;

    // data: RGB bytes, rows top to bottom. MinDist and MaxDist bound the windows' distance
    // from the image centre as fractions of the half diagonal; EdgeOrient is a mask of the
    // bits above. Builds the grey levels, the cell map and its summed-area table.
    CAutoROIDetector(const uint8_t* data, int width, int height, double MinDist, double MaxDist, int EdgeOrient);

    // A new grey image, (R + G + B) / 3 per pixel; sets the darkest, brightest and middle level.
    std::unique_ptr<uint8_t[]> BuildGreyImage(const uint8_t* data);
    // A new cell map of the image: its grey image, classified.
    std::unique_ptr<uint8_t[]> BuildCellMap(const uint8_t* data);
    // A new cell map of a grey image, against the middle level found by BuildGreyImage.
    std::unique_ptr<uint8_t[]> ClassifyCells(const uint8_t* grey) const;
    // A new inclusive summed-area table of a cell map. Unsigned, so that the differences
    // of BoxSum come out right even where a huge map's totals wrap around.
    std::unique_ptr<uint32_t[]> BuildSummedAreaTable(const uint8_t* cells) const;

    // Sum of the cells of the inclusive rectangle (c0, r0)..(c1, r1).
    uint32_t BoxSum(unsigned c0, unsigned r0, unsigned c1, unsigned r1) const;
    // Strength of the window whose top-left cell is (col, row): 0 when it holds no edge
    // that the orientation mask accepts.
    int TestWindow(unsigned col, unsigned row) const;
    // Appends the pixel index (y * width + x) of the top-left pixel of the best per_bucket
    // windows of every bucket of a grid x grid split of the cell map (grid > 0).
    void FindCandidates(unsigned grid, std::vector<size_t>& out, unsigned per_bucket) const;

    uint8_t MinGrey() const { return m_min_grey; }
    uint8_t MaxGrey() const { return m_max_grey; }
    uint8_t MidGrey() const { return m_mid_grey; }
    unsigned Cols() const { return m_cols; }
    unsigned Rows() const { return m_rows; }
    uint8_t Cell(unsigned col, unsigned row) const { return mp_cells[static_cast<size_t>(row) * m_cols + col]; }

private:
    uint32_t SummedArea(unsigned col, unsigned row) const;
    int FacingStrength(unsigned first_band, unsigned second_band, bool beyond_centre, int light_facing_bit,
                       int dark_facing_bit) const;
    bool InSearchRange(unsigned col, unsigned row) const;

    unsigned m_width;
    unsigned m_height;
    uint8_t m_min_grey = 255;
    uint8_t m_max_grey = 0;
    uint8_t m_mid_grey = 0;
    unsigned m_cols;
    unsigned m_rows;
    unsigned m_cell_count;
    std::unique_ptr<uint8_t[]> mp_cells;
    std::unique_ptr<uint32_t[]> mp_integral;
    double m_min_dist;
    double m_max_dist;
    double m_half_diagonal;
    int m_edge_orient;
};
