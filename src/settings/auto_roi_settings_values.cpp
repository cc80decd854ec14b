/*
 * Initial values of the ROI detection settings; EdgeOrient 15 sets all four orientation bits.
 */
#include "settings/auto_roi_settings_values.h"

float CAutoROISettingsValues::AngleTol = 2.0f;
float CAutoROISettingsValues::MinDist = 0.0f;
float CAutoROISettingsValues::MaxDist = 1.0f;
int32_t CAutoROISettingsValues::EdgeOrient = 15;
