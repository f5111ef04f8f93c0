/*
 * Runs the object stores through one table of cases: each store has a Holder, which takes a bank
 * image through Set_Data, and a Payload, the edit buffer that LoadFromRomToEdit fills from one
 * object of the bank. The first tests check loading, id limits and copying with factory and
 * hand-made banks. The later ones check that the bytes of the factory objects agree with the
 * counts and ranges of their layouts.
 */
#include "BankImageFixture.h"
#include "Factory_Banks_ZQ8.h"
#include "ObjAlgClass.h"
#include "ObjArpClass.h"
#include "ObjFXPresetClass.h"
#include "ObjKeyMapClass.h"
#include "ObjPatIntClass.h"
#include "ObjPatShiftClass.h"
#include "ObjPatVelClass.h"
#include "ObjSampleClass.h"
#include "ObjSongClass.h"

using bankfixture::ids;
using testsupport::hex;

namespace
{
    using F = Factory_Banks_ZQ8;

    // One row per store. type and last come from the class's own constants, while expectedType and
    // expectedLast are written out in the table, so a changed constant fails a test instead of
    // changing both sides. make builds a new store on each call, so no test sees objects loaded by
    // another.
    struct StoreCase
    {
        const char* name;
        std::function<std::unique_ptr<SimpleObjectStore>()> make;
        int type, expectedType;
        int last, expectedLast;
        const char* factory; ///< nullptr: the type has no factory bank
        int factorySize;
    };

    template <typename Store>
    StoreCase storeCase (const char* name, int expectedType, int expectedLast, const char* factory = nullptr, int factorySize = 0)
    {
        // The lambda captures nothing and returns the base pointer type, which lets stores of
        // different classes share one table.
        return { name, [] { return std::make_unique<Store>(); }, Store::objectType, expectedType, Store::lastId, expectedLast, factory, factorySize };
    }

    const std::vector<StoreCase>& stores()
    {
        static const std::vector<StoreCase> cases {
            storeCase<ObjKeyMapClass> ("key maps", 133, 8192, F::zq8_keyMap_data_dat, F::zq8_keyMap_data_datSize),
            storeCase<ObjPatIntClass> ("intonation tables", 103, 2560, F::zq8_pat_int_data_dat, F::zq8_pat_int_data_datSize),
            storeCase<ObjPatShiftClass> ("shift patterns", 163, 2560, F::zq8_pat_shift_data_dat, F::zq8_pat_shift_data_datSize),
            storeCase<ObjPatVelClass> ("velocity patterns", 164, 2560, F::zq8_pat_vel_data_dat, F::zq8_pat_vel_data_datSize),
            storeCase<ObjArpClass> ("arpeggiator presets", 168, 2047, F::zq8_arp_data_dat, F::zq8_arp_data_datSize),
            storeCase<ObjAlgClass> ("algorithms", 149, 2560, F::zq8_alg_data_dat, F::zq8_alg_data_datSize),
            storeCase<ObjSongClass> ("songs", 112, 2560, F::zq8_song_data_dat, F::zq8_song_data_datSize),
            storeCase<ObjSampleClass> ("samples", 158, 0),
            storeCase<ObjFXPresetClass> ("FX presets", 151, 0),
        };
        return cases;
    }

    // Copies the embedded bytes into a block of their own. Samples and FX presets have no factory
    // bank, so callers pick or check the case first.
    juce::MemoryBlock factoryImage (const StoreCase& c) { return juce::MemoryBlock (c.factory, (size_t) c.factorySize); }
}

TEST (SimpleObjectStore, EveryStoreStartsEmptyWithItsTypeAndLastId)
{
    for (const auto& c : stores())
    {
        const auto store = c.make();
        EXPECT_EQ (c.type, c.expectedType) << c.name;
        EXPECT_EQ (c.last, c.expectedLast) << c.name;
        EXPECT_EQ (store->Holder.getCount(), 0) << c.name;
        EXPECT_FALSE (store->Holder.ItemExists (1)) << c.name;
        EXPECT_EQ (store->Holder.GetObjName (1), "") << c.name;
        EXPECT_TRUE (store->Holder.PopulateBanks (BLM_EXISTING, 0).isEmpty()) << c.name;
        EXPECT_EQ (store->Payload.GetSize(), 0) << c.name;

        // The bank has no object 1, so the edit buffer must stay empty after the call.
        store->LoadFromRomToEdit (1);
        EXPECT_EQ (store->Payload.GetSize(), 0) << c.name;
    }
}

TEST (SimpleObjectStore, FactoryBanksLoadUpToTheLastIdAndCopyIntoTheEditBuffer)
{
    for (const auto& c : stores())
    {
        if (c.factory == nullptr)
            continue;

        const auto store = c.make();
        store->Holder.Set_Data (c.type, factoryImage (c), 1, c.last, true);

        // The holder also counts id 0, while the listing starts at 1: for the arpeggiator presets
        // that makes 2048 slots and 2047 listed ids.
        EXPECT_EQ (store->Holder.getCount(), c.last + 1) << c.name;
        EXPECT_EQ ((int) store->Holder.PopulateBanks (BLM_ALL, 0).size(), c.last) << c.name;
        ASSERT_TRUE (store->Holder.ItemExists (1)) << c.name;
        // Algorithms are the one type expected to give an empty name; with the others, object 1
        // must have one.
        EXPECT_EQ (store->Holder.GetObjName (1).isEmpty(), c.type == OBJ_ALG) << c.name;

        store->LoadFromRomToEdit (1);
        EXPECT_EQ (hex (store->Payload.GetData()), hex (store->Holder.GetItem (1))) << c.name;
    }
}

TEST (SimpleObjectStore, HandMadeBanksOfEveryLoadableType)
{
    for (const auto& c : stores())
    {
        const auto store = c.make();
        // Id 2 is left out on purpose of the list, so the listing has to skip a gap and not just
        // count objects.
        const std::map<int, juce::MemoryBlock> objects { { 1, bankfixture::payload (1, "First", 60) },
                                                         { 3, bankfixture::payload (3, "Third", 80) } };
        if (c.type == OBJ_FXPRESET)
        {
            // FX presets have no bank format: the loader refuses them whatever the image holds.
            store->Holder.Set_Data (c.type, bankfixture::image (OBJ_KEYMAP, 4, objects), 1, 4, true);
            EXPECT_FALSE (store->Holder.ItemExists (1));
            continue;
        }

        store->Holder.Set_Data (c.type, bankfixture::image (c.type, 4, objects), 1, 4, true);

        EXPECT_EQ (ids (store->Holder.PopulateBanks (BLM_EXISTING, 0)), (std::vector<int> { 1, 3 })) << c.name;
        // The name comes back with its padding spaces, so code that compares or shows it has to
        // allow for them.
        EXPECT_EQ (store->Holder.GetObjName (3), "Third               ") << c.name;
        store->LoadFromRomToEdit (3);
        EXPECT_EQ (hex (store->Payload.GetData()), hex (objects.at (3))) << c.name;
    }
}

TEST (SimpleObjectStore, ArpeggiatorIdsEndAt2047)
{
    ObjArpClass arp;
    const std::map<int, juce::MemoryBlock> objects { { 2047, bankfixture::payload (2047, "Last", 100) },
                                                     { 2048, bankfixture::payload (2048, "Beyond", 100) } };
    // The image has 2049 slots, ids 0 to 2048, and contains both objects. Id 2048 is therefore
    // missing because of the limit passed to Set_Data, not because the image lacks it.
    arp.Holder.Set_Data (ObjArpClass::objectType, bankfixture::image (OBJ_ARP, 2049, objects), 1, ObjArpClass::lastId, true);

    EXPECT_TRUE (arp.Holder.ItemExists (2047));
    EXPECT_FALSE (arp.Holder.ItemExists (2048));
    EXPECT_EQ (ids (arp.Holder.PopulateBanks (BLM_EXISTING, 0)), std::vector<int> { 2047 });
}

TEST (SimpleObjectStore, FactoryObjectsFollowTheirLayouts)
{
    struct Layout { int type; int entrySize; };
    // entrySize is the number of bytes per table entry. Arpeggiator presets have a layout of
    // another kind, which the next test checks.
    for (const auto& layout : std::vector<Layout> { { OBJ_KEYMAP, 2 }, { OBJ_INTONATION, 2 }, { OBJ_SHIFTPATTERN, 1 }, { OBJ_VELPATTERN, 1 }, { OBJ_SONG, 4 } })
    {
        // The result is dereferenced without a check, so a type added to the list above must also
        // have a row in stores(), and one with a factory bank.
        const auto& c = *std::find_if (stores().begin(), stores().end(), [&] (const StoreCase& s) { return s.type == layout.type; });
        DataMBHolderClass bank;
        bank.Set_Data (c.type, factoryImage (c), 1, c.last, true);

        const auto existing = bank.PopulateBanks (BLM_EXISTING, 0);
        EXPECT_FALSE (existing.isEmpty()) << c.name;
        for (const auto id : existing)
        {
            // The 16-bit number at payload byte 22 is the entry count, and the table starts at
            // byte 52. A key map with 128 entries must therefore be 52 + 128 * 2 = 308 bytes long,
            // with nothing after the table.
            const int count = bank.GetIntU16 (id, 22);
            EXPECT_EQ (bank.GetIntU16 (id, 20), 0x0100) << c.name << " " << id;
            EXPECT_EQ (bank.getObjectSize (id), 52 + count * layout.entrySize) << c.name << " " << id;
            EXPECT_TRUE (bank.GetObjCat_M (id) >= 1 && bank.GetObjCat_M (id) <= 8) << c.name << " " << id;
            // Each entry of a velocity pattern is a single byte, and 0 is not allowed.
            if (layout.type == OBJ_VELPATTERN)
                for (int step = 0; step < count; ++step)
                    EXPECT_TRUE (bank.GetIntU8 (id, 52 + step) >= 1 && bank.GetIntU8 (id, 52 + step) <= 127) << id;
        }
    }
}

TEST (SimpleObjectStore, FactoryArpeggiatorPresetsAreWholeArpeggiatorBlocks)
{
    ObjArpClass arp;
    arp.Holder.Set_Data (ObjArpClass::objectType,
                         juce::MemoryBlock (F::zq8_arp_data_dat, (size_t) F::zq8_arp_data_datSize), 1, ObjArpClass::lastId, true);

    int classic = 0, step = 0;
    for (const auto id : arp.Holder.PopulateBanks (BLM_EXISTING, 0))
    {
        // The block's byte k is payload byte 20 + k.
        const auto block = [&] (int k) { return arp.Holder.GetIntU8 (id, 20 + k); };
        const int mode = block (41);
        const int steps = block (51);
        // The checks below depend on the mode, so an unknown one ends the test here.
        ASSERT_TRUE (mode == 0 || mode == 1) << id;
        EXPECT_LE (block (4), block (5)) << id;
        EXPECT_TRUE (block (6) <= 1 && block (7) <= 9 && block (8) <= 8 && block (23) <= 6) << id;
        EXPECT_TRUE (block (13) >= 1 && block (15) >= 1 && block (15) <= 100) << id;

        // Classic presets skip the step count and row checks, which apply to mode 1 only.
        if (mode == 0)
        {
            ++classic;
            EXPECT_EQ (arp.Holder.GetArpType (id), "CLASSIC") << id;
            continue;
        }

        ++step;
        EXPECT_TRUE (steps >= 1 && steps <= 48) << id;
        EXPECT_EQ (arp.Holder.GetArpType (id), "STEP. SEQ: " + juce::String (steps)) << id;
        // With 16 steps the payload is 20 + 74 + 64 = 158 bytes.
        EXPECT_EQ (arp.Holder.getObjectSize (id), 20 + 74 + 4 * steps) << id; // the beat row ends the payload
        for (int j = 0; j < steps; ++j)
            EXPECT_TRUE (block (64 + 2 * steps + j) >= 1 && block (74 + 3 * steps + j) >= 1) << id << " step " << j;
    }
    // The loop would also pass with no presets or with one mode missing, so both kinds must have
    // been seen.
    EXPECT_GT (classic, 0);
    EXPECT_GT (step, 0);
}
