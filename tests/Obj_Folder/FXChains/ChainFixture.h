#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

/** Hand-made FX chain payloads laid out as the instrument stores them. */
namespace chainfixture
{
    struct BoxSpec
    {
        int algorithm;
        int words;
    };

    struct ItemSpec
    {
        int control;
        int controller;
        std::string text;
    };

    struct ModSpec
    {
        int box, parameter, adjust, source, depth;
    };

    inline void put16 (juce::MemoryBlock& block, int position, int value)
    {
        block[(size_t)position] = (char)((value >> 8) & 0xff);
        block[(size_t)position + 1] = (char)(value & 0xff);
    }

    inline void append16 (juce::MemoryBlock& block, int value)
    {
        const char b[] = {(char)((value >> 8) & 0xff), (char)(value & 0xff)};
        block.append (b, 2);
    }

    /** The info block of the items: version 0x0102, item count, items. */
    inline juce::MemoryBlock infoBlock (const std::vector<ItemSpec>& items, int declaredCount = -1)
    {
        juce::MemoryBlock info;
        append16 (info, 0x0102);
        append16 (info, declaredCount < 0 ? (int)items.size() : declaredCount);
        for (const auto& item : items)
        {
            append16 (info, 0);
            append16 (info, item.control);
            append16 (info, item.controller);
            append16 (info, (int)item.text.size());
            info.append (item.text.data(), item.text.size());
        }
        return info;
    }

    /** An FX chain payload as the instrument stores it: name, chain head with the value 10 and 4
        bytes per box, the marker 00 00 14 ending at the base 26 + 4 x headBoxes, the FX-mod table,
        the box count, the boxes and the info block. */
    inline juce::MemoryBlock chainPayload (const std::vector<BoxSpec>& boxes, const juce::MemoryBlock& info,
                                           const std::vector<ModSpec>& mods = {}, int headBoxes = -1, int declaredBoxes = -1)
    {
        const int base = 26 + 4 * (headBoxes < 0 ? (int)boxes.size() : headBoxes);
        juce::MemoryBlock chain ((size_t)(base + 350), true);
        const std::string name = "Test Chain          ";
        chain.copyFrom (name.data(), 0, 20);
        put16 (chain, 20, 10);
        chain[(size_t)base] = 0x14;

        for (int n = 0; n < 30; ++n)
        {
            const auto entry = base + 48 + 10 * n;
            const auto* mod = n < (int)mods.size() ? &mods[(size_t)n] : nullptr;
            put16 (chain, entry, mod != nullptr ? mod->box : 0xFFFF);
            put16 (chain, entry + 2, mod != nullptr ? mod->parameter : 0);
            put16 (chain, entry + 4, mod != nullptr ? mod->adjust : 0);
            put16 (chain, entry + 6, mod != nullptr ? mod->source : 0);
            put16 (chain, entry + 8, mod != nullptr ? mod->depth : 0);
        }
        put16 (chain, base + 348, declaredBoxes < 0 ? (int)boxes.size() : declaredBoxes);

        int number = 1;
        for (const auto& box : boxes)
        {
            append16 (chain, box.algorithm);
            append16 (chain, 3);
            append16 (chain, number++);
            append16 (chain, box.words);
            juce::MemoryBlock parameters ((size_t)box.words * 2, true);
            for (int w = 0; w < box.words; ++w)
                put16 (parameters, 2 * w, w);
            chain.append (parameters.getData(), parameters.getSize());
        }
        chain.append (info.getData(), info.getSize());
        return chain;
    }
} // namespace chainfixture
