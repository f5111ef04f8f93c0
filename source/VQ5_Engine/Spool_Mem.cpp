/*
 * Stores blocks back to back with a start and an end offset for each, and copies one out on
 * request.
 */
#include "Spool_Mem.h"

void Spool_Mem::AddItem (const juce::MemoryBlock& block, bool clearFirst, bool notify)
{
    if (clearFirst)
        ClearAll();

    // The offsets are the sizes before and after the append, so an empty block still counts as an
    // item.
    starts.add ((int) items.getSize());
    items.append (block.getData(), block.getSize());
    ends.add ((int) items.getSize());

    if (notify)
        sendChangeMessage();
}

juce::MemoryBlock Spool_Mem::getItem (int n) const
{
    if (! juce::isPositiveAndBelow (n, starts.size()))
        return {};
    return juce::MemoryBlock (static_cast<const char*> (items.getData()) + starts[n], (size_t) (ends[n] - starts[n]));
}

void Spool_Mem::ClearAll()
{
    starts.clear();
    ends.clear();
    items.reset();
}
