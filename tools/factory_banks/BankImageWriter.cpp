/*
 * Builds a bank image from payloads in two passes. The first checks each payload against the
 * layout and throws before any output exists; the second walks the layout's ids, not the payloads,
 * so empty slots are written too.
 */
#include "BankImageWriter.h"

#include "BankFileTags.h"

#include <algorithm>
#include <stdexcept>

namespace
{
    void append (Bytes& image, const std::string& text) { image.insert (image.end(), text.begin(), text.end()); }
}

std::vector<int> idRange (int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back (id);
    return ids;
}

Bytes writeBankImage (const FactoryBankLayout& layout, const PayloadMap& payloads)
{
    const auto* tags = BankFileTags::forType (layout.objectType);
    if (tags == nullptr)
        throw std::invalid_argument ("no bank format for type " + std::to_string (layout.objectType));

    // The binary search relies on the slot ids being ascending, as idRange delivers them.
    for (const auto& [id, bytes] : payloads)
    {
        if (! std::binary_search (layout.slotIds.begin(), layout.slotIds.end(), id))
            throw std::out_of_range ("type " + std::to_string (layout.objectType) + ": id " + std::to_string (id)
                                     + " has no slot in the factory bank");
        // A payload of up to 20 bytes, a bare name, passes this test even above the last object
        // id; one of 21 bytes does not.
        if (bytes.size() > (size_t) payload::nameLength && id > layout.lastObjectId)
            throw std::out_of_range ("type " + std::to_string (layout.objectType) + ": object " + std::to_string (id)
                                     + " lies beyond the ids that hold objects");
    }

    Bytes image;
    append (image, tags->head());
    for (const int id : layout.slotIds)
    {
        append (image, tags->startTag (id));
        append (image, tags->innerStart());
        // An id without a payload and one with an empty payload give the same bytes: tags with
        // nothing between them.
        if (const auto found = payloads.find (id); found != payloads.end())
            image.insert (image.end(), found->second.begin(), found->second.end());
        append (image, tags->innerEnd());
        append (image, tags->endTag (id));
    }
    append (image, tags->tail());
    return image;
}
