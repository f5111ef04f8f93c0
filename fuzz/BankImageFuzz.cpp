// Loads arbitrary bytes as a bank image (the first byte picks the object type and the last id indexed,
// up to the 8192 of the largest banks), lists and reads every id, then rewrites objects in place and
// checks that each stored object reads back as stored while the others keep their bytes.
#include "DataMBHolderClass.h"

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

    void readEverything (const DataMBHolderClass& bank, int lastId)
    {
        for (int mode : { (int) BLM_ALL, (int) BLM_BANK, (int) BLM_CATEGORY, (int) BLM_EXISTING, 5 })
            for (int argument : { 0, 1, 100 })
                for (int id : bank.PopulateBanks (mode, argument))
                    if (id < 0 || id >= bank.getCount())
                        std::abort();

        for (int id = -1; id <= lastId + 2; ++id)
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

    DataMBHolderClass bank;
    bank.Set_Data (type, image, 1, lastId, true);
    if (! same (bank.GetImage(), type == OBJ_FXPRESET ? juce::MemoryBlock() : image))
        std::abort();
    readEverything (bank, lastId);

    // Rewrite a few objects: ids (two bytes) and payload sizes come from the input itself.
    for (size_t i = 1; i + 2 < size && i < 36; i += 3)
    {
        const int id = (((int) data[i] << 8) | data[i + 1]) % (lastId + 3) - 1;
        const int payloadSize = data[i + 2] % 64;
        juce::MemoryBlock payload ((size_t) payloadSize);
        for (int b = 0; b < payloadSize; ++b)
            payload[(size_t) b] = (char) (id + b);

        std::vector<juce::MemoryBlock> before;
        for (int other = 0; other <= lastId; ++other)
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

        for (int other = 0; other <= lastId; ++other)
            if (other != id && ! same (bank.GetItem (other), before[(size_t) other]))
                std::abort();
    }
    readEverything (bank, lastId);

    DataMBHolderClass reloaded;
    reloaded.Set_Data (type, bank.GetImage(), 1, lastId, true);
    readEverything (reloaded, lastId);
    return 0;
}
