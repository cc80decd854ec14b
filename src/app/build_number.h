#pragma once

#include <cstdint>

// The program's build number; also the stamp of a stored pane layout, which is restored
// only by the build that wrote it.
constexpr int32_t kBuildNumber = 4936;
