/*
 * Builds and parses the image of a list of byte blocks, leaving numbers and frames to
 * LibraryNumberCodec. Writing collects framed entries in a body before the count goes in front;
 * reading walks the frames by a running offset and gathers both the entries and the verdict on
 * whether the image was whole.
 */
#include "LibraryFileFormat.h"

#include "LibraryNumberCodec.h"

juce::MemoryBlock LibraryFileFormat::write (const juce::Array<juce::MemoryBlock>& entries)
{
    juce::MemoryBlock body;
    int written = 0;
    for (const auto& entry : entries)
    {
        if (entry.isEmpty())
            continue;

        const auto framed = LibraryNumberCodec::setObjData (entry);
        body.append (framed.getData(), framed.getSize());
        ++written;
    }

    // The count is known only now that empty entries have been skipped. Entries of 3 and 5 bytes
    // give 10 + 13 + 15 = 38 bytes.
    auto image = LibraryNumberCodec::NumToMem (written);
    image.append (body.getData(), body.getSize());
    return image;
}

LibraryFileFormat::Contents LibraryFileFormat::read (const juce::MemoryBlock& image)
{
    constexpr auto numberSize = LibraryNumberCodec::numberSize;
    const auto size = (juce::int64)image.getSize();
    Contents contents;

    int declared = 0;
    const auto countRead = LibraryNumberCodec::readNumber (image, 0, declared);
    if (size < 12 || !countRead || declared < 1)
    {
        contents.sound = countRead && declared == 0 && size == numberSize;
        return contents;
    }

    contents.takesEntries = true;

    // every entry takes at least its length field, so the bytes there are bound the count
    const auto count = juce::jmin ((juce::int64)declared, (size - numberSize) / numberSize);
    // A count of 1000 in a 38-byte image leaves (38 - 10) / 10 = 2 rounds, and the mismatch marks
    // it unsound.
    auto sound = count == declared;
    juce::int64 offset = numberSize;

    for (juce::int64 i = 0; i < count; ++i)
    {
        int length = 0;
        if (!LibraryNumberCodec::readNumber (image, offset, length))
            return contents; // a length field cut by the end, or beyond any real length: not sound

        const auto entry = LibraryNumberCodec::getObjData (image, (int)offset);
        contents.entries.add (entry);
        // Advances by the bytes really taken, so after a cut-off entry the offset equals the size
        // and the next length read fails.
        offset += numberSize + (juce::int64)entry.getSize();
        sound = sound && length > 0 && (juce::int64)entry.getSize() == length;
    }

    contents.sound = sound && offset == size;
    return contents;
}
