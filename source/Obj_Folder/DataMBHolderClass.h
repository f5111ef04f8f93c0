#pragma once

#include "BankFileTags.h"
#include "ObjTypeId.h"

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

/** Which ids a selector grid lists (first argument of DataMBHolderClass::PopulateBanks). */
enum BankListMode
{
    BLM_ALL = 0,
    BLM_BANK = 1,
    BLM_CATEGORY = 2,
    BLM_EXISTING = 4
};

/** The bank of one object type: the whole bank-file image plus the payload start of every id.

    The image is kept exactly as it was read (user bank file or factory bank); reads go straight into
    it by id and payload offset, and edits replace or remove one payload in place, moving the starts
    of the objects behind it. Every read and write stays inside the object it addresses, so damaged
    or foreign images can be read without ever touching bytes outside them.
*/
class DataMBHolderClass
{
public:
    /** An empty bank: no image, no ids. */
    DataMBHolderClass();
    ~DataMBHolderClass();

    //==============================================================================
    /** Appends an image of the given type and indexes ids first..last (and last + 1, to measure
        the last object). With reset, the bank is emptied first and its id table sized for last.
        A type without a bank format (FX presets, unknown numbers) loads nothing. */
    void Set_Data (int type, juce::MemoryBlock image, int first, int last, bool reset);
    /** Like Set_Data with first id 1 and reset, but reads the image where it lies instead of copying
        it: for built-in images that outlive the bank. The first edit (or GetImage) copies it. */
    void loadInPlace (int type, const void* data, size_t size, int last);
    /** Empties the image and the id table. */
    void Reset();
    /** The bytes of a tag text, one byte per character. */
    juce::MemoryBlock PREPARE_HEADnFOOT (const juce::String& tag) const;

    //==============================================================================
    /** The payload length of an object; 0 for an empty slot or an id without a start tag. */
    int getObjectSize (int id) const;
    /** True when the object's payload is longer than a bare 20-byte name. */
    bool ItemExists (int id) const;
    /** Image position of the object's first payload byte, or -1 when it does not exist. */
    int GetOffset (int id) const;
    /** True when the object's slot spans more than 19 bytes from its payload to the next one. */
    bool isOK (int id) const;
    /** A copy of the payload, name included; empty for objects under 24 bytes. */
    juce::MemoryBlock GetItem (int id) const;
    /** The payload after its 20 name bytes; empty for objects under 24 bytes. */
    juce::MemoryBlock GetItemNoName (int id) const;
    /** The name: of the first 20 payload bytes those of value 1..127, trailing spaces kept;
        empty for objects under 25 bytes. */
    juce::String GetObjName (int id) const;
    /** count payload bytes from offset, one character each; empty unless the slot spans more
        than 49 bytes. */
    juce::String GetString (int id, int offset, int count) const;

    /** Payload fields; 0 unless the slot is long enough (8-bit: more than 49 bytes, wider: more
        than 19) and the field lies inside the payload. 16-bit reads are unsigned. */
    int GetIntU8 (int id, int offset) const;
    int GetInt8 (int id, int offset) const;
    int GetInt16 (int id, int offset) const;
    int GetIntU16 (int id, int offset) const;
    int GetInt32 (int id, int offset) const;
    /** count payload bytes from offset; empty unless they lie inside the payload. */
    juce::MemoryBlock GetChunk (int id, int offset, int count) const;

    /** The signed main- and sub-category bytes of the bank's type. */
    int GetObjCat_M (int id) const;
    int GetObjCat_S (int id) const;
    /** Programs: the main-category text; every other type and objects under 24 bytes: empty. */
    juce::String GetCategory_M (int id) const;
    /** Programs: the sub-category text of the main and sub bytes; otherwise empty. */
    juce::String GetCategory_S (int id) const;
    /** Arpeggiator presets: "CLASSIC" or "STEP. SEQ: " and the step count; otherwise empty. */
    juce::String GetArpType (int id) const;
    /** The ids a selector grid lists for a BankListMode and its argument, ascending. */
    juce::Array<int> PopulateBanks (int mode, int argument) const;

    //==============================================================================
    /** Program main-category text; the decimal number for unknown values. */
    static juce::String CategoryPrg_M (int category);
    /** Program sub-category text of a main and sub category; empty where none is defined. */
    static juce::String CategoryPrg_S (int mainCategory, int subCategory);
    /** FX category text; 18..20 empty, unknown values their decimal number. */
    static juce::String CategoryFXC (int category);
    /** Bank button captions "ROM 1", "ROM 2", "USER 1", "USER 2"; empty otherwise. */
    static juce::String ProgramBankNames (int bank);

    //==============================================================================
    /** Stores the name bytes followed by the data bytes as the object's payload (SetItemX). */
    bool SetItemWithName (int id, const juce::MemoryBlock& data, const juce::MemoryBlock& name);
    /** Replaces the object's payload in place, keeping the tags around it. An id of the table that
        has no slot in the image gets one (tags included) in id order. False when the id lies outside
        the table, no slot can be placed, or the payload is larger than any object of the type or
        would take the image past the largest bank file of the type (which could not be read back);
        the image is then unchanged. */
    bool SetItemX (int id, const juce::MemoryBlock& payload);
    /** Same as SetItemX. */
    bool ReplaceItem (int id, const juce::MemoryBlock& payload);
    /** Deletes the object's payload; its tags stay, so the slot reads as empty. */
    void RemoveItem (int id);
    /** Adds delta to every known start (and measured end) from firstId to the end of the table. */
    void updateStartPoints (int firstId, int delta);
    /** Replaces count image bytes at position by the block and moves the starts behind it;
        nothing unless the section lies inside the image. */
    void ReplaceSector (int id, int position, int count, const juce::MemoryBlock& block);

    /** Payload writers; nothing unless the slot spans more than 19 bytes and the field lies inside
        the payload. */
    void SetInt8 (int id, int offset, int value);
    void SetInt16 (int id, int offset, int value);
    void SetObjCat_M (int id, int value);
    void SetObjCat_S (int id, int value);
    void SetChunk (int id, int offset, const juce::MemoryBlock& block);
    /** Does nothing: names change only with a whole payload. */
    void SetObjName (int id, const juce::String& name);

    //==============================================================================
    /** The whole image, as it is written to the user's bank file. An image read in place is
        copied into the bank first. */
    const juce::MemoryBlock& GetImage() const;
    /** The image's bytes and size, without copying an image read in place. */
    const void* getImageData() const noexcept { return bytes(); }
    size_t getImageSize() const noexcept { return imageSize(); }
    /** Counts loads and edits: a holder of values derived from the image compares it to know
        whether they are stale. */
    juce::uint32 getEditCount() const noexcept { return editCount; }
    /** The ObjTypeId of the last loaded image (0 before any load). */
    int getObjectType() const noexcept { return objectType; }
    /** The last indexed id + 1: the bound of all id lists. */
    int getCount() const noexcept { return count; }

private:
    int startOf (int id) const noexcept;
    /** Bytes from the payload start to the next payload start, tags included (0 when unknown). */
    int distance (int id) const noexcept;
    /** True when a field of width bytes at offset lies inside the payload of an object whose
        slot spans more than minimumDistance bytes. */
    bool holdsField (int id, int offset, int width, int minimumDistance) const noexcept;
    const juce::uint8* bytes() const noexcept
    {
        return borrowedBytes != nullptr ? borrowedBytes : static_cast<const juce::uint8*> (image.getData());
    }
    size_t imageSize() const noexcept { return borrowedBytes != nullptr ? borrowedSize : image.getSize(); }
    /** Copies an image read in place into the bank's own block (before any write). */
    void makeImageOwned() const;
    void resetTable (int last);
    /** Sets the type's tags and constants; false for a type without a bank format. */
    bool chooseType (int type);
    /** Indexes ids first..count in the image from a position on. */
    void indexFrom (int position, int first);
    /** Sets the payload start of ids firstId..lastId from the tag index (0 where none is found). */
    void findStarts (int firstId, int lastId);
    bool matchesAt (const std::string& text, juce::int64 position) const noexcept;
    /** (id, image position) of every start tag of the type, sorted. */
    std::vector<std::pair<int, int>> buildTagIndex() const;
    void measureObjectsBeforeHoles (int firstId);
    /** Moves every known start and measured end behind an image position by delta. */
    void shiftPositionsAfter (int after, int delta);
    bool insertSlot (int id, const juce::MemoryBlock& payload);
    /** True when the bank's file could still be read back with the payload stored as the id. */
    bool fitsBankFile (int id, const juce::MemoryBlock& payload) const;

    /** The bank's own image; empty while the image is read in place (borrowedBytes). Mutable so
        that GetImage can copy an image read in place. */
    mutable juce::MemoryBlock image;
    mutable const juce::uint8* borrowedBytes = nullptr;
    mutable size_t borrowedSize = 0;
    juce::uint32 editCount = 0;
    int objectType = 0;
    const BankFileTags* tags = nullptr;
    /** Payload start of every id 0..count (the first tableSize entries; the storage keeps the
        largest size asked for); 0 = no start tag found. */
    juce::Array<int> startOffsets;
    /** For an object whose next id has no start tag: the end of its payload found by its own end
        tag; 0 otherwise. */
    juce::Array<int> measuredEnds;
    /** The entries of both tables in use: count + 1 after a load, 0 after Reset. */
    int tableSize = 0;
    int searchEnd = 0;
    int tagLength = BankFileTags::tagLength;
    int searchPosition = 0;
    int count = 0;
    int mainCategoryOffset = 0;
    int subCategoryOffset = 0;
    int tagGap = 0;
    int headerSkip = 0;

    JUCE_LEAK_DETECTOR (DataMBHolderClass)
};
