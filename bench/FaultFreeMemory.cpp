#include "FaultFreeMemory.h"

#include <malloc.h>

namespace
{
    constexpr int usualThreshold = 128 * 1024;
}

FaultFreeMemory::FaultFreeMemory()
{
    mallopt (M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt (M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

FaultFreeMemory::~FaultFreeMemory()
{
    mallopt (M_MMAP_THRESHOLD, usualThreshold);
    mallopt (M_TRIM_THRESHOLD, usualThreshold);
}
