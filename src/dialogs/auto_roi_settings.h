#pragma once

#include "settings/auto_roi_settings_values.h"

// The settings of the automatic ROI detection as their dialog edits them.
class CAutoROISettings : public CAutoROISettingsValues
{
};
