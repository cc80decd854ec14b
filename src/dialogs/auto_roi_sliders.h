#pragma once

#include <wx/string.h>

#include <array>
#include <cstdint>

// The arithmetic of the auto-ROI settings dialog: slider positions, the coupled search range,
// the texts above the sliders and the orientation bits.

// The angle slider stands for the tolerance in 1/25 degree, from 0.4 to 4 degrees.
constexpr int kAngleSliderMin = 10, kAngleSliderMax = 100;
constexpr float kAngleSliderSteps = 25.0f;
// The distance sliders stand for the fraction of the half diagonal in hundredths.
constexpr int kDistanceSliderMin = 0, kDistanceSliderMax = 100;
constexpr float kDistanceSliderSteps = 100.0f;
// The search range starts at most at 0.9, ends at least at 0.1 and is at least 0.1 wide.
constexpr float kLastSearchStart = 0.9f;
constexpr float kFirstSearchEnd = 0.1f;
constexpr float kMinSearchWidth = 0.1f;

// Slider positions of stored values: the nearest position, inside the slider's range.
int AngleSliderPosition(float angle_tol);
int DistanceSliderPosition(float distance);

// The tolerance a position of the angle slider stands for.
float AngleFromSlider(int position);

// The minimum slider moved to a position: the minimum stays at most 0.9, and the maximum
// keeps the search range's width by moving up. Single precision, as the settings are.
void MoveMinDistance(int position, float& min_dist, float& max_dist);
// The maximum slider moved: the maximum stays at least 0.1, the minimum moves down.
void MoveMaxDistance(int position, float& min_dist, float& max_dist);

// "Angle tolerance: %.2f - %.2f deg": the accepted edge angles around 5 degrees.
wxString AngleToleranceText(float angle_tol);
// "Search range: %d%% - %d%% from center", with the nearest whole per cents.
wxString SearchRangeText(float min_dist, float max_dist);

// The orientation check boxes, in order, stand for the bits 1, 2, 4 and 8 of the mask.
using OrientationTicks = std::array<bool, 4>;
int32_t OrientationMask(const OrientationTicks& ticked);
OrientationTicks OrientationTicksOf(int32_t mask);
