#pragma once

#include <cstddef>

// Resident memory of this process, from the kernel's process status: the current size
// and its high-water mark, in bytes (0 when the kernel does not say).
size_t ResidentBytes();
size_t PeakResidentBytes();

// Lowers the high-water mark to the current resident size, so that the next peak read
// covers only what runs from here on. False when the kernel refuses.
bool ResetPeakResident();
