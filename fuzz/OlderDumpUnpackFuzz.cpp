// Hands arbitrary bytes to the older setup and program decoders as section dumps and as a zone's
// raw block: the unpacking never reads past the bytes and gives exactly the bytes its septets hold.
#include "VQ5ProgClass.h"
#include "VQ5SetupClass.h"

#include <cstdlib>

namespace
{
    /** Bytes unpacked from count septets: 7 per whole group, k - 1 from a last group of k. */
    int unpackedSize (int count)
    {
        if (count <= 0)
            return 0;
        return count / 8 * 7 + juce::jmax (0, count % 8 - 1);
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock dump (data, size);
    const auto start = size > 0 ? (int)data[0] % 32 : 0;

    VQ5ProgClass program;
    if (program.Data_DeCode (dump, start).size() != unpackedSize ((int)size - start))
        std::abort();
    program.SetCommon (dump);
    if (program.Decoded.size() != unpackedSize ((int)size - 20) || program.Parameters.size() != 200)
        std::abort();
    program.SetCommonR (dump);

    VQ5SetupClass setup;
    setup.SetBase (dump);
    setup.Unpack_Base ({});
    if (setup.ZoneCount < 0 || setup.ZoneCount > 255)
        std::abort();

    auto* zone = setup.Zones[(int)(size % 16)];
    zone->RawZone.replaceAll (data, size);
    setup.Unpack_Zone ((int)(size % 16), {});
    if (zone->Decoded.size() != unpackedSize ((int)size))
        std::abort();
    for (int z = -1; z <= 16; ++z)
        setup.ZoneProgram (z);
    return 0;
}
