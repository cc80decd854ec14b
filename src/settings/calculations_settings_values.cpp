/*
 * Initial values of the calculation settings, each inside the usable range the header declares:
 * for instance HammingR 40 lies in 4..500 and gamma 1.0 in 0.15..6. Initial_W and Initial_H of 0
 * mean the image's own size.
 */
#include "settings/calculations_settings_values.h"

// 10 gives 10 x 40 = 400 ESF bins over the 40 pixels.
int CCalculationsSettingsValues::Subsampling = 10;
int32_t CCalculationsSettingsValues::Interpolation = 0;
int32_t CCalculationsSettingsValues::EdgeDetection = 1;
int32_t CCalculationsSettingsValues::ColorConversion = 1;
int32_t CCalculationsSettingsValues::DifferenceSheme = 1;
bool CCalculationsSettingsValues::LinearRegression = true;
bool CCalculationsSettingsValues::LSFMaxAlign = true;
bool CCalculationsSettingsValues::HammingOn = true;
double CCalculationsSettingsValues::HammingR = 40.0;
bool CCalculationsSettingsValues::DFTCorrection = true;
double CCalculationsSettingsValues::DefaultGamma = 1.0;
double CCalculationsSettingsValues::DefaultDesharp = 0.0;
int CCalculationsSettingsValues::DefaultMTF = 50;
double CCalculationsSettingsValues::mSensorWidth = 23.2;
bool CCalculationsSettingsValues::mUseEXIFData = true;
int32_t CCalculationsSettingsValues::Initial_W = 0;
int32_t CCalculationsSettingsValues::Initial_H = 0;
