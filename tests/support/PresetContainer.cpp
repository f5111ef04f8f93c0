/*
 * Reads a preset or bank file from front to back with a cursor and gives up at the first field
 * that does not fit. The cursor's reads do not check the size themselves, so has() or an equal
 * check must come before them.
 */
#include "PresetContainer.h"

namespace testsupport
{
    namespace
    {
        struct Cursor
        {
            const juce::MemoryBlock& bytes;
            size_t at = 0;

            bool has (size_t n) const { return at + n <= bytes.getSize(); }

            juce::uint32 number()
            {
                juce::uint32 value = 0;
                // The first byte ends up highest: 00 00 01 2C gives 300.
                for (int i = 0; i < 4; ++i)
                    value = (value << 8) | (juce::uint8)bytes[at++];
                return value;
            }

            juce::MemoryBlock take (size_t n)
            {
                juce::MemoryBlock block (static_cast<const char*> (bytes.getData()) + at, n);
                at += n;
                return block;
            }

            juce::String code() { return take (4).toString(); }
        };
    } // namespace

    std::optional<PresetContainer> readPresetContainer (const juce::MemoryBlock& bytes)
    {
        Cursor cursor{bytes};
        PresetContainer file;
        // Seven fields of four bytes each come before the part that differs between the kinds.
        if (!cursor.has (28))
            return std::nullopt;

        file.magic = cursor.code();
        file.byteCount = cursor.number();
        file.kind = cursor.code();
        file.formatVersion = cursor.number();
        file.pluginId = cursor.code();
        file.pluginVersion = cursor.number();
        file.count = cursor.number();

        const bool program = file.kind == "FPCh";
        // The byte count leaves out the magic and itself, 8 bytes: a 360-byte file must say 352.
        if (file.magic != "CcnK" || (!program && file.kind != "FBCh") || file.byteCount != bytes.getSize() - 8)
            return std::nullopt;

        // The 4 bytes checked along with this field are the chunk size.
        const size_t fieldSize = program ? 28 : 128;
        if (!cursor.has (fieldSize + 4))
            return std::nullopt;

        file.nameOrReserved = cursor.take (fieldSize);
        file.chunkSize = cursor.number();
        // The chunk must end exactly at the end of the file. For a program it starts at 28 + 28 +
        // 4 = 60, so a 300-byte chunk needs a file of 360 bytes; for a bank it starts at 160.
        if (cursor.at + file.chunkSize != bytes.getSize())
            return std::nullopt;

        file.chunk = cursor.take (file.chunkSize);
        return file;
    }

    juce::String PresetContainer::headText() const
    {
        return juce::StringArray{magic,
                                 juce::String (byteCount),
                                 kind,
                                 juce::String (formatVersion),
                                 pluginId,
                                 juce::String (pluginVersion),
                                 juce::String (count),
                                 juce::String (chunkSize)}
            .joinIntoString (" ");
    }

    juce::MemoryBlock fileBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }
} // namespace testsupport
