/*
 * Starting values of the auto-ROI settings; mask 15 ticks all four orientations.
 */
#include "dialogs/auto_roi_settings.h"

float CAutoROISettings::AngleTol = 2.0f;
float CAutoROISettings::MinDist = 0.0f;
float CAutoROISettings::MaxDist = 1.0f;
int32_t CAutoROISettings::EdgeOrient = 15;
