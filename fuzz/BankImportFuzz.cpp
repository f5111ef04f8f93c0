// Reads arbitrary bytes as a VST bank file into the arrangement bank. The 64 slots take the 19200
// bytes after "ZQ8TonalDockBank" and its 10-byte version only when the tag starts at 0-199 and the
// whole 19226-byte chunk lies inside the bytes; otherwise no slot changes.
#include "EditrixAudioProcessor.h"
#include "FuzzHome.h"
#include "PluginPresetFiles.h"

#include <cstring>

namespace
{
    struct Fixture
    {
        EditrixAudioProcessor processor;
    };

    constexpr int tagLength = 16, headSize = 26, chunkSize = 19226;

    /** Where the records should come from: after the first tag at 0-199, whole chunk inside; -1 for none. */
    long expectedRecordsStart (const uint8_t* data, size_t size)
    {
        for (size_t p = 0; p < 200 && p + tagLength <= size; ++p)
            if (std::memcmp (data + p, "ZQ8TonalDockBank", tagLength) == 0)
                return p + chunkSize <= size ? (long)(p + headSize) : -1;
        return -1;
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& fixture = fuzzInstance<Fixture> ("zq8fuzz_bank_import");
    auto& bank = fixture.processor.engine.Arrangements;
    const auto before = bank.getRecords();

    // the page's import: the reader's chunk, when there is one, becomes the processor's bank
    const auto chunk = PluginPresetFiles::get_FXbank_formFile (juce::MemoryBlock (data, size), 0);
    const bool taken = !chunk.isEmpty();
    if (taken)
        fixture.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    const auto after = bank.getRecords();
    const auto start = expectedRecordsStart (data, size);

    if (taken != (start >= 0) || (taken && chunk.getSize() != (size_t) chunkSize))
        std::abort();
    if (after != (taken ? juce::MemoryBlock (data + start, (size_t)PlugBank::bankBytes) : before))
        std::abort();
    return 0;
}
