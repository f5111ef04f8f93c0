// Loads arbitrary bytes as a setup and reads every part of it, then imports the bytes as its sections
// and writes values from them: the walk and every reader and writer must stay within the setup and end.
#include "BankFileTags.h"
#include "ObjSetupBankClass.h"

#include <cstdlib>
#include <iterator>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    ObjMultiClass buffer;
    const juce::MemoryBlock payload (data, size);
    buffer.Set_Data (payload);

    // Every zone's place is sound and its bytes are at most bound.
    auto checkZones = [&buffer] (int bound)
    {
        for (int zone = 0; zone < 17; ++zone)
        {
            juce::MemoryBlock out;
            buffer.GetZone (zone, out);
            if (buffer.OF_Zone (zone) < 0 || buffer.Len_Zone (zone) < 0 || (int) out.getSize() > bound)
                std::abort();
            buffer.ExportZONE (zone, out);
        }
    };
    const auto imageSize = (int) size;
    checkZones (imageSize);

    static const int sections[] = { 3, 4, 7, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 46, 70, 111, 271, 272, 311, 312, 441, 470 };
    static const int ids[] = { 0, 2, 3, 12, 26, 28, 40, 44, 93, 100, 101, 102, 250, 260, 292, 1012, 2919, 3005, 3169, 3305 };
    for (const int section : sections)
        for (int id : ids)
            for (int zone : { 0, 1, 3, 15 })
                buffer.r_MULTI_PAR_VALUE (section, zone, id);

    for (int zone = 0; zone < 16; ++zone)
    {
        auto* z = buffer.getZone (zone);
        z->Get_ARP();
        for (int k = 0; k < 40; ++k)
        {
            z->read_ZONE_Arp_SQ_BEAT (k);
            z->read_ZONE_Switch_Key (k, k % 8);
        }
    }

    // Sections of the buffer's own layout imported back leave it a setup of the same size.
    juce::MemoryBlock fx;
    buffer.GetSFX (fx);
    buffer.importFX (fx, false);
    auto name = payload.getSize() >= 20 ? juce::MemoryBlock (data, 20) : juce::MemoryBlock();
    buffer.importBASE (name, juce::MemoryBlock (45, true), false);
    juce::MemoryBlock zoneBytes (data, juce::jmin ((size_t) 64, size));
    buffer.importZONE (zoneBytes, 0, false);
    buffer.r_MULTI_PAR_VALUE (43, 0, 93);
    // After imports the setup's size changes: only the walk's own bounds are checked (and every
    // read stays inside the image, which the sanitizers watch).
    constexpr int anySize = std::numeric_limits<int>::max();
    checkZones (anySize);

    // The input's own bytes as sections, and values from them written through the writer twin.
    auto at = [&] (size_t i) { return size > 0 ? (int) data[i % size] : 0; };
    juce::MemoryBlock ownName (data, juce::jmin ((size_t) 20, size));
    buffer.importBASE (ownName, payload, true);
    buffer.importFX (payload, true);
    buffer.importZONE (payload, at (0) % 18 - 1, true);
    checkZones (anySize);
    for (size_t i = 0; i + 3 < juce::jmin (size, (size_t) 96); i += 4)
        buffer.w_MULTI_PAR_VALUE (sections[(size_t) data[i] % std::size (sections)], data[i + 1] % 18 - 1,
                                  ids[(size_t) data[i + 2] % std::size (ids)], (int) data[i + 3] * 67 - 8192);
    buffer.write_ZONE_COUNT (at (1));
    checkZones (anySize);
    for (const int section : sections)
        for (int id : ids)
            buffer.r_MULTI_PAR_VALUE (section, 1, id);

    // The same bytes as setup 1 of a bank: the bank's walk and section readers stay inside them.
    const auto* tags = BankFileTags::forType (OBJ_SETUP);
    juce::MemoryBlock image;
    auto add = [&image] (const std::string& text) { image.append (text.data(), text.size()); };
    add (tags->head() + tags->startTag (1) + tags->innerStart());
    image.append (data, size);
    add (tags->innerEnd() + tags->endTag (1) + tags->startTag (2) + tags->innerStart() + tags->innerEnd() + tags->endTag (2)
         + tags->tail());

    ObjSetupBankClass bank;
    bank.getBank().Set_Data (OBJ_SETUP, image, 1, 2, true);
    // Every zone the walk finds bytes for is read, and one zone the input picks (the one past the
    // last included): each read walks the setup again, and the zones past the count, most of the
    // 17 for most inputs, read nothing.
    const auto pickedZone = at (2) % 17;
    bank.Calculate_Offsets (1);
    for (int zone = 0; zone < 17; ++zone)
    {
        if (bank.getZonePositions (zone).length == 0 && zone != pickedZone)
            continue;
        juce::MemoryBlock out;
        bank.GetZone (1, zone, out);
        if ((int) out.getSize() > imageSize)
            std::abort();
    }
    // The zone's place and length read on their own.
    if (bank.OF_Zone (1, pickedZone) < 0 || bank.Len_Zone (1, pickedZone) < 0)
        std::abort();
    juce::MemoryBlock out;
    bank.GetSFX (1, out);
    bank.GetBase (1, out);
    bank.GETNAME (1);
    bank.LoadFromRomToEdit (1, &buffer);
    return 0;
}
