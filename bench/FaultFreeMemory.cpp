#include "FaultFreeMemory.h"

#include <malloc.h>

namespace
{
    /** A 1024 x 768 ARGB picture is 3 MiB: blocks up to 4 MiB come from the heap, and the heap
        keeps up to twice that free at its top, as the allocator sets itself after freeing one. */
    constexpr int usualMmapThreshold = 4 * 1024 * 1024;
    constexpr int usualTrimThreshold = 2 * usualMmapThreshold;

    [[maybe_unused]] const bool usualThresholdsSet = []
    {
        FaultFreeMemory::useUsualThresholds();
        return true;
    }();
}

void FaultFreeMemory::useUsualThresholds()
{
    mallopt (M_MMAP_THRESHOLD, usualMmapThreshold);
    mallopt (M_TRIM_THRESHOLD, usualTrimThreshold);
}

FaultFreeMemory::FaultFreeMemory()
{
    mallopt (M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt (M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

FaultFreeMemory::~FaultFreeMemory()
{
    useUsualThresholds();
}
