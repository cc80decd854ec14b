// "Navigate previous": the ROI before the current one, the last before the first.
#include "app/frame/roi_navigation.h"

#include <gtest/gtest.h>

TEST(PreviousROIIndex, StepsBackAndWrapsToTheLast)
{
    const struct
    {
        int current;
        int count;
        int previous;
    } cases[] = {
        {1, 3, 0}, {0, 3, 2}, {2, 3, 1}, // three ROIs, the second current: first, third, second
        {0, 1, 0},                       // one ROI stays current
        {-1, 3, 2}, {3, 3, 2}, {7, 3, 2}, // an index outside the list goes to the last ROI
        {0, 0, -1}, {-1, 0, -1},           // no ROIs, no index
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviousROIIndex(c.current, c.count), c.previous) << c.current << " of " << c.count;
}
