/*
 * Builds a MeasurementParameters from settings passed one by one, copying each into its field of
 * the same name.
 */
#include "engine/measurement_parameters.h"

MeasurementParameters CalculationParameters(unsigned BinCount, int RangeMin, int RangeMax, int Interpolation,
                                            bool LinearRegression, bool DFTCorrection, int EdgeDetection,
                                            int DifferenceSheme, bool LSFMaxAlign, bool HammingOn, double HammingR,
                                            double Gamma)
{
    // Starting from the defaults leaves Desharp, QualityThreshold, MaxCut, the angle limits and
    // MaxSD at their default values, because no argument sets them.
    MeasurementParameters parameters;
    parameters.BinCount = BinCount;
    parameters.RangeMin = RangeMin;
    parameters.RangeMax = RangeMax;
    parameters.Interpolation = Interpolation;
    parameters.LinearRegression = LinearRegression;
    parameters.DFTCorrection = DFTCorrection;
    parameters.EdgeDetection = EdgeDetection;
    parameters.DifferenceSheme = DifferenceSheme;
    parameters.LSFMaxAlign = LSFMaxAlign;
    parameters.HammingOn = HammingOn;
    parameters.HammingR = HammingR;
    parameters.Gamma = Gamma;
    return parameters;
}
