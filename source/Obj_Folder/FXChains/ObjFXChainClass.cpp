/*
 * Decodes FX chains held in the bank or in an edit buffer and sorts the bank's chains into effect
 * categories. BankChain and EditChain offer the same bounded reads, so one set of templates finds
 * the base, walks the boxes and steps through the info items for both. Set_Par_Obj copies a walk
 * into the members, and the item readers start from the InfoOffset it leaves there. That state
 * belongs to the chain walked last: the get_ip_ readers, get_ItemOffset_IP, get_InfoParamU16 and
 * Len_Info need a walk of the same id first, whereas the VP_ methods walk for themselves.
 */
#include "ObjFXChainClass.h"

extern "C" const char zq8_fxalg_categories[];
extern "C" const int zq8_fxalg_categories_size;

const char* const ObjFXChainClass::fxalg_categories_bin = zq8_fxalg_categories;
const int ObjFXChainClass::fxalg_categories_binSize = zq8_fxalg_categories_size;

namespace
{
    using L = FxChainLayout;
    /** The box count's low byte, which is all that is read of it. */
    constexpr int boxCountFromBase = L::boxCountFromBase + 1;
    // Chains declaring this many boxes or more are left out of the category lists.
    constexpr int maxSortedBoxCount = 16;
    // Starting length of the walk lists, not a limit: a chain may declare up to 127 boxes, and
    // setWalkEntry appends beyond this.
    constexpr int walkListSize = 32;
    constexpr int codeLength = 4;
    constexpr int algorithmCount = 1501;
    // Smallest info block, header included, from which get_InfoParamU16 reads.
    constexpr int shortInfoBlock = 20;

    /** Field reads of one chain held in the bank, bounded by the chain's own size. */
    struct BankChain
    {
        // An id without an object gets size 0, so every later read fails its bounds test and gives
        // 0 without asking the bank. The bank is held by reference and must outlive this reader.
        BankChain (const DataMBHolderClass& b, int chainId)
            : bank (b), id (chainId), size (b.ItemExists (chainId) ? b.getObjectSize (chainId) : 0)
        {
        }

        bool contains (int position, int width) const
        {
            return position >= 0 && width >= 0 && (juce::int64) position + width <= size;
        }
        int u8 (int position) const { return contains (position, 1) ? bank.GetIntU8 (id, position) : 0; }
        int s8 (int position) const { return contains (position, 1) ? bank.GetInt8 (id, position) : 0; }
        int u16 (int position) const { return contains (position, 2) ? bank.GetIntU16 (id, position) : 0; }
        juce::MemoryBlock chunk (int position, int count) const
        {
            // All or nothing: a range that sticks out gives an empty block, unlike
            // EditDataClass::GetChunk, which returns the part inside.
            return contains (position, count) ? bank.GetChunk (id, position, count) : juce::MemoryBlock();
        }

        const DataMBHolderClass& bank;
        const int id;
        const int size;
    };

    /** Field reads of a chain held in an edit buffer. */
    struct EditChain
    {
        explicit EditChain (const EditDataClass& d) : data (d), size (d.GetSize()) {}

        bool contains (int position, int width) const { return data.contains (position, width); }
        int u8 (int position) const { return data.Get_IntU8 (position); }
        int s8 (int position) const { return data.Get_Int8 (position); }
        int u16 (int position) const { return data.Get_IntU16 (position); }

        const EditDataClass& data;
        const int size;
    };

    // Returns the position of the marker's last byte, or -1. The base has to be searched for
    // because the head before it grows by 4 bytes per box; FxChainLayout::baseForBoxes puts it at
    // 34 for two boxes.
    template <typename Chain>
    int findBase (const Chain& chain)
    {
        if (chain.size <= 20)
            return -1;

        // The lowest match wins. The first candidate, 20, also tests bytes 18 and 19, which are
        // the end of the name.
        for (int j = L::baseSearchFirst; j <= L::baseSearchLast; ++j)
            if (chain.contains (j - 2, 3) && chain.u8 (j - 2) == 0 && chain.u8 (j - 1) == 0 && chain.u8 (j) == L::markerByte)
                return j;

        return -1;
    }

    /** The boxes of one chain: those that lie wholly inside it, in order. */
    struct BoxWalk
    {
        int base = -1;
        std::vector<int> offsets, algorithms, sizes;
        /** Where the info block starts, after the last box; 0 when the chain has none (no base, a
            negative box count, or a box cut off by the chain's end). */
        int infoOffset = 0;
    };

    // Collects boxes until the declared count is reached or one does not fit. Boxes found before a
    // cut-off one are kept, but infoOffset then stays 0, since the info block can only be located
    // by adding up the sizes of all boxes.
    template <typename Chain>
    BoxWalk walkBoxes (const Chain& chain)
    {
        BoxWalk walk;
        walk.base = findBase (chain);
        if (walk.base < 0)
            return walk;

        // Read as a signed byte, so 0xFF is -1 and yields neither boxes nor an info block.
        const auto declaredCount = chain.s8 (walk.base + boxCountFromBase);
        if (declaredCount < 0)
            return walk;

        auto position = walk.base + L::firstBoxFromBase;
        for (int j = 0; j < declaredCount; ++j)
        {
            // A box with 5 parameter words takes 8 + 10 = 18 bytes, and the next one starts right
            // behind it. A word count beyond the chain's end reads 0, and the bounds test below
            // then rejects the box.
            const auto boxSize = FxBox::headerSize + 2 * chain.u16 (position + FxBox::wordCount);
            if (! chain.contains (position, FxBox::headerSize) || ! chain.contains (position, boxSize))
                return walk;

            walk.offsets.push_back (position);
            walk.algorithms.push_back (chain.u16 (position + FxBox::algorithm));
            walk.sizes.push_back (boxSize);
            position += boxSize;
        }

        // Reached only when every declared box fitted. With a count of 0 the info block starts
        // directly at base + 350.
        walk.infoOffset = position;
        return walk;
    }

    /** Position of info item n of the block at infoOffset, or -1 when its header does not lie
        inside the chain. */
    template <typename Chain>
    int itemPosition (const Chain& chain, int infoOffset, int n)
    {
        if (n < 0)
            return -1;

        // Items vary in length, so reaching item n means stepping over those before it. If item 0
        // has 12 text bytes it takes 8 + 12 = 20, which puts item 1 at infoOffset + 24. The loop
        // stops at the first header outside the chain, so a huge n ends early.
        auto position = infoOffset + FxInfoBlock::firstItem;
        for (int i = 0; i < n && chain.contains (position, FxInfoBlock::itemText); ++i)
            position += FxInfoBlock::itemText + chain.u8 (position + FxInfoBlock::itemTextLength + 1);

        // Only the 8-byte header is checked here; the text may still run past the end, so code
        // that reads it needs its own bounds test.
        return chain.contains (position, FxInfoBlock::itemText) ? position : -1;
    }

    struct CodeMapping
    {
        // Exactly four characters, padded with spaces, because codes are compared whole: "Dly "
        // and "DlyR" are different entries.
        const char* code;
        std::initializer_list<FxCategory> categories;
    };

    using C = FxCategory;
    // Codes are unique, so the order of rows does not affect the result; the order inside a row is
    // the order categoriesOfCode returns. No row names Echo or Drums, so sorting leaves those two
    // lists empty.
    const CodeMapping codeMappings[] = {
        { "Rvrb", { C::Reverb } },
        { "CRvb", { C::Chorus, C::Reverb } },
        { "CDRv", { C::Chorus, C::Reverb } },
        { "GRvb", { C::Reverb } },
        { "Dly ", { C::Delay } },
        { "DlyR", { C::Reverb, C::Delay } },
        { "Chor", { C::Chorus } },
        { "Flng", { C::Flanger } },
        { "FDly", { C::Delay } },
        { "Phsr", { C::Phaser } },
        { "Cmpr", { C::Compressor } },
        { "Dist", { C::Distortion } },
        { "Trem", { C::Tremolo } },
        { "Pan ", { C::Panner } },
        { "HW7a", { C::Organ } },
        { "HW7b", { C::Organ } },
        { "EQ  ", { C::EQ } },
        { "Enhc", { C::Enhancer } },
        { "Filt", { C::Filter } },
        { "RMod", { C::Reverb } },
        { "Freq", { C::Pitcher } },
        { "PLFO", { C::Phaser } },
        { "GLvb", { C::Guitar } },
        { "Lvrb", { C::Reverb } },
        { "Ster", { C::Panner } },
        { "CDly", { C::Chorus, C::Delay } },
        { "PchC", { C::Pitcher, C::Chorus } },
        { "CmpX", { C::Compressor } },
        { "FRvb", { C::Flanger, C::Reverb } },
        { "Pchr", { C::Pitcher, C::Chorus } },
        { "Guit", { C::Guitar } },
        { "DstC", { C::Distortion, C::Chorus } },
        { "RvCm", { C::Reverb, C::Compressor } },
        { "Kaos", { C::Distortion } },
        { "PchF", { C::Flanger } },
        { "HW7 ", { C::Organ } },
        { "FDRv", { C::Flanger, C::Reverb } },
        { "FShp", { C::Flanger } },
    };

    /** The bytes as characters; 0 bytes are left out. */
    juce::String textOf (const juce::MemoryBlock& block)
    {
        juce::String text;
        // The cast through uint8 maps bytes from 0x80 up to characters 128 to 255; a signed char
        // would turn negative first.
        for (size_t i = 0; i < block.getSize(); ++i)
            if (block[i] != 0)
                text += juce::String::charToString ((juce::juce_wchar) (juce::uint8) block[i]);
        return text;
    }
}

ObjFXChainClass::ObjFXChainClass()
{
    // Loaded here as well as in Sort_FX_boxes, so AlgCategory works before the first sort.
    CatTable.replaceAll (fxalg_categories_bin, (size_t) fxalg_categories_binSize);
}

ObjFXChainClass::~ObjFXChainClass() = default;

int ObjFXChainClass::OFS_BASE (int id) const { return findBase (BankChain (Holder, id)); }

// Callers count index up from 0, so an append lands exactly at index. Entries from BoxCount on may
// be left over from a longer chain, so readers of the lists must stop at BoxCount.
void ObjFXChainClass::setWalkEntry (juce::Array<int>& list, int index, int value)
{
    if (index < list.size())
        list.set (index, value);
    else
        list.add (value);
}

void ObjFXChainClass::Set_Par_Obj (int id)
{
    for (auto* list : { &BoxOffset, &BoxAlg, &BoxSize })
        if (list->isEmpty())
            list->insertMultiple (0, 0, walkListSize);

    const auto walk = walkBoxes (BankChain (Holder, id));
    BoxCount = (int) walk.offsets.size();
    for (int j = 0; j < BoxCount; ++j)
    {
        setWalkEntry (BoxOffset, j, walk.offsets[(size_t) j]);
        setWalkEntry (BoxAlg, j, walk.algorithms[(size_t) j]);
        setWalkEntry (BoxSize, j, walk.sizes[(size_t) j]);
    }
    // Assigned even when it is 0, so a chain without an info block does not inherit the offset of
    // the one before.
    InfoOffset = walk.infoOffset;
}

// Adds the 4-byte block header and each item: texts of 12 and 5 bytes give 4 + 20 + 13 = 37. The
// id must be the chain walked last, because InfoOffset comes from that walk. Items past the
// chain's end still add their 8 header bytes, so the result can exceed what the chain holds.
int ObjFXChainClass::Len_Info (int id, int) const
{
    if (InfoOffset == 0)
        return 0;

    const BankChain chain (Holder, id);
    const auto count = chain.u8 (InfoOffset + FxInfoBlock::itemCount + 1);

    auto position = InfoOffset + FxInfoBlock::firstItem;
    for (int i = 0; i < count; ++i)
        position += FxInfoBlock::itemText + chain.u8 (position + FxInfoBlock::itemTextLength + 1);

    return position - InfoOffset;
}

juce::MemoryBlock ObjFXChainClass::GET_INFO (int id, int)
{
    // The walk must come before Len_Info, which relies on the InfoOffset set here. If the computed
    // length runs past the chain, chunk returns an empty block.
    Set_Par_Obj (id);
    if (InfoOffset == 0)
        return {};

    return BankChain (Holder, id).chunk (InfoOffset, Len_Info (id, 0));
}

// Leaves BoxOffset and BoxSize as an earlier Set_Par_Obj set them, so they may describe another
// chain afterwards. Call Set_Par_Obj before using those two.
void ObjFXChainClass::Set_FXCategories (int id)
{
    if (BoxAlg.isEmpty())
        BoxAlg.insertMultiple (0, 0, walkListSize);

    const auto walk = walkBoxes (BankChain (Holder, id));
    BoxCount = (int) walk.algorithms.size();
    for (int j = 0; j < BoxCount; ++j)
        setWalkEntry (BoxAlg, j, walk.algorithms[(size_t) j]);
    InfoOffset = walk.infoOffset;
}

juce::String ObjFXChainClass::AlgCategory (int algorithmNumber) const
{
    // Algorithm 3 has its code at bytes 12 to 15. The product is taken in 64 bits because the
    // range of the number is tested only afterwards.
    const auto position = (juce::int64) algorithmNumber * codeLength;
    if (! juce::isPositiveAndBelow (algorithmNumber, algorithmCount) || position + codeLength > (juce::int64) CatTable.getSize())
        return juce::String::repeatedString (" ", codeLength);

    return textOf (juce::MemoryBlock (static_cast<const char*> (CatTable.getData()) + position, codeLength));
}

juce::Array<FxCategory> ObjFXChainClass::categoriesOfCode (const juce::String& code)
{
    for (const auto& mapping : codeMappings)
        if (code == mapping.code)
            return juce::Array<FxCategory> (mapping.categories.begin(), (int) mapping.categories.size());

    return {};
}

// Rebuilds all lists from scratch, walking each chain that qualifies. This overwrites BoxCount,
// BoxAlg and InfoOffset, so whoever uses the walk state must walk their chain again after a sort,
// including one started by Get_FXBoxType.
void ObjFXChainClass::Sort_FX_boxes()
{
    Sorted = true;
    CatTable.replaceAll (fxalg_categories_bin, (size_t) fxalg_categories_binSize);
    for (auto& list : CatIds)
        list.clearQuick();

    for (const auto id : Holder.PopulateBanks (BLM_EXISTING, 0))
    {
        const auto base = OFS_BASE (id);
        // A negative count passes this test, but the walk then finds no boxes and the chain is
        // listed nowhere.
        if (base < 0 || BankChain (Holder, id).s8 (base + boxCountFromBase) >= maxSortedBoxCount)
            continue;

        Set_FXCategories (id);
        for (int j = 0; j < BoxCount; ++j)
        {
            // One box can file its chain under several categories: a "CRvb" box adds it to Chorus
            // and Reverb, and a "GRvb" box after it finds the id already last in Reverb and adds
            // nothing.
            for (const auto category : categoriesOfCode (AlgCategory (BoxAlg[j])))
            {
                // Categories are numbered from 1 and the lists from 0: Reverb (1) is at index 0,
                // EQ (17) at 16.
                auto& list = CatIds[(size_t) category - 1];
                if (list.getLast() != id) // ids come in ascending order: each chain once per list
                    list.add (id);
            }
        }
    }

    // Ties the lists to the bank's present state; Get_FXBoxType sorts again as soon as the bank's
    // count differs.
    sortedEditCount = Holder.getEditCount();
}

juce::Array<int> ObjFXChainClass::Get_FXBoxType (const juce::String& categoryName)
{
    if (! Sorted || sortedEditCount != Holder.getEditCount())
        Sort_FX_boxes();

    // The caller gets a copy of the list, which a later rebuild does not alter.
    for (int category = 1; category <= categoryCount; ++category)
        if (categoryName == DataMBHolderClass::CategoryFXC (category))
            return CatIds[(size_t) category - 1];

    return {};
}

void ObjFXChainClass::importCHAIN (juce::MemoryBlock& data, int, int) { Payload.SetData (data); }

void ObjFXChainClass::importCHAINBOX (juce::MemoryBlock& data, int, int, int box)
{
    // Walks Payload afresh on each call, because a box of another size moves those behind it: 24
    // bytes in place of 18 shift them by 6. The members set by Set_Par_Obj describe bank chains
    // and are not touched.
    const auto walk = walkBoxes (EditChain (Payload));
    if (juce::isPositiveAndBelow (box, (int) walk.offsets.size()))
        Payload.replaceSection (data, walk.offsets[(size_t) box], walk.sizes[(size_t) box]);
}

int ObjFXChainClass::OFS_FxChain (int id) const { return id > 0 ? Holder.GetOffset (id) : 0; }

juce::MemoryBlock ObjFXChainClass::exportCHAIN (int, int) { return {}; }

juce::MemoryBlock ObjFXChainClass::exportCHAINBOX (int, int, int) { return {}; }

void ObjFXChainClass::LoadFromRomToEdit (int id) { Payload.SetData (Holder.GetItem (id)); }

namespace
{
    /** A 16-bit field of FX-mod entry n of a chain with the given base; `fallback` without a base
        or for an entry that is not addressed. */
    int modField (const DataMBHolderClass& bank, int id, int n, int field, int fallback)
    {
        const BankChain chain (bank, id);
        const auto base = findBase (chain);
        // The box reader passes -1 as fallback because 0 is a valid box number. An empty entry is
        // different: its 0xFFFF comes back as 65535, so callers must test the range and not just
        // the sign.
        if (base < 0 || ! juce::isPositiveAndBelow (n, FxModEntry::addressed))
            return fallback;

        // The depth of entry 3 lies at base + 48 + 30 + 8 = base + 86. An entry beyond the chain's
        // end reads 0, not the fallback.
        return chain.u16 (base + L::modTableFromBase + FxModEntry::size * n + field);
    }
}

int ObjFXChainClass::get_FX_Mod_box (int id, int, int n) const { return modField (Holder, id, n, FxModEntry::box, -1); }
int ObjFXChainClass::get_FX_Mod_ParInx (int id, int, int n) const { return modField (Holder, id, n, FxModEntry::parameterIndex, 0); }
int ObjFXChainClass::get_FX_Mod_Adjust (int id, int, int n) const { return modField (Holder, id, n, FxModEntry::adjust, 0); }
int ObjFXChainClass::get_FX_Mod_Source (int id, int, int n) const { return modField (Holder, id, n, FxModEntry::source, 0); }
int ObjFXChainClass::get_FX_Mod_Depth (int id, int, int n) const { return modField (Holder, id, n, FxModEntry::depth, 0); }

int ObjFXChainClass::Avail_FX_Mod_Sources (int id, int, juce::MemoryBlock& out) const
{
    if (out.getSize() < (size_t) FxModEntry::addressed)
        out.setSize ((size_t) FxModEntry::addressed, true);

    int written = 0;
    for (int n = 0; n < FxModEntry::addressed; ++n)
    {
        const auto box = get_FX_Mod_box (id, 0, n);
        const auto source = get_FX_Mod_Source (id, 0, n);
        // The box test drops both -1 (no base) and 65535 (empty entry). Sources are packed without
        // gaps, so if only entries 0 and 2 qualify they fill bytes 0 and 1. A source used twice
        // appears twice, and bytes from the returned count on are not cleared.
        if (juce::isPositiveAndBelow (box, 127) && source >= 1 && source <= 126)
            out[(size_t) written++] = (char) source;
    }
    return written;
}

// Appends to both lists in step, so a text and its control number share an index if the lists came
// in with equal lengths. Neither list is cleared first.
void ObjFXChainClass::Get_FP_Descr_and_ID (int id, int, juce::StringArray& texts, juce::Array<int>& controls)
{
    Set_Par_Obj (id);
    if (BoxCount <= 0)
        return;

    const auto count = VP_Item_Count_FX (id);
    for (int n = 0; n < count; ++n)
    {
        // The declared count may exceed the items present; stopping at the first missing header
        // avoids adding empty texts with control number 0.
        if (infoItemPosition (id, n) < 0)
            break;
        texts.add (VP_fx_String (id, n));
        controls.add (VP_fx_Cnt_No (id, n));
    }
}

// The result is a position in the chain's payload, so field offsets can be added to it directly.
// It is -1 without an info block, and InfoOffset must come from a walk of this id.
int ObjFXChainClass::infoItemPosition (int id, int n) const
{
    return InfoOffset == 0 ? -1 : itemPosition (BankChain (Holder, id), InfoOffset, n);
}

int ObjFXChainClass::get_InfoParamU16 (int id, int, int k) const
{
    // Also covers a chain without an info block, whose length is 0. One item with 7 text bytes
    // makes 4 + 15 = 19 and gives 0; with 8 the block reaches 20 and is read.
    if (Len_Info (id, 0) < shortInfoBlock)
        return 0;

    return BankChain (Holder, id).u16 (InfoOffset + k);
}

int ObjFXChainClass::get_ItemOffset_IP (int id, int, int n) const
{
    const auto position = infoItemPosition (id, n);
    // Item 0 gives 0, and so does a missing item, so 0 does not prove that the item exists. After
    // a first text of 12 bytes, item 1 gives 20.
    return position < 0 ? 0 : position - (InfoOffset + FxInfoBlock::firstItem);
}

int ObjFXChainClass::get_ip_StrLen (int id, int, int n) const
{
    const auto position = infoItemPosition (id, n);
    return position < 0 ? 0 : BankChain (Holder, id).u8 (position + FxInfoBlock::itemTextLength + 1);
}

int ObjFXChainClass::get_ip_Cnt_No (int id, int, int n) const
{
    const auto position = infoItemPosition (id, n);
    return position < 0 ? 0 : BankChain (Holder, id).u16 (position + FxInfoBlock::itemControl);
}

// Returns the count as declared, without checking that so many items fit, so callers must still
// handle a missing item.
int ObjFXChainClass::VP_Item_Count_FX (int id)
{
    Set_Par_Obj (id);
    return InfoOffset == 0 ? 0 : BankChain (Holder, id).u16 (InfoOffset + FxInfoBlock::itemCount);
}

int ObjFXChainClass::VP_Version (int id)
{
    Set_Par_Obj (id);
    return InfoOffset == 0 ? 0 : BankChain (Holder, id).u16 (InfoOffset + FxInfoBlock::version);
}

int ObjFXChainClass::VP_fx_Cnt_No (int id, int n)
{
    // The count call does more than check n: it walks the chain and sets the InfoOffset that the
    // read below depends on. The same holds for the two methods that follow.
    if (! juce::isPositiveAndBelow (n, VP_Item_Count_FX (id)))
        return 0;

    return get_ip_Cnt_No (id, 0, n);
}

int ObjFXChainClass::VP_fx_Cnt_Val (int id, int n)
{
    if (! juce::isPositiveAndBelow (n, VP_Item_Count_FX (id)))
        return 0;

    const auto position = infoItemPosition (id, n);
    const auto controller = position < 0 ? 0 : BankChain (Holder, id).u16 (position + FxInfoBlock::itemController);
    // 127 is returned as it is, while 128 and the 0xFFFF of an item without a controller both
    // become -1. An item whose header is missing gives 0.
    return controller >= 128 ? -1 : controller;
}

juce::String ObjFXChainClass::VP_fx_String (int id, int n)
{
    if (! juce::isPositiveAndBelow (n, VP_Item_Count_FX (id)))
        return {};

    const auto position = infoItemPosition (id, n);
    if (position < 0)
        return {};

    const BankChain chain (Holder, id);
    const auto length = chain.u8 (position + FxInfoBlock::itemTextLength + 1);
    // A text that runs past the chain's end gives an empty string, not a shortened one, because
    // chunk refuses partial ranges.
    return textOf (chain.chunk (position + FxInfoBlock::itemText, length));
}
