#pragma once

// Geometry and quality of one measured edge, in image coordinates.
struct EdgeGlobalData
{
    bool m_vertical_edge;      // orientation 0 or 2: the edge measures the horizontal resolution
    double m_edge_start[2];    // fitted edge ends (x, y)
    double m_edge_end[2];
    int m_left, m_top, m_right, m_bottom; // the ROI, inclusive
    int m_pos_x;               // -1, 0, 1: left, middle or right third of the image
    int m_pos_y;               // -1, 0, 1: top, middle or bottom third
    double m_center_dist;      // pixels from the ROI centre to the image centre
    double m_center_dist_rel;  // the same over the half diagonal
    float m_angle;             // degrees
    float m_cut_percent;
    float m_overexposed;       // percentage of the ROI's pixels
    float m_underexposed;
    float m_sd;                // RMS residual of the edge line fit, pixels
    int m_image_width;
};

// Builds the record from a measurement's outputs: the ROI's inclusive corners (x, y),
// the fitted edge ends in the turned block, the angle in radians, the cut percentage,
// the line-fit residual, the clipped pixel counts and the orientation code.
// The caller owns the new record.
EdgeGlobalData* CreateEdgeGlobalData(int image_width, int image_height, const int top_left[2],
                                     const int bottom_right[2], const double edge_start[2],
                                     const double edge_end[2], float angle, float cut, double sd,
                                     int overexposed, int underexposed, int orientation);

// "c" for the middle of the image, else "l"/"r" followed by "t"/"b" (one of them may be absent).
void GetROIPositionLetters(int pos_x, int pos_y, char out[3]);
