#pragma once

#include <cstdint>

// The settings of the automatic ROI detection (stored under "AutoROI"), the data of the
// dialog CAutoROISettings.
class CAutoROISettingsValues
{
public:
    static float AngleTol;     // edge angle tolerance in degrees around 5
    static float MinDist;      // search range start, fraction of the half diagonal from the centre
    static float MaxDist;      // search range end, fraction of the half diagonal
    static int32_t EdgeOrient; // bit mask of the edge orientations searched (1, 2, 4, 8)
};
