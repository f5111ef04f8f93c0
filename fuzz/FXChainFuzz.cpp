// Reads arbitrary bytes as an FX chain held in the bank and received into the edit buffer: the walk,
// the info block, its items, the FX-mod table and the category sort must stay inside the chain.
#include "BankFileTags.h"
#include "ObjFXChainClass.h"

#include <cstdlib>

namespace
{
    // Builds the image in memory with two objects: id 1 holds the input bytes unchanged, and id 2
    // has its tags but no data.
    juce::MemoryBlock bankWithChain (const juce::MemoryBlock& chain)
    {
        const auto* tags = BankFileTags::forType (OBJ_FXCHAIN);
        juce::MemoryBlock image;
        // Appends by the string's size, so no terminating zero gets between the tags and the data.
        auto add = [&] (const std::string& text) { image.append (text.data(), text.size()); };

        add (tags->head());
        for (int id = 1; id <= 2; ++id)
        {
            add (tags->startTag (id) + tags->innerStart());
            if (id == 1)
                image.append (chain.getData(), chain.getSize());
            add (tags->innerEnd() + tags->endTag (id));
        }
        add (tags->tail());
        return image;
    }

    // Calls abort rather than assert, so a failed check still stops the run in builds that define
    // NDEBUG.
    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static ObjFXChainClass chains;
    juce::MemoryBlock chain (data, size);
    chains.Holder.Set_Data (OBJ_FXCHAIN, bankWithChain (chain), 1, 2, true);

    chains.Set_Par_Obj (1);
    const int chainSize = chains.Holder.getObjectSize (1);
    // A box may end exactly at the chain's end: with a chain of 40 bytes, offset 30 and size 10
    // pass, size 11 aborts.
    for (int j = 0; j < chains.BoxCount; ++j)
        check (chains.BoxOffset[j] >= 0 && chains.BoxOffset[j] + chains.BoxSize[j] <= chainSize);

    const auto info = chains.GET_INFO (1, 0);
    check (info.isEmpty() || chains.InfoOffset + (int) info.getSize() <= chainSize);

    // Starts at -1 so that an index below the first item is tried too.
    for (int n = -1; n < 4; ++n)
    {
        chains.VP_fx_String (1, n);
        chains.VP_fx_Cnt_Val (1, n);
        chains.get_ItemOffset_IP (1, 0, n);
        chains.get_ip_StrLen (1, 0, n);
    }
    for (int n = 0; n < 16; ++n)
        chains.get_FX_Mod_Depth (1, 0, n);

    juce::MemoryBlock sources;
    check (chains.Avail_FX_Mod_Sources (1, 0, sources) <= 15);
    juce::StringArray texts;
    juce::Array<int> controls;
    chains.Get_FP_Descr_and_ID (1, 0, texts, controls);
    chains.Get_FXBoxType ("Reverb");

    chains.importCHAIN (chain, 0, 0);
    juce::MemoryBlock box (data, std::min<size_t> (size, 40));
    // The box number is 0 to 3 (a first byte of 7 gives 3); an empty input gives 0 without reading
    // data[0].
    chains.importCHAINBOX (box, 0, 0, size > 0 ? data[0] % 4 : 0);
    return 0;
}
