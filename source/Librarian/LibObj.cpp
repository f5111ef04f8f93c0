/*
 * Keeps a library entry's name, attributes and data only as bytes in one block, which the readers
 * decode afresh on each call. set_Item builds a new header before it appends the data, while
 * Rename overwrites the name field alone, so the attribute bytes and data stay. Both use
 * writeName, which writes through a raw pointer and needs the block to hold the name field
 * already.
 */
#include "LibObj.h"

LibObj::LibObj (const juce::MemoryBlock& storedBytes) : block (storedBytes) {}

void LibObj::set_Item (const juce::MemoryBlock& data, const juce::String& name, int attribute, int category, int flags)
{
    block.setSize ((size_t) headerSize, true);
    // setSize clears only bytes it adds, so an entry used again needs this fill to lose its old
    // header.
    block.fillWith (0);
    writeName (name);
    block[(size_t) nameSize] = (char) attribute;
    block[(size_t) nameSize + 1] = (char) category;
    block[(size_t) nameSize + 2] = (char) flags;
    block.append (data.getData(), data.getSize());
}

void LibObj::Rename (const juce::String& name)
{
    if (block.getSize() < (size_t) headerSize)
        return;

    writeName (name);
}

void LibObj::writeName (const juce::String& name)
{
    auto* bytes = static_cast<juce::uint8*> (block.getData());
    int i = 0;

    for (auto character : name)
    {
        if (i == nameSize)
            break;
        bytes[i++] = character <= 0xFF ? (juce::uint8) character : (juce::uint8) '?';
    }

    // Without the zeros, the end of a longer old name would show after a shorter new one.
    for (; i < nameSize; ++i)
        bytes[i] = 0;
}

juce::String LibObj::NAME() const
{
    if (block.getSize() < (size_t) headerSize)
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    juce::String name;

    for (int i = 0; i < nameSize; ++i)
        if (bytes[i] != 0)
            name += juce::String::charToString ((juce::juce_wchar) bytes[i]);

    return name.trimEnd();
}

juce::MemoryBlock LibObj::get_DATA() const
{
    if (block.getSize() <= (size_t) headerSize)
        return {};

    return { static_cast<const char*> (block.getData()) + headerSize, block.getSize() - (size_t) headerSize };
}

int LibObj::CAT() const
{
    if (block.getSize() <= (size_t) nameSize + 1)
        return 0;

    // The cast gives the sign back: a stored 200 reads as -56.
    return (juce::int8) block[(size_t) nameSize + 1];
}
