#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace testsupport
{
    /** One VST preset or bank file in its opaque-chunk form, read from the public container layout
        (all numbers 32-bit big-endian): "CcnK", the byte count of the rest, the kind ("FPCh" for a
        program, "FBCh" for a bank), the format version, the plug-in id and version, the parameter
        (program) or program (bank) count, then a 28-byte program name (program) or 128 reserved
        bytes (bank), the chunk size and the chunk. */
    struct PresetContainer
    {
        juce::String magic, kind, pluginId;
        juce::uint32 byteCount = 0, formatVersion = 0, pluginVersion = 0, count = 0, chunkSize = 0;
        /** The program name field (28 bytes) or the reserved bytes of a bank (128). */
        juce::MemoryBlock nameOrReserved;
        juce::MemoryBlock chunk;

        /** The head's fields as one line: magic, byte count, kind, format version, plug-in id and
            version, count and chunk size, separated by blanks. */
        juce::String headText() const;
    };

    /** The container of a file's bytes; nullopt when the bytes do not follow the layout: a wrong
        magic or kind, or a byte count or chunk size that does not match the bytes there are. */
    std::optional<PresetContainer> readPresetContainer (const juce::MemoryBlock& bytes);

    /** A file's bytes (empty when it is missing). */
    juce::MemoryBlock fileBytes (const juce::File& file);
} // namespace testsupport
