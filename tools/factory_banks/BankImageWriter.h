#pragma once

#include "PayloadTools.h"

/** The id slots of one factory bank and what may live in them. */
struct FactoryBankLayout
{
    int objectType;
    /** Every id the image holds a slot for, ascending. */
    std::vector<int> slotIds;
    /** Highest id that may hold an object (payload longer than a bare name); above it only empty
        slots are allowed. */
    int lastObjectId;
};

/** Writes one bank-file image: head, a tagged slot for every id of the layout (the payload, or
    nothing for an empty slot), tail. Throws when a payload lies outside the layout's ids. */
Bytes writeBankImage (const FactoryBankLayout& layout, const PayloadMap& payloads);

/** Ids from first to last, ascending. */
std::vector<int> idRange (int first, int last);
