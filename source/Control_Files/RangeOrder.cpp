#include "RangeOrder.h"
#include "QvtCont.h"

bool RangeOrder::keep (QvtCont& low, QvtCont& high, bool lowMoved, int gap, Yield yield)
{
    if (high.value - low.value >= gap)
        return false;

    const auto highYields = yield == Yield::other && lowMoved;
    auto& yielding = highYields ? high : low;
    const auto before = yielding.value;
    // Clamped as the control clamps (the maximum first): an end that cannot move stays unsent.
    const auto target =
        juce::jmax (yielding.minimum, juce::jmin (yielding.maximum, highYields ? low.value + gap : high.value - gap));
    if (target == before)
        return false;

    yielding.setValue (target, false, true);
    return yielding.value != before;
}
