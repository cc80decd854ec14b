#include "peak_memory.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace
{

constexpr double kMegabyte = 1e6;

// The bytes of a "Name:   1234 kB" line of /proc/self/status.
size_t StatusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == name + ":")
        {
            size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Lowers the high-water mark to the current resident size, so that the next peak read
// covers only what runs from here on. Writing 5 to clear_refs does it (Linux 4.0 and later).
void ResetPeakResident()
{
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
}

} // namespace

size_t PeakResidentGrowth(const std::function<void()>& run)
{
#pragma omp parallel
    {
    }
    const size_t resident = StatusBytes("VmRSS");
    ResetPeakResident();
    run();
    const size_t peak = StatusBytes("VmHWM");
    return peak > resident ? peak - resident : 0;
}

void PrintPeakBeyondImage(size_t beyond, double image_bytes)
{
    std::printf("peak memory beyond the image: %.1f MB (%.2f x the image's %.1f MB)\n", beyond / kMegabyte,
                beyond / image_bytes, image_bytes / kMegabyte);
}
