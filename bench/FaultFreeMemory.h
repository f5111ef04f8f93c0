#pragma once

/** While it lives, the allocator keeps the memory it is given back instead of returning it to the
    system, and serves large blocks from that memory too: a benchmark's iterations after the first
    then touch no fresh pages, and its figures show the work itself without the page faults that
    every fresh megabyte costs (which a user pays once per start, not per load). Gives the allocator
    back the thresholds every benchmark runs with when it goes.

    Every benchmark of the process runs with the same allocator thresholds, set before the first
    one runs: those the program's allocator reaches by itself once it has freed a window-sized
    picture (it raises them to the largest block freed, and the program frees pictures of its
    1024 x 768 window from its first page on). Left to adjust themselves they would depend on which
    benchmarks ran earlier in the process, and once set by hand (as here) they never adjust again:
    a benchmark after this one would otherwise get every large picture as fresh pages from the
    system, which the program never does. */
class FaultFreeMemory
{
public:
    FaultFreeMemory();
    ~FaultFreeMemory();

    /** Sets the thresholds every benchmark runs with (done once before the benchmarks start). */
    static void useUsualThresholds();
};
