#include "peak_memory.h"

#include <fstream>
#include <string>

namespace
{

// A "Name:   1234 kB" line of /proc/self/status.
size_t StatusKilobytes(const std::string& name)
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

} // namespace

size_t ResidentBytes()
{
    return StatusKilobytes("VmRSS");
}

size_t PeakResidentBytes()
{
    return StatusKilobytes("VmHWM");
}

bool ResetPeakResident()
{
    // Writing 5 to clear_refs resets the peak resident size (Linux 4.0 and later).
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    return static_cast<bool>(clear_refs);
}
