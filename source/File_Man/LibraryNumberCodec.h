#pragma once

#include <juce_core/juce_core.h>

/** The numbers of a library file and the entries they frame. A number is 10 base-128 digits, least
    significant first, each read as a signed byte; an entry is its length as such a number followed
    by its bytes. Reads are held to the block they read: nothing past its end is touched. */
class LibraryNumberCodec
{
public:
    /** Bytes of one number. */
    static constexpr int numberSize = 10;

    /** A number as its 10 base-128 digits, least significant first. */
    static juce::MemoryBlock NumToMem (int number);
    /** Reads the number at the position; false (and 0) when the field is cut by the end of the
        block or lies outside it, or when the value does not fit in 32 signed bits. */
    static bool readNumber (const juce::MemoryBlock& block, juce::int64 position, int& number);
    /** The number at the position, 0 where readNumber fails. */
    static int MemToNum (const juce::MemoryBlock& block, int position);
    /** An entry's bytes with their length in front; empty for an empty entry. */
    static juce::MemoryBlock setObjData (const juce::MemoryBlock& entry);
    /** The entry whose length stands at the position: at most the bytes that follow it; empty for a
        length of 0 or less or a length field that cannot be read. */
    static juce::MemoryBlock getObjData (const juce::MemoryBlock& image, int position);
};
