/*
 * Steps back one ROI, wrapping from the first to the last.
 */
#include "app/frame/roi_navigation.h"

int PreviousROIIndex(int current, int count)
{
    if (count <= 0)
        return -1;
    if (current <= 0 || current > count)
        return count - 1;
    return current - 1;
}
