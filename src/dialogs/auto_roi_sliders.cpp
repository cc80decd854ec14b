/*
 * Maps the auto-ROI settings to slider positions and back, keeps the search range ordered and wide
 * enough, and formats the texts and orientation bits that the dialog shows.
 */
#include "dialogs/auto_roi_sliders.h"

#include "platform/c_format.h"

#include <cmath>

namespace
{

// Nearest position to value x steps, clamped to lo..hi (NaN to lo); truncating would turn a
// stored 0.7f, just under 70 hundredths, into 69.
int NearestPosition(float value, float steps, int lo, int hi)
{
    const double position = static_cast<double>(value) * steps;
    // Written as a negated test so that NaN, which fails every comparison, also lands on lo.
    if (!(position >= lo))
        return lo;
    if (position > hi)
        return hi;
    return static_cast<int>(std::lround(position));
}

int Percent(float fraction) { return static_cast<int>(std::lround(static_cast<double>(fraction) * 100.0)); }

} // namespace

int AngleSliderPosition(float angle_tol)
{
    return NearestPosition(angle_tol, kAngleSliderSteps, kAngleSliderMin, kAngleSliderMax);
}

int DistanceSliderPosition(float distance)
{
    return NearestPosition(distance, kDistanceSliderSteps, kDistanceSliderMin, kDistanceSliderMax);
}

float AngleFromSlider(int position) { return position / kAngleSliderSteps; }

void MoveMinDistance(int position, float& min_dist, float& max_dist)
{
    // For example, MaxDist 0.5 and position 60 give MinDist 0.6, which is above 0.4, so MaxDist
    // becomes 0.7. Position 100 is clamped to 0.9, and MaxDist then becomes 1.0.
    min_dist = position / kDistanceSliderSteps;
    if (min_dist > kLastSearchStart)
        min_dist = kLastSearchStart;
    if (min_dist > max_dist - kMinSearchWidth)
        max_dist = min_dist + kMinSearchWidth;
}

void MoveMaxDistance(int position, float& min_dist, float& max_dist)
{
    // For example, MinDist 0.5 and position 30 give MaxDist 0.3, which is below 0.6, so MinDist
    // becomes 0.2. Position 0 is raised to 0.1, and MinDist then becomes 0.
    max_dist = position / kDistanceSliderSteps;
    if (max_dist < kFirstSearchEnd)
        max_dist = kFirstSearchEnd;
    if (max_dist < min_dist + kMinSearchWidth)
        min_dist = max_dist - kMinSearchWidth;
}

wxString AngleToleranceText(float angle_tol)
{
    // A tolerance of 2.0 reads 3.00 - 7.00 deg.
    return FormatC("Angle tolerance: %.2f - %.2f deg", 5.0 - angle_tol, 5.0 + angle_tol);
}

wxString SearchRangeText(float min_dist, float max_dist)
{
    return FormatC("Search range: %d%% - %d%% from center", Percent(min_dist), Percent(max_dist));
}

int32_t OrientationMask(const OrientationTicks& ticked)
{
    int32_t mask = 0;
    for (size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i])
            mask |= 1 << i;
    return mask;
}

OrientationTicks OrientationTicksOf(int32_t mask)
{
    OrientationTicks ticked{};
    for (size_t i = 0; i < ticked.size(); ++i)
        ticked[i] = (mask >> i & 1) != 0;
    return ticked;
}
