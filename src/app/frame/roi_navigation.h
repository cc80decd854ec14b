#pragma once

// The ROI before current in a list of count ROIs, the last one before the first; -1 for an
// empty list. An index outside the list goes to the last ROI.
int PreviousROIIndex(int current, int count);
