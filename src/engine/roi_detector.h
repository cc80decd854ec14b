#pragma once

#include "engine/measurement_parameters.h"
#include "engine/progress.h"
#include "engine/roi_box.h"

#include <cstdint>
#include <vector>

// Where the detector looks and which edges it takes. The defaults are the program's default
// auto-ROI settings: the whole image, every edge, 2 degrees around 5.
struct ROISearch
{
    // The distance range from the image centre, as fractions of the half diagonal.
    double MinDist = 0.0;
    double MaxDist = 1.0;
    // The edges by the side facing the centre: 1 and 2 horizontal with the light or dark
    // side, 4 and 8 vertical.
    int EdgeOrient = 15;
    // The accepted edge angles in degrees.
    double MinAngle = 3.0;
    double MaxAngle = 7.0;
};

// Finds the rectangles of a chart image that hold a straight dark-to-light edge as search
// asks, and appends them to out: first the runs along horizontal edges by row, then those
// along vertical edges by column. data: RGB bytes, rows top to bottom. Each candidate
// window is measured with the ESF bins and calculation settings of parameters in the
// detector's strict way. progress may be null.
void DetectROIs(const uint8_t* data, int width, int height, const ROISearch& search,
                const MeasurementParameters& parameters, std::vector<ROIBox>& out, IProgress* progress);

// The same with every parameter on its own.
void DetectROIs(const uint8_t* data, int width, int height, double MinDist, double MaxDist, int EdgeOrient,
                double MinAngle, double MaxAngle, int BinCount, int RangeMin, int RangeMax, int Interpolation,
                bool LinearRegression, bool DFTCorrection, int EdgeDetection, int DifferenceSheme, bool LSFMaxAlign,
                bool HammingOn, double HammingR, double Gamma, std::vector<ROIBox>& out, IProgress* progress);
