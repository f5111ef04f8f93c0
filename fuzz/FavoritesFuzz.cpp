// Reads arbitrary bytes as "Favorites.dat": first as the block they make, reading and rewriting every
// slot, then as the file the favourites overlay reads each time it is shown (Load_Favorites), showing
// every slot with the names of the built-in banks. A slot shows an object only for a program or setup
// id of 1 or more; only a file of another length than 96 bytes may be reported.
#include "FavoriteCont.h"
#include "FileMan.h"
#include "FuzzHome.h"
#include "MidiCntrState.h"

#include <cstdlib>

namespace
{
    struct Fixture
    {
        MidiCntrState engine;
        FavoriteCont overlay{engine, FavoriteCont::programKind};
    };

    void check (bool condition)
    {
        if (!condition)
            std::abort();
    }

    void readBlock (const uint8_t* data, size_t size)
    {
        auto block = MidiCntrState::FavoritesFromBytes (data, size);
        check (block.getSize() == (size_t)FavoriteSlot::blockSize);

        const auto* bytes = static_cast<const juce::uint8*> (block.getData());
        for (size_t i = 0; i < block.getSize(); ++i)
            check (bytes[i] == (i < size ? data[i] : 0));

        for (int n = 0; n < FavoriteSlot::numSlots; ++n)
        {
            const auto slot = FavoriteSlot::read (block, n);
            check (slot.kind == bytes[3 * n] && slot.id() == bytes[3 * n + 1] * 256 + bytes[3 * n + 2]);
            slot.write (block, n);
        }

        check (FavoriteSlot::read (block, -1).isEmpty() && FavoriteSlot::read (block, FavoriteSlot::numSlots).isEmpty());
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    readBlock (data, size);

    auto& fixture = fuzzInstance<Fixture> ("zq8fuzz_favorites");
    const auto file = FileMan::FavoiritiesFile();
    file.getParentDirectory().createDirectory();
    check (file.replaceWithData (data, size));
    fixture.engine.takeFileReports();

    fixture.overlay.DisplayFavorities();
    const auto expected = MidiCntrState::FavoritesFromBytes (data, size);
    check (fixture.engine.FavoritesBlock == expected);

    for (int n = 0; n < FavoriteSlot::numSlots; ++n)
    {
        const auto slot = FavoriteSlot::read (expected, n);
        const bool shown = slot.id() >= 1 && (slot.kind == FavoriteCont::programKind || slot.kind == FavoriteCont::setupKind);
        check (fixture.overlay.slots[n]->objectNumber == (shown ? slot.id() : 0));
    }

    // A damaged file is reported (at most once per showing); a whole or missing one is not.
    const auto reports = fixture.engine.takeFileReports();
    check (reports.size() <= (size > 0 && size != (size_t)FavoriteSlot::blockSize ? 1 : 0));
    return 0;
}
