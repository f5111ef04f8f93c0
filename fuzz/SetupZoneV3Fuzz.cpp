// Decodes arbitrary bytes as version-3 setup zones, one after another, and runs every section
// reader from a position the input chooses: no read leaves the bytes, and every position returned
// lies inside them.
#include "FuzzHome.h"
#include "MidiCntrState.h"
#include "Multi_V3_Class.h"

#include <cstdlib>

namespace
{
    /** One decoder for the whole run: what it stores is only written, never read back while decoding
        (counts come from the bytes themselves), so an input finds the same path whatever the inputs
        before it stored; a new decoder per input would rebuild the text keys of every field each time. */
    struct Fixture
    {
        MidiCntrState engine;
        Multi_V3_Class decoder{engine};
    };
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& decoder = fuzzInstance<Fixture> ("zq8-setup-zone-v3-fuzz").decoder;
    const juce::MemoryBlock block (data, size);
    const auto last = (int)size - 1;

    // Zones follow one another: each begins a byte after the last one ended.
    int start = 0;
    while (start <= last)
    {
        const auto end = decoder.Decode_Zone_V3 (start, block);
        if (end < start || end > last)
            std::abort();
        start = end + 1;
    }

    const int from = size > 0 ? (int)data[0] - 1 : -1;
    for (auto reader : {&Multi_V3_Class::set_CC_Controllers, &Multi_V3_Class::set_Switches, &Multi_V3_Class::set_Drum_Pads,
                        &Multi_V3_Class::set_FX, &Multi_V3_Class::set_Arp, &Multi_V3_Class::set_Patterns,
                        &Multi_V3_Class::set_Riff, &Multi_V3_Class::set_EntryExit})
    {
        const auto end = (decoder.*reader) (block, from);
        if (end > last || (end <= from && end != last))
            std::abort();
    }
    return 0;
}
