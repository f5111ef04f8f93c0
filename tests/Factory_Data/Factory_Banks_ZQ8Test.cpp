/*
 * Checks the factory bank images from two sides: as raw text, by looking for the tags that
 * BankFileTags gives for each type, and as objects, by loading them into a DataMBHolderClass. One
 * table drives the first two tests row by row, and the next three pick single rows from it by
 * position, so its order is part of the contract. Holders are local to a test or a loop pass, so
 * no loaded state carries over.
 */
#include "DataMBHolderClass.h"
#include "Factory_Banks_ZQ8.h"
#include "TestSupport.h"

namespace
{
    struct FactoryBank
    {
        const char* name;
        const char* data;
        int size;
        int type;
        /** Slot ids the image holds: first..last, plus secondFirst..secondLast when given. */
        int last;
        int secondFirst = 0;
        int secondLast = 0;
        /** Highest id that may hold an object. */
        int lastObject = lastFactoryObjectId;
    };

    const std::vector<FactoryBank>& factoryBanks()
    {
        using F = Factory_Banks_ZQ8;
        // Rows may leave out trailing fields, which then take the defaults: no second range, and
        // lastFactoryObjectId as the last object. The zeros in the fx chain and key map rows are
        // there to reach lastObject. The program row must stay first, the arpeggiator row at index
        // 7 and the algorithm row last, because later tests fetch them that way.
        static const std::vector<FactoryBank> banks {
            { "program", F::zq8_program_data_dat, F::zq8_program_data_datSize, OBJ_PROGRAM, 2304 },
            { "setup", F::zq8_setup_data_dat, F::zq8_setup_data_datSize, OBJ_SETUP, 2304 },
            { "fx chain", F::zq8_fx_chain_data_dat, F::zq8_fx_chain_data_datSize, OBJ_FXCHAIN, 6912, 0, 0, 6912 },
            { "key map", F::zq8_keyMap_data_dat, F::zq8_keyMap_data_datSize, OBJ_KEYMAP, 5120, 0, 0, 5120 },
            { "intonation", F::zq8_pat_int_data_dat, F::zq8_pat_int_data_datSize, OBJ_INTONATION, 2560 },
            { "shift", F::zq8_pat_shift_data_dat, F::zq8_pat_shift_data_datSize, OBJ_SHIFTPATTERN, 2560 },
            { "velocity", F::zq8_pat_vel_data_dat, F::zq8_pat_vel_data_datSize, OBJ_VELPATTERN, 2560 },
            { "arpeggiator", F::zq8_arp_data_dat, F::zq8_arp_data_datSize, OBJ_ARP, 2560 },
            { "song", F::zq8_song_data_dat, F::zq8_song_data_datSize, OBJ_SONG, 2560 },
            { "algorithm", F::zq8_alg_data_dat, F::zq8_alg_data_datSize, OBJ_ALG, 28, 101, 148, 148 },
        };
        return banks;
    }

    // The condition secondFirst > 0 keeps id 0 out of banks without a second range, where 0..0
    // would otherwise match it. For the algorithm row, 28 and 101 are held, 29 and 100 are not.
    bool holdsSlot (const FactoryBank& bank, int id)
    {
        return (id >= 1 && id <= bank.last) || (id >= bank.secondFirst && id <= bank.secondLast && bank.secondFirst > 0);
    }

    juce::MemoryBlock imageOf (const FactoryBank& bank) { return juce::MemoryBlock (bank.data, (size_t) bank.size); }
}

TEST (Factory_Banks_ZQ8, EveryImageIsABankFileOfItsType)
{
    for (const auto& bank : factoryBanks())
    {
        const auto* tags = BankFileTags::forType (bank.type);
        // The size is passed along because a zero byte inside the image would otherwise end the
        // text early.
        const std::string text (bank.data, (size_t) bank.size);
        // Head and tail take 10 characters each, and text.size() - 10 would wrap around for a
        // shorter image, so this has to stop the test first.
        ASSERT_GT (bank.size, 20) << bank.name;
        EXPECT_EQ (text.substr (0, 10), tags->head()) << bank.name;
        EXPECT_EQ (text.substr (text.size() - 10), tags->tail()) << bank.name;

        // Every slot id has its start tag, in ascending order, and no other id has one.
        const int lastId = bank.secondLast > 0 ? bank.secondLast : bank.last;
        size_t previous = 0;
        // Goes one id past the end to catch a surplus slot: 2305 for programs, 149 for algorithms.
        for (int id = 1; id <= lastId + 1; ++id)
        {
            if (! holdsSlot (bank, id))
            {
                EXPECT_EQ (text.find (tags->startTag (id)), std::string::npos) << bank.name << " id " << id;
                continue;
            }
            // Starting at the previous tag makes the order count: a slot stored ahead of its
            // predecessor is not found.
            const auto position = text.find (tags->startTag (id), previous);
            ASSERT_NE (position, std::string::npos) << bank.name << " id " << id;
            EXPECT_GT (position, previous) << bank.name << " id " << id;
            previous = position;
        }
    }
}

TEST (Factory_Banks_ZQ8, ObjectsExistOnlyWhereTheirTypeKeepsThem)
{
    for (const auto& bank : factoryBanks())
    {
        DataMBHolderClass holder;
        const int lastId = bank.secondLast > 0 ? bank.secondLast : bank.last;
        holder.Set_Data (bank.type, imageOf (bank), 1, lastId, true);
        EXPECT_EQ (testsupport::toVector (holder.GetImage()), testsupport::toVector (imageOf (bank))) << bank.name;

        int existing = 0;
        for (int id = 1; id <= lastId; ++id)
        {
            if (! holder.ItemExists (id))
                continue;

            ++existing;
            EXPECT_TRUE (holdsSlot (bank, id)) << bank.name << " id " << id;
            // A slot may be there without an object: ids above lastObject have their tags but must
            // stay empty.
            EXPECT_LE (id, bank.lastObject) << bank.name << " id " << id;
            // Algorithm objects are 24 bytes without a name; in the other banks the name fills 20
            // characters and is not all blanks.
            if (bank.type == OBJ_ALG)
            {
                EXPECT_EQ (holder.getObjectSize (id), 24) << id;
                EXPECT_EQ (holder.GetObjName (id), "") << id;
            }
            else
            {
                EXPECT_EQ (holder.GetObjName (id).trim().isEmpty(), false) << bank.name << " id " << id;
                EXPECT_EQ (holder.GetObjName (id).length(), 20) << bank.name << " id " << id;
            }
        }
        EXPECT_GT (existing, 0) << bank.name;
        EXPECT_TRUE (holder.ItemExists (1)) << bank.name;
    }
}

TEST (Factory_Banks_ZQ8, AlgorithmsFillBothRanges)
{
    const auto& bank = factoryBanks().back();
    DataMBHolderClass holder;
    holder.Set_Data (OBJ_ALG, imageOf (bank), 1, 148, true);

    std::vector<int> expected;
    // Gives 28 + 48 = 76 ids in ascending order, and the comparison below depends on that order.
    for (int id = 1; id <= 148; ++id)
        if (id <= 28 || id >= 101)
            expected.push_back (id);

    const auto listed = holder.PopulateBanks (BLM_EXISTING, 0);
    EXPECT_EQ (std::vector<int> (listed.begin(), listed.end()), expected);
}

TEST (Factory_Banks_ZQ8, ProgramsCarryCategoriesTheSelectorsShow)
{
    const auto& bank = factoryBanks().front();
    DataMBHolderClass holder;
    // Loads 2048 of the bank's 2304 slots, and the last check expects id 2049 not to exist in the
    // holder.
    holder.Set_Data (OBJ_PROGRAM, imageOf (bank), 1, 2048, true);

    juce::StringArray categories;
    for (int id : holder.PopulateBanks (BLM_BANK, 0))
    {
        const int category = holder.GetObjCat_M (id);
        EXPECT_TRUE (category >= 1 && category <= 10) << id;
        categories.addIfNotAlreadyThere (holder.GetCategory_M (id));
    }
    EXPECT_EQ (categories.size(), 10);
    EXPECT_TRUE (holder.PopulateBanks (BLM_BANK, 1).isEmpty());
    EXPECT_FALSE (holder.ItemExists (2049));
}

TEST (Factory_Banks_ZQ8, ArpeggiatorPresetsAreClassicOrStepSequences)
{
    const auto& bank = factoryBanks()[7];
    DataMBHolderClass holder;
    holder.Set_Data (OBJ_ARP, imageOf (bank), 1, 2047, true);

    EXPECT_EQ ((int) holder.PopulateBanks (BLM_ALL, 0).size(), 2047);
    int classic = 0, step = 0;
    for (int id : holder.PopulateBanks (BLM_EXISTING, 0))
    {
        const auto kind = holder.GetArpType (id);
        classic += kind == "CLASSIC" ? 1 : 0;
        step += kind.startsWith ("STEP. SEQ: ") ? 1 : 0;
    }
    EXPECT_GT (classic, 0);
    EXPECT_GT (step, 0);
}

TEST (Factory_Banks_ZQ8, HolderIsAPlainComponent)
{
    Factory_Banks_ZQ8 holder;
    EXPECT_EQ (holder.getWidth(), 600);
    EXPECT_EQ (holder.getHeight(), 400);
}
