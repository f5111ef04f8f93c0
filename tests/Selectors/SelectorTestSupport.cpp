/*
 * Reads and writes the favourites file as raw bytes, so tests can prepare slots and check what was
 * stored. A slot takes three bytes: kind, then the id's high and low byte.
 */
#include "SelectorTestSupport.h"

#include "FileMan.h"

namespace selectortest
{
    std::vector<int> EngineFixture::favouritesFileBytes()
    {
        juce::MemoryBlock data;
        if (! FileMan::FavoiritiesFile().loadFileAsData (data))
            return {};
        return testsupport::toVector (data);
    }

    void EngineFixture::writeFavourites (std::initializer_list<std::array<int, 3>> slots)
    {
        // Zero-filled, so slots not given stay empty.
        juce::MemoryBlock block (96, true);
        auto* bytes = static_cast<juce::uint8*> (block.getData());
        for (const auto& [slot, kind, id] : slots)
        {
            bytes[slot * 3] = (juce::uint8) kind;
            bytes[slot * 3 + 1] = (juce::uint8) (id / 256);
            bytes[slot * 3 + 2] = (juce::uint8) (id % 256);
        }
        const auto file = FileMan::FavoiritiesFile();
        // The temporary HOME may not have this folder yet.
        file.getParentDirectory().createDirectory();
        file.replaceWithData (block.getData(), block.getSize());
    }
}
