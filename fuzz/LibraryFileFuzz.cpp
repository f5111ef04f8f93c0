// Reads arbitrary bytes as a library file and checks that what it gives stays inside them.
#include "LibObj.h"
#include "LibraryFileFormat.h"
#include "LibraryNumberCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto contents = LibraryFileFormat::read (juce::MemoryBlock (data, size));

    // every entry is made of the file's own bytes: the entries never outgrow the file
    size_t total = 0;
    for (const auto& entry : contents.entries)
        total += entry.getSize();
    if (total > size || (size_t) contents.entries.size() * (size_t) LibraryNumberCodec::numberSize > size)
        std::abort();

    for (const auto& bytes : contents.entries)
    {
        const LibObj entry (bytes);
        (void) entry.NAME();
        (void) entry.CAT();
        (void) entry.get_DATA();
    }

    // what is written back reads back as the same entries, the empty ones left out
    const auto again = LibraryFileFormat::read (LibraryFileFormat::write (contents.entries));
    int kept = 0;
    for (const auto& entry : contents.entries)
    {
        if (entry.isEmpty())
            continue;
        if (kept >= again.entries.size() || again.entries[kept] != entry)
            std::abort();
        ++kept;
    }
    if (kept != again.entries.size() || (kept > 0 && !again.sound))
        std::abort();
    return 0;
}
