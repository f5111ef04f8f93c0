// Reads arbitrary bytes as a library file and checks that what it gives stays inside them.
#include "NrvFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> framework;

    /** The list is a component with pictures: the framework lives from the first input until exit,
        and goes before the framework's own shutdown list (made by the first list) is torn down. */
    void startFramework()
    {
        if (framework != nullptr)
            return;

        framework = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        NrvFile first (juce::File{});
        std::atexit ([] { framework.reset(); });
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    startFramework();
    const juce::MemoryBlock image (data, size);

    NrvFile list (juce::File{});
    list.DistributeData (image, false);

    // every entry is made of the file's own bytes: the entries never outgrow the file
    size_t total = 0;
    for (const auto* entry : list.entries)
        total += entry->bytes().getSize();
    if (total > size || (size_t) list.entries.size() * (size_t) NrvFile::numberSize > size)
        std::abort();

    for (const auto* entry : list.entries)
    {
        (void) entry->NAME();
        (void) entry->CAT();
        (void) entry->get_DATA();
    }

    // what is written back reads back as the same entries, the empty ones left out
    const auto written = list.CollectData();
    NrvFile again (juce::File{});
    again.DistributeData (written, false);
    int kept = 0;
    for (const auto* entry : list.entries)
    {
        if (entry->bytes().isEmpty())
            continue;
        if (kept >= again.entries.size() || again.entries[kept]->bytes() != entry->bytes())
            std::abort();
        ++kept;
    }
    if (kept != again.entries.size())
        std::abort();
    return 0;
}
