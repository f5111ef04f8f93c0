// Reads arbitrary bytes as a program payload through the program edit buffer (layers, info and
// virtual-parameter blocks, their decoding) and as bare info and VP blocks through the decoder, and
// checks that every count and place it reports stays inside the bytes; then imports the bytes as
// each section of the program and writes its fields, checking the blocks after each step and reading
// the program whole again after the imports and after the writes.
#include "BankFileTags.h"
#include "ObjProgramBankClass.h"
#include "ObjProgramEditClass.h"

#include <cstdlib>

namespace
{
    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }

    /** The counts and places of the info and VP blocks lie inside the payload. */
    void checkBlocks (const ObjProgramEditClass& buffer)
    {
        const auto size = buffer.Payload.GetSize();
        const auto items = buffer.get_Item_Count_IP();
        const auto entries = buffer.get_Item_Count_VP();
        check (items >= 0 && entries >= 0);
        if (items > 0)
            check (buffer.OF_Info() + buffer.Len_Info() <= size);
        if (entries > 0)
            check (buffer.OF_VPS() + buffer.Len_VPS() <= size);
    }

    void readAll (ObjProgramEditClass& buffer)
    {
        buffer.GETNAME();
        buffer.GetCommonU16();
        for (int i = 0; i < 32; ++i)
            buffer.LayerList[i]->Layer_Name();

        checkBlocks (buffer);
        const auto items = buffer.get_Item_Count_IP();
        const auto entries = buffer.get_Item_Count_VP();

        for (int i = 0; i < juce::jmin (items + 1, 64); ++i)
        {
            buffer.IP_Description (i);
            buffer.get_ip_Cnt_No (i);
        }
        for (int k = 0; k < juce::jmin (entries + 1, 64); ++k)
        {
            buffer.set_vp_value (k, buffer.get_vp_value (k));
            buffer.Description_Info (k);
        }

        buffer.DECODE_IPVP();
        const auto& v = *buffer.Vinfo;
        if (items > 0)
            check (v.Count_IP <= buffer.Len_Info() / 8);
        if (items > 0 && entries > 0)
            check (v.Count_VP == entries);
        for (int k = 0; k < v.Count_VP; ++k)
        {
            v.Description_Info (k);
            v.Description_CntAssign (k);
        }

        juce::StringArray texts;
        juce::Array<int> numbers;
        buffer.AvailMods (texts, numbers);
        buffer.Get_IP_Descr_and_ID (texts, numbers);
    }

    void readProgram (ObjProgramEditClass& buffer, const juce::MemoryBlock& payload)
    {
        buffer.SetProgram (payload);
        readAll (buffer);
    }

    /** The bytes imported as every section of the program in turn, and its fields written with
        values from them. The blocks are checked after each step and the program is read whole
        after the imports and after the writes: any payload an import can make is also a payload
        the fuzzer gives directly, so reading it whole after every step adds time but no reach. */
    void importAndWrite (ObjProgramEditClass& buffer, const uint8_t* data, size_t size)
    {
        const juce::MemoryBlock bytes (data, size);
        auto at = [&] (size_t i) { return size > 0 ? (int) data[i % size] : 0; };

        const auto layer = at (0) % 34 - 1; // -1 and 32 lie outside
        buffer.importLAYER (bytes, layer, true);
        checkBlocks (buffer);
        buffer.SetLayer (layer, bytes);
        checkBlocks (buffer);
        buffer.importCOMMON (bytes, true);
        checkBlocks (buffer);
        buffer.importHW7LAYER (bytes, true);
        checkBlocks (buffer);
        buffer.importINFO (bytes, true);
        checkBlocks (buffer);
        buffer.importVPT (bytes, true);
        checkBlocks (buffer);
        buffer.importARP (bytes, true);
        readAll (buffer);

        const auto item = at (1) % 70 - 2, entry = at (2) % 70 - 2;
        buffer.set_ip_StrLen (item, at (3) * 256 + at (4));
        checkBlocks (buffer);
        buffer.set_IP_Description (item, juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) juce::jmin ((size_t) 200, size))
                                             .retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789"));
        checkBlocks (buffer);
        buffer.set_vp_value (entry, at (5) - 128);
        buffer.set_vp_midi_cc (entry, at (6));
        buffer.setCommon_Parameter (at (7) * 2, at (8));
        readAll (buffer);
    }

    /** The bytes as program 1 of a bank image, read through the program bank's readers. */
    void readThroughBank (const juce::MemoryBlock& payload)
    {
        const auto* tags = BankFileTags::forType (OBJ_PROGRAM);
        juce::MemoryOutputStream image;
        auto add = [&] (const std::string& text) { image.write (text.data(), text.size()); };
        add (tags->head() + tags->startTag (1) + tags->innerStart());
        image.write (payload.getData(), payload.getSize());
        add (tags->innerEnd() + tags->endTag (1) + tags->startTag (2) + tags->innerStart() + tags->innerEnd() + tags->endTag (2)
             + tags->tail());

        static ObjProgramBankClass bank;
        bank.Holder.Set_Data (OBJ_PROGRAM, image.getMemoryBlock(), 1, 2, true);

        bank.GETNAME (1, 0);
        const auto layers = juce::jlimit (0, 40, bank.NumOfLayers (1, 0));
        for (int i = 0; i < layers; ++i)
            bank.Layer_Name (1, 0, i);

        juce::MemoryBlock block;
        bank.GetINFO (1, 0, block, false);
        check (block.getSize() <= payload.getSize());
        bank.GetVPT (1, 0, block, false);
        check (block.getSize() <= payload.getSize());
        for (int k = 0; k < juce::jmin (bank.VP_MostCount (1, 0) + 1, 64); ++k)
        {
            bank.VP_ip_String (1, 0, k);
            bank.VP_vp_midi_cc (1, 0, k);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static ObjProgramEditClass buffer;
    const juce::MemoryBlock bytes (data, size);

    readProgram (buffer, bytes);
    readThroughBank (bytes);

    // The same bytes as blocks on their own, the way the decoder gets FX chain info blocks.
    auto block = bytes;
    VinfoP_Class decoder;
    decoder.Decode_IP (block);
    decoder.Decode_FX_AUX2 (block);
    decoder.Decode_VP (block);
    check (decoder.Count_IP <= (int) size / 8 && decoder.Count_VP <= (int) size / 4);
    for (int k = 0; k < decoder.Count_VP; ++k)
        decoder.Description_Info (k);

    // Behind a plain program head, as the info block of a one-layer program.
    if (size > 0)
    {
        juce::MemoryBlock program (249 + 318 + 1, true);
        program[60] = 1;
        program.append (data, size);
        readProgram (buffer, program);
        importAndWrite (buffer, data, size);
    }
    return 0;
}
