/*
 * Gives each calculation setting its starting value. The settings are static, so every instance of
 * the dialog and any other code reading them share one copy, which holds these values until
 * something assigns it.
 */
#include "dialogs/calculations_settings.h"

int CCalculationsSettings::Subsampling = 10;
int32_t CCalculationsSettings::Interpolation = 0;
int32_t CCalculationsSettings::EdgeDetection = 1;
int32_t CCalculationsSettings::ColorConversion = 1;
int32_t CCalculationsSettings::DifferenceSheme = 1;
bool CCalculationsSettings::LinearRegression = true;
bool CCalculationsSettings::LSFMaxAlign = true;
bool CCalculationsSettings::HammingOn = true;
double CCalculationsSettings::HammingR = 40.0;
bool CCalculationsSettings::DFTCorrection = true;
double CCalculationsSettings::DefaultGamma = 1.0;
double CCalculationsSettings::DefaultDesharp = 0.0;
int CCalculationsSettings::DefaultMTF = 50;
double CCalculationsSettings::mSensorWidth = 23.2;
bool CCalculationsSettings::mUseEXIFData = true;
int32_t CCalculationsSettings::Initial_W = 0;
int32_t CCalculationsSettings::Initial_H = 0;
