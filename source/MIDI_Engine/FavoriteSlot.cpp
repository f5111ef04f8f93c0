/*
 * Converts between a favourites record and its three bytes, with one bounds check shared by read
 * and write.
 */
#include "FavoriteSlot.h"

namespace
{
    bool holdsSlot (const juce::MemoryBlock& block, int n)
    {
        // Slot 31 ends at byte (31 + 1) * 3 = 96, so a 95-byte block refuses it but still holds
        // slot 30, which ends at 93.
        return juce::isPositiveAndBelow (n, FavoriteSlot::numSlots)
            && (size_t) ((n + 1) * FavoriteSlot::bytesPerSlot) <= block.getSize();
    }
}

FavoriteSlot FavoriteSlot::read (const juce::MemoryBlock& block, int n)
{
    if (! holdsSlot (block, n))
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (block.getData()) + n * bytesPerSlot;
    return { bytes[0], bytes[1], bytes[2] };
}

void FavoriteSlot::write (juce::MemoryBlock& block, int n) const
{
    if (! holdsSlot (block, n))
        return;

    auto* bytes = static_cast<juce::uint8*> (block.getData()) + n * bytesPerSlot;
    bytes[0] = kind;
    bytes[1] = idHigh;
    bytes[2] = idLow;
}

FavoriteSlot FavoriteSlot::make (int kind, int id)
{
    // Id 300 is split into 1 and 44, which id() joins again as 1 * 256 + 44.
    return { (juce::uint8) kind, (juce::uint8) ((id >> 8) & 0xFF), (juce::uint8) (id & 0xFF) };
}
