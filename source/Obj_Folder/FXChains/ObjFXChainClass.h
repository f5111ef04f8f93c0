#pragma once

#include "DataMBHolderClass.h"
#include "EditDataClass.h"
#include "FxChainLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The 17 effect categories under which the FX-chain selector lists chains; their texts are
    those of DataMBHolderClass::CategoryFXC for the same numbers. */
enum class FxCategory
{
    Reverb = 1,
    Chorus,
    Flanger,
    Phaser,
    Tremolo,
    Panner,
    Organ,
    Delay,
    Echo,
    Distortion,
    Compressor,
    Enhancer,
    Filter,
    Drums,
    Pitcher,
    Guitar,
    EQ
};

/** The bank of the instrument's FX chains and what the program reads of a chain: its effect
    boxes, its info block, and the effect categories it is listed under.

    Every read is bounded by the chain object itself: a damaged chain yields the boxes that lie
    wholly inside it and no info block, and never bytes of the next object's tags. The category
    lists are built on first use and rebuilt when the bank's contents have changed since.
    It is a Component only so that its owner can hold it as a child; it sends no change messages.
*/
class ObjFXChainClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** The object type of FX chains. */
    static constexpr int objectType = OBJ_FXCHAIN;
    /** The highest chain id indexed when the bank loads. */
    static constexpr int lastId = 8192;
    /** The number of effect categories. */
    static constexpr int categoryCount = 17;

    ObjFXChainClass();
    ~ObjFXChainClass() override;

    /** Offset of the chain's base (the 0x14 of the marker 00 00 14 within payload bytes 20-59),
        or -1 when the id has no object or no marker. */
    int OFS_BASE (int id) const;
    /** Walks chain id and sets BoxCount, BoxOffset, BoxAlg, BoxSize and InfoOffset. */
    void Set_Par_Obj (int id);
    /** Length of the info block at InfoOffset of chain id, as walked last; 0 without one. */
    int Len_Info (int id, int unused) const;
    /** A copy of chain id's info block; empty when the chain has none or the block does not lie
        inside the chain. Walks the chain first. */
    juce::MemoryBlock GET_INFO (int id, int unused);

    /** The ids of the chains listed under the category of that exact name ("Reverb" ... "EQ");
        an empty list for any other name. Builds the lists first when they are missing or stale. */
    juce::Array<int> Get_FXBoxType (const juce::String& categoryName);
    /** Builds the category lists from the whole bank. */
    void Sort_FX_boxes();
    /** Walks chain id's boxes for the category build: sets BoxCount, BoxAlg and InfoOffset. */
    void Set_FXCategories (int id);
    /** The 4-character code of an algorithm number (spaces kept); four spaces when it has none. */
    juce::String AlgCategory (int algorithmNumber) const;
    /** The categories a 4-character algorithm code files a box under, in their listing order. */
    static juce::Array<FxCategory> categoriesOfCode (const juce::String& code);

    /** Keeps a received, unpacked FX chain in the edit buffer Payload. */
    void importCHAIN (juce::MemoryBlock& data, int, int);
    /** Replaces box `box` of the chain in Payload with a received box; nothing happens when the
        edit buffer has no such box. */
    void importCHAINBOX (juce::MemoryBlock& data, int, int, int box);
    /** The bank payload offset of chain id for id > 0 (-1 for a missing chain), else 0. */
    int OFS_FxChain (int id) const;

    /** Nothing builds chains for sending: an empty block. */
    juce::MemoryBlock exportCHAIN (int id, int);
    /** Nothing builds chain boxes for sending: an empty block. */
    juce::MemoryBlock exportCHAINBOX (int id, int, int);
    /** Copies bank chain id into Payload. */
    void LoadFromRomToEdit (int id);

    /** Box field of FX-mod entry n (0-14); -1 when the chain has no base. */
    int get_FX_Mod_box (int id, int, int n) const;
    /** Parameter index, adjust, source and depth of FX-mod entry n (0-14); 0 without a base. */
    int get_FX_Mod_ParInx (int id, int, int n) const;
    int get_FX_Mod_Adjust (int id, int, int n) const;
    int get_FX_Mod_Source (int id, int, int n) const;
    int get_FX_Mod_Depth (int id, int, int n) const;
    /** Writes the sources 1-126 of FX-mod entries 0-14 whose box is 0-126 into out, one byte
        each from byte 0 (out grows to 15 bytes when smaller); returns how many it wrote. */
    int Avail_FX_Mod_Sources (int id, int, juce::MemoryBlock& out) const;
    /** Walks chain id; when it has boxes, appends each info item's text and control number. */
    void Get_FP_Descr_and_ID (int id, int, juce::StringArray& texts, juce::Array<int>& controls);

    /** On the chain walked last: the 16-bit value at InfoOffset + k (0 when the info block is
        shorter than 20 bytes). */
    int get_InfoParamU16 (int id, int, int k) const;
    /** On the chain walked last: the offset of info item n from the first item. */
    int get_ItemOffset_IP (int id, int, int n) const;
    /** On the chain walked last: the low byte of info item n's text length. */
    int get_ip_StrLen (int id, int, int n) const;
    /** On the chain walked last: info item n's control number. */
    int get_ip_Cnt_No (int id, int, int n) const;

    /** Walk chain id; its info block's 16-bit item count. */
    int VP_Item_Count_FX (int id);
    /** Walk chain id; its info block's version word. */
    int VP_Version (int id);
    /** Control number of info item n of chain id; 0 when n is not below the item count. */
    int VP_fx_Cnt_No (int id, int n);
    /** MIDI controller of info item n (-1 when 128 or more); 0 when n is not below the item count. */
    int VP_fx_Cnt_Val (int id, int n);
    /** The text of info item n; empty when n is not below the item count. */
    juce::String VP_fx_String (int id, int n);

    /** The FX-chain bank. */
    DataMBHolderClass Holder;
    /** The chain edit buffer: holds the last chain received from the instrument (or copied from
        the bank with LoadFromRomToEdit). */
    EditDataClass Payload;
    /** The category lists have been built. */
    bool Sorted = false;
    /** Chain ids per FxCategory (index = category - 1), each id at most once, ascending. */
    std::array<juce::Array<int>, categoryCount> CatIds;
    /** The algorithm code table the lists were built with (fxalg_categories_bin). */
    juce::MemoryBlock CatTable;

    /** The walk state of the chain walked last: the number of boxes that lie wholly inside the
        chain, each box's payload offset, algorithm number and size, and the payload offset of the
        info block (0 when the chain has none: no base, a negative box count or a cut-off box). */
    int BoxCount = 0;
    juce::Array<int> BoxOffset, BoxAlg, BoxSize;
    int InfoOffset = 0;

    /** The built-in table of algorithm codes: 4 ASCII bytes per algorithm number 0-1500. */
    static const char* const fxalg_categories_bin;
    static const int fxalg_categories_binSize;

private:
    /** Offset of item n inside the info block at InfoOffset of `id` (from the block's start), or
        -1 when item n does not lie inside the chain. */
    int infoItemPosition (int id, int n) const;
    void setWalkEntry (juce::Array<int>& list, int index, int value);

    /** The bank's edit count when the category lists were built. */
    juce::uint32 sortedEditCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjFXChainClass)
};
