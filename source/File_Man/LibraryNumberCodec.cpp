/*
 * Turns ints into fixed ten-byte fields and back, and puts such a field in front of a block as its
 * length. MemToNum and getObjData both rest on readNumber, whose range check comes before any byte
 * is touched.
 */
#include "LibraryNumberCodec.h"

juce::MemoryBlock LibraryNumberCodec::NumToMem (int number)
{
    juce::MemoryBlock block ((size_t)numberSize, true);
    auto rest = (juce::int64)number;
    for (int j = 0; j < numberSize; ++j)
    {
        // 300 gives 44, 2 and eight zeros (44 + 2 * 128). Division truncates toward zero, so -300
        // gives -44 and -2, which the signed bytes in readNumber add up to -300 again.
        block[(size_t)j] = (char)(rest % 128);
        rest /= 128;
    }
    return block;
}

bool LibraryNumberCodec::readNumber (const juce::MemoryBlock& block, juce::int64 position, int& number)
{
    number = 0;
    if (position < 0 || position + numberSize > (juce::int64)block.getSize())
        return false;

    const auto* bytes = static_cast<const juce::int8*> (block.getData()) + position;
    // Ten signed base-128 digits can exceed 64 bits, so the sum stays in 128 bits until the range
    // check.
    __int128 value = 0;
    for (int j = numberSize; --j >= 0;)
        value = value * 128 + bytes[j];

    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;

    number = (int)value;
    return true;
}

int LibraryNumberCodec::MemToNum (const juce::MemoryBlock& block, int position)
{
    int number = 0;
    readNumber (block, position, number);
    return number;
}

juce::MemoryBlock LibraryNumberCodec::setObjData (const juce::MemoryBlock& entry)
{
    if (entry.isEmpty())
        return {};

    auto block = NumToMem ((int)entry.getSize());
    block.append (entry.getData(), entry.getSize());
    return block;
}

juce::MemoryBlock LibraryNumberCodec::getObjData (const juce::MemoryBlock& image, int position)
{
    int length = 0;
    if (!readNumber (image, position, length) || length <= 0)
        return {};

    // a length running past the end gets the bytes that are there
    const auto start = (juce::int64)position + numberSize;
    // A successful readNumber means start is at most the image size, so the difference cannot be
    // negative before the cast to size_t. Length 8 with 5 bytes left gives 5.
    const auto available = juce::jmin ((juce::int64)length, (juce::int64)image.getSize() - start);
    return {static_cast<const char*> (image.getData()) + start, (size_t)available};
}
