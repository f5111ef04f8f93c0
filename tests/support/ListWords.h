#pragma once

#include "ScrollingRowList.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace testsupport
{
    /** The words a list has queued, in order; the queue is cleared. */
    std::vector<StateMessage64> takeWords (ScrollingRowList& list);
    /** Words of the given codes and values, kind and channel 0. */
    std::vector<StateMessage64> wordsOf (std::initializer_list<std::pair<int, int>> codesAndValues);
} // namespace testsupport
