// Loads arbitrary bytes as a bank image (the first byte picks the object type and the last id indexed,
// up to the 8192 of the largest banks), lists its ids every way a selector asks (with a number from
// the input) and reads a sample of them, then rewrites objects in place and checks that each stored
// object reads back as stored while the sampled others keep their bytes. The sample holds the ids at both ends of the range, the
// first ids the image holds and every rewritten id with its neighbours: an image of fuzzed bytes holds few objects, so reading
// all 8192 ids adds nothing but time.
#include "DataMBHolderClass.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
    const int types[] = { OBJ_PROGRAM, OBJ_SETUP, OBJ_FXCHAIN, OBJ_KEYMAP, OBJ_INTONATION, OBJ_SHIFTPATTERN,
                          OBJ_VELPATTERN, OBJ_ARP, OBJ_SONG, OBJ_ALG, OBJ_SAMPLE, OBJ_FXPRESET };
    /** The last ids the banks index at start, and a small one. */
    const int lastIds[] = { 40, 2047, 2048, 2560, 8192 };

    bool same (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
    {
        return a.getSize() == b.getSize() && (a.getSize() == 0 || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
    }

    /** The ids read after each step: both ends of the range, the first ids present, and the ids
        a rewrite touched with their neighbours. */
    std::vector<int> sampleIds (const DataMBHolderClass& bank, int lastId, const std::vector<int>& touched)
    {
        std::vector<int> ids{-1, 0, 1, 2, lastId - 1, lastId, lastId + 1, lastId + 2};
        const auto present = bank.PopulateBanks (BLM_EXISTING, 0);
        for (int i = 0; i < juce::jmin (24, present.size()); ++i)
            ids.push_back (present[i]);
        for (int id : touched)
            for (int near = id - 1; near <= id + 1; ++near)
                ids.push_back (near);
        // Each id once: the neighbours of rewritten ids often are the present ones.
        std::sort (ids.begin(), ids.end());
        ids.erase (std::unique (ids.begin(), ids.end()), ids.end());
        return ids;
    }

    /** Every listing a selector asks for, with a bank, category or page number from the input. */
    void listEverything (const DataMBHolderClass& bank, int argument)
    {
        for (int mode : { (int) BLM_ALL, (int) BLM_BANK, (int) BLM_CATEGORY, (int) BLM_EXISTING, 5 })
            for (int id : bank.PopulateBanks (mode, argument))
                if (id < 0 || id >= bank.getCount())
                    std::abort();
    }

    void readEverything (const DataMBHolderClass& bank, const std::vector<int>& ids)
    {
        for (int id : ids)
        {
            const auto item = bank.GetItem (id);
            if (item.getSize() > 0 && (int) item.getSize() != bank.getObjectSize (id))
                std::abort();
            if (bank.ItemExists (id) != (bank.GetOffset (id) >= 0))
                std::abort();

            bank.GetItemNoName (id);
            bank.GetObjName (id);
            bank.GetCategory_M (id);
            bank.GetCategory_S (id);
            bank.GetArpType (id);
            bank.isOK (id);
            bank.GetString (id, 0, 30);
            for (int offset : { -1, 0, 19, 26, 30, 50, 61, 71, 300 })
            {
                bank.GetIntU8 (id, offset);
                bank.GetInt16 (id, offset);
                bank.GetInt32 (id, offset);
                bank.GetChunk (id, offset, 8);
            }
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;

    constexpr auto typeCount = sizeof (types) / sizeof (types[0]);
    const int type = types[data[0] % typeCount];
    const int lastId = lastIds[(data[0] / typeCount) % (sizeof (lastIds) / sizeof (lastIds[0]))];
    const juce::MemoryBlock image (data + 1, size - 1);

    // Two banks for the whole run: loading with reset empties every table, as a fresh bank has them.
    static DataMBHolderClass bank, reloaded;
    bank.Set_Data (type, image, 1, lastId, true);
    if (! same (bank.GetImage(), type == OBJ_FXPRESET ? juce::MemoryBlock() : image))
        std::abort();

    // Rewrite a few objects: ids (two bytes) and payload sizes come from the input itself.
    std::vector<int> touched;
    for (size_t i = 1; i + 2 < size && i < 36; i += 3)
        touched.push_back ((((int)data[i] << 8) | data[i + 1]) % (lastId + 3) - 1);
    const auto ids = sampleIds (bank, lastId, touched);
    const int argument = size > 1 ? data[size - 1] % 130 - 1 : 0;
    listEverything (bank, argument);
    readEverything (bank, ids);

    for (size_t k = 0; k < touched.size(); ++k)
    {
        const auto i = 1 + 3 * k;
        const int id = touched[k];
        const int payloadSize = data[i + 2] % 64;
        juce::MemoryBlock payload ((size_t) payloadSize);
        for (int b = 0; b < payloadSize; ++b)
            payload[(size_t) b] = (char) (id + b);

        std::vector<juce::MemoryBlock> before;
        before.reserve (ids.size());
        for (int other : ids)
            before.push_back (bank.GetItem (other));

        if (data[i + 2] & 0x80)
        {
            bank.RemoveItem (id);
            if (bank.ItemExists (id))
                std::abort();
        }
        else if (bank.SetItemX (id, payload))
        {
            if (bank.getObjectSize (id) != payloadSize)
                std::abort();
            if (payloadSize >= 24 && ! same (bank.GetItem (id), payload))
                std::abort();
        }

        for (size_t n = 0; n < ids.size(); ++n)
            if (ids[n] != id && !same (bank.GetItem (ids[n]), before[n]))
                std::abort();
    }
    readEverything (bank, ids);

    reloaded.Set_Data (type, bank.GetImage(), 1, lastId, true);
    listEverything (reloaded, argument);
    readEverything (reloaded, sampleIds (reloaded, lastId, touched));
    return 0;
}
