#pragma once

// Pixels farther than this from the edge in their row show the plain sides, without the
// edge's own transition.
constexpr double kSideDistance = 10.0;

enum class EdgeSide
{
    Dark,
    Light,
    Near
};

inline EdgeSide SideOf(double distance)
{
    if (distance < -kSideDistance)
        return EdgeSide::Dark;
    return distance > kSideDistance ? EdgeSide::Light : EdgeSide::Near;
}
