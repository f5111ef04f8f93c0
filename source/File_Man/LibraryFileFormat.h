#pragma once

#include <juce_core/juce_core.h>

/** The library file: the count of entries, then every entry framed with its length, in the numbers
    of LibraryNumberCodec. A file is outside input: counts and lengths are held to the bytes that are
    really there, so a damaged file gives what is sound and nothing is read or allocated past its end. */
class LibraryFileFormat
{
public:
    /** What a file image holds. */
    struct Contents
    {
        /** False when the image holds no entry to take (shorter than 12 bytes, or a count below 1 or
            unreadable): a list reading it stays as it is. */
        bool takesEntries = false;
        /** The entries read, in order; an entry whose length is 0 or less is empty. */
        juce::Array<juce::MemoryBlock> entries;
        /** True when the image is a sound library: its count, then exactly that many whole entries
            and nothing after them (the count 0 alone is the empty library). */
        bool sound = false;
    };

    /** The file image of the entries: the count of entries written, then each non-empty entry; the
        count 0 alone for no entries. Empty entries (only damaged files make them) are left out and
        not counted. */
    static juce::MemoryBlock write (const juce::Array<juce::MemoryBlock>& entries);
    /** Reads a file image. */
    static Contents read (const juce::MemoryBlock& image);
};
