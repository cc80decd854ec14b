/*
 * Multiplies the page count by the page size; a failed or nonpositive sysconf answer gives
 * UINT64_MAX.
 */
#include "platform/physical_memory.h"

#include <unistd.h>

uint64_t PhysicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0)
        return UINT64_MAX;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}
