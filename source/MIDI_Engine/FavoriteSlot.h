#pragma once

#include <juce_core/juce_core.h>

/** One 3-byte record of the favourites block: kind (0 program, 1 setup), object id high byte,
    object id low byte. An id below 1 marks an empty slot. 32 slots form the 96-byte block.
*/
struct FavoriteSlot
{
    static constexpr int numSlots = 32;
    static constexpr int bytesPerSlot = 3;
    static constexpr int blockSize = numSlots * bytesPerSlot;

    juce::uint8 kind = 0;
    juce::uint8 idHigh = 0;
    juce::uint8 idLow = 0;

    int id() const noexcept { return idHigh * 256 + idLow; }
    bool isEmpty() const noexcept { return id() < 1; }

    /** Slot n of a block; an empty slot when the block does not hold all its three bytes. */
    static FavoriteSlot read (const juce::MemoryBlock& block, int n);
    /** Writes slot n into a block; nothing when the block does not hold all three bytes. */
    void write (juce::MemoryBlock& block, int n) const;
    /** A slot for an object of a kind; ids are kept to 16 bits. */
    static FavoriteSlot make (int kind, int id);
};
