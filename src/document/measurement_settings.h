#pragma once

#include "engine/measurement_parameters.h"
#include "engine/roi_detector.h"

// How the engine measures with the calculation settings in force: the bins of Subsampling x
// 40 over -20..20 pixels, the settings of the same names, DefaultGamma, the limits of a
// rectangle drawn by hand, and desharp (the document's own, or DefaultDesharp for the mean).
MeasurementParameters MeasurementParametersFromSettings(double desharp);

// Where the detector looks with the auto-ROI settings in force: AngleTol degrees around 5.
ROISearch ROISearchFromSettings();

// Sets the process-wide luminance weights from the colour-conversion setting.
void SetLuminanceWeightsFromSettings();
