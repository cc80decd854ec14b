#pragma once

// How one edge is measured: the ESF's bins, the calculation settings, and the limits beyond
// which a measurement gives no result. The names are those of MeasureEdgeROI's parameters.
// The defaults are the program's default calculation settings with the limits of a
// measurement of a rectangle drawn by hand.
struct MeasurementParameters
{
    unsigned BinCount = 400;      // ESF bins: Subsampling 10 x 40
    int RangeMin = -20;           // ESF position of bin 0, pixels
    int RangeMax = 20;            // end of the ESF range, pixels
    int Interpolation = 0;        // ESF construction: 0 linear interpolation of the rows, else binning
    bool LinearRegression = true; // replace each row's edge position by the fitted line
    bool DFTCorrection = true;    // correct the MTF for the finite difference
    int EdgeDetection = 1;        // 0 centroid, 1 intensity based, 2 centroid with Hamming window
    int DifferenceSheme = 1;      // LSF difference: 0 [-1, 1], else [-1, 0, 1]
    bool LSFMaxAlign = true;      // shift the binned ESF so that the LSF peak lies in the middle
    bool HammingOn = true;        // Hamming window on the LSF
    double HammingR = 40.0;       // Hamming window radius, pixels
    double Gamma = 1.0;           // gamma of the image
    double Desharp = 0.0;         // sigma in pixels of the ESF's Gaussian smoothing; 0 none

    int QualityThreshold = 50; // per cent of rows that must cross the mid level; 100 strict mode
    unsigned MaxCut = 80;      // largest accepted cut percentage
    double AngleMin = 0.0;     // accepted absolute edge angles, radians (0 to 20 takes any)
    double AngleMax = 20.0;
    double MaxSD = 1.0; // largest accepted line-fit residual, pixels
};

// The parameters of the ESF bins and the calculation settings given one by one, as the long
// forms of the engine's entry points take them; the rest keep their defaults.
MeasurementParameters CalculationParameters(unsigned BinCount, int RangeMin, int RangeMax, int Interpolation,
                                            bool LinearRegression, bool DFTCorrection, int EdgeDetection,
                                            int DifferenceSheme, bool LSFMaxAlign, bool HammingOn, double HammingR,
                                            double Gamma);
