// Reads arbitrary bytes as a VST preset file into slot 9 of the arrangement bank. The slot takes the
// 300 bytes that follow "ZQ8TonalDockSettings" and "Version100" only when the tag starts at 0-299 and
// the record lies wholly inside the bytes; otherwise it stays as it was. No other slot changes.
#include "FuzzHome.h"
#include "PlugBank.h"
#include "PluginPresetFiles.h"

#include <cstring>

namespace
{
    /** The 64 slots as the processor starts them. */
    struct Fixture
    {
        Fixture() { bank.initializeBank(); }
        PlugBank bank;
    };

    constexpr int slot = 9, tagLength = 20, recordOffset = 30, recordSize = 300;

    /** Where the record should come from: the first tag at 0-299, whole record inside; -1 for none. */
    long expectedRecordStart (const uint8_t* data, size_t size)
    {
        for (size_t p = 0; p < 300 && p + tagLength <= size; ++p)
            if (std::memcmp (data + p, "ZQ8TonalDockSettings", tagLength) == 0)
                return p + recordOffset + recordSize <= size ? (long)(p + recordOffset) : -1;
        return -1;
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& fixture = fuzzInstance<Fixture> ("zq8fuzz_preset_import");
    auto& bank = fixture.bank;
    const auto before = bank.getRecords();

    // the page's import: the reader's record, when there is one, goes into the slot
    const auto record = PluginPresetFiles::get_FXPreset_formFile (juce::MemoryBlock (data, size));
    const bool taken = !record.isEmpty();
    if (taken)
        bank.Set_Program_MB (slot, record);
    const auto after = bank.getRecords();
    const auto start = expectedRecordStart (data, size);

    if (taken != (start >= 0) || (taken && record != juce::MemoryBlock (data + start, (size_t) recordSize)))
        std::abort();

    auto expected = before;
    if (taken)
        expected.copyFrom (data + start, slot * recordSize, recordSize);
    if (after != expected)
        std::abort();
    return 0;
}
