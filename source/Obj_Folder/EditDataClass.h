#pragma once

#include <juce_core/juce_core.h>

/** The bytes of one instrument object (or of one section of one) while it is read and edited.

    Positions are byte indexes from the first payload byte; multi-byte fields are big-endian.
    A field that does not lie wholly inside the object reads 0 and is never written, so callers can
    read fields of damaged or short objects without checking sizes themselves.
*/
class EditDataClass
{
public:
    EditDataClass() = default;

    /** Replaces the whole content with a copy of the block. */
    void SetData (const juce::MemoryBlock& block);
    /** A copy of the whole content. */
    juce::MemoryBlock GetData() const;
    /** The number of bytes held. */
    int GetSize() const;

    int Get_IntU8 (int position) const;
    int Get_Int8 (int position) const;
    int Get_IntU16 (int position) const;
    int Get_Int16 (int position) const;
    int Get_Int32 (int position) const;

    void Set_Int8 (int position, int value);
    void Set_IntU8 (int position, juce::uint8 value);
    /** Writes an unsigned 16-bit value, high byte first. */
    void Set_Int16 (int position, int value);
    void Set_Int32 (int position, juce::uint32 value);

    /** A copy of count bytes from start; the part of the section outside the object is left out. */
    juce::MemoryBlock GetChunk (int start, int count) const;
    /** Overwrites bytes from position; does nothing unless the whole block fits inside the object. */
    void SetChunk (int position, const juce::MemoryBlock& block);
    /** Inserts the block before position; a position at or past the end appends. */
    void insertSection (juce::MemoryBlock& block, int position);
    /** Removes count bytes from start; does nothing unless the section lies inside the object. */
    void removeSection (int start, int count);
    /** Replaces count bytes from start by the block (whose size may differ); the section is first
        clamped to the object, so a section past the end appends. */
    void replaceSection (const juce::MemoryBlock& block, int start, int count);

    /** True when a field of width bytes at position lies wholly inside the object. */
    bool contains (int position, int width) const noexcept;

    /** Names the content: a new number after every write that may change the bytes (a field
        written with the value it holds keeps it), the same number in a copy. Holders of something
        worked out from the bytes keep the stamp with it and work it out again once the stamp
        differs. 0 is the empty content of a new object. */
    juce::uint64 contentStamp() const noexcept { return stamp; }

private:
    /** Gives the content a new stamp. */
    void changed() noexcept;

    const juce::uint8* bytes() const noexcept { return static_cast<const juce::uint8*> (data.getData()); }

    juce::MemoryBlock data;
    juce::uint64 stamp = 0;

    JUCE_LEAK_DETECTOR (EditDataClass)
};
