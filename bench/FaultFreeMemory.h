#pragma once

/** While it lives, the allocator keeps the memory it is given back instead of returning it to the
    system, and serves large blocks from that memory too: a benchmark's iterations after the first
    then touch no fresh pages, and its figures show the work itself without the page faults that
    every fresh megabyte costs (which a user pays once per start, not per load). Restores the
    allocator's usual thresholds when it goes. */
class FaultFreeMemory
{
public:
    FaultFreeMemory();
    ~FaultFreeMemory();
};
