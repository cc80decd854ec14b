#pragma once

#include <cstddef>
#include <functional>

// What run adds at its peak to the resident memory the process held before it, in bytes,
// from the kernel's process status (0 when the kernel does not say). The OpenMP threads are
// started first: their stacks belong to the process, not to the run.
size_t PeakResidentGrowth(const std::function<void()>& run);

// The line "peak memory beyond the image: ..." for a peak of beyond bytes over an image of
// image_bytes, in megabytes and as a multiple of the image's size.
void PrintPeakBeyondImage(size_t beyond, double image_bytes);
