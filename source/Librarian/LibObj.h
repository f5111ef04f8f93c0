#pragma once

#include <juce_core/juce_core.h>

/** One library entry: a name and an arrangement, kept as one byte block laid out as it is stored
    in the library file: a 300-byte header (the name, one byte per character, 256 bytes; three
    attribute bytes, the middle one the category; zeros) followed by the data, which the library
    keeps unchanged and never looks into. */
class LibObj
{
public:
    /** Bytes of the header before the data. */
    static constexpr int headerSize = 300;
    /** Bytes of the name field. */
    static constexpr int nameSize = 256;

    LibObj() = default;
    /** An entry of the given stored bytes (header and data), as read from a library file. */
    explicit LibObj (const juce::MemoryBlock& storedBytes);

    /** Replaces the entry: a fresh header holding the first 256 characters of the name and the three
        attribute bytes (low 8 bits each), followed by a copy of the data. */
    void set_Item (const juce::MemoryBlock& data, const juce::String& name, int attribute, int category, int flags);
    /** Rewrites the name field; an entry shorter than the header is left as it is. */
    void Rename (const juce::String& name);

    /** The name: every byte of the name field but 0, each as its Latin-1 character, trailing white
        space trimmed; empty for an entry shorter than the header. */
    juce::String NAME() const;
    /** The data after the header; empty when there is none. */
    juce::MemoryBlock get_DATA() const;
    /** The category byte as a signed value; 0 for an entry too short to hold it. */
    int CAT() const;
    /** A copy of the whole stored block. */
    juce::MemoryBlock get_Item() const { return block; }

    /** The stored bytes. */
    const juce::MemoryBlock& bytes() const noexcept { return block; }

private:
    /** Writes the name into the name field: each character as its Latin-1 byte ('?' for characters
        Latin-1 lacks), 0 after the last, at most 256 characters. */
    void writeName (const juce::String& name);

    juce::MemoryBlock block;

    JUCE_LEAK_DETECTOR (LibObj)
};
