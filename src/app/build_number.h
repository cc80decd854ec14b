#pragma once

#include <cstdint>

// The program's build number; also the stamp of a stored pane layout, which is restored
// only by the build that wrote it.
constexpr int32_t kBuildNumber = 4936;

// The version the title and the version text show: "2.13", written "%d.%d%d".
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 1;
constexpr int kVersionRelease = 3;
