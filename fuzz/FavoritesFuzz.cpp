// Reads arbitrary bytes as "Favorites.dat" and reads every slot of the block that results.
#include "MidiCntrState.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto block = MidiCntrState::FavoritesFromBytes (data, size);
    if (block.getSize() != (size_t) FavoriteSlot::blockSize)
        std::abort();

    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    for (size_t i = 0; i < block.getSize(); ++i)
        if (bytes[i] != (i < size ? data[i] : 0))
            std::abort();

    for (int n = 0; n < FavoriteSlot::numSlots; ++n)
    {
        const auto slot = FavoriteSlot::read (block, n);
        if (slot.kind != bytes[3 * n] || slot.id() != bytes[3 * n + 1] * 256 + bytes[3 * n + 2])
            std::abort();
        slot.write (block, n);
    }

    if (! FavoriteSlot::read (block, -1).isEmpty() || ! FavoriteSlot::read (block, FavoriteSlot::numSlots).isEmpty())
        std::abort();
    return 0;
}
