#pragma once

#include <cstdint>

// The bytes of memory the machine has, or UINT64_MAX when the system does not tell.
uint64_t PhysicalMemoryBytes();
