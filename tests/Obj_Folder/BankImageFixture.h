#pragma once

#include "BankFileTags.h"
#include "TestSupport.h"

#include <map>

namespace bankfixture
{
    /** An id list as a vector, for comparisons with readable failures. */
    inline std::vector<int> ids (const juce::Array<int>& list) { return std::vector<int> (list.begin(), list.end()); }

    /** A payload of size bytes: the name padded with spaces to 20 bytes, then bytes counting up from
        the id so that every object's bytes differ. */
    inline juce::MemoryBlock payload (int id, const std::string& name, int size)
    {
        juce::MemoryBlock block ((size_t) size);
        for (int i = 0; i < size; ++i)
            block[(size_t) i] = (char) (i < 20 ? (i < (int) name.size() ? name[(size_t) i] : ' ') : (id * 7 + i) & 0x7f);
        return block;
    }

    /** A bank image of the type with a slot for every id from 1 to lastSlot; ids in objects carry
        their payload, the rest are empty slots. Ids listed in missing get no slot at all. */
    inline juce::MemoryBlock image (int type, int lastSlot, const std::map<int, juce::MemoryBlock>& objects,
                                    const std::vector<int>& missing = {})
    {
        const auto* tags = BankFileTags::forType (type);
        juce::MemoryBlock block;
        auto add = [&] (const std::string& text) { block.append (text.data(), text.size()); };

        add (tags->head());
        for (int id = 1; id <= lastSlot; ++id)
        {
            if (std::find (missing.begin(), missing.end(), id) != missing.end())
                continue;

            add (tags->startTag (id) + tags->innerStart());
            if (auto found = objects.find (id); found != objects.end())
                block.append (found->second.getData(), found->second.getSize());
            add (tags->innerEnd() + tags->endTag (id));
        }
        add (tags->tail());
        return block;
    }
}
