// Reads arbitrary bytes of any length as the arrangement bank file, the way the processor does at
// start (load_BankStateInformation, then the factory records for what the file does not hold), and
// writes it back as at quit. The bank always ends with 64 records; a tagged file gives the records it
// holds whole or cut, from slot 0 on, and nothing beyond slot 63; a file with fewer than 64 records is
// reported once and kept beside as ".rejected" before the bank is written over it.
#include "ArrangementBankChunk.h"
#include "EditrixAudioProcessor.h"
#include "FileMan.h"
#include "FuzzHome.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
    /** Stops the run when a check fails, naming the check's line: a failure that depends on the
        inputs before it can then be told apart from the others. */
    void check (bool condition, int line = __builtin_LINE())
    {
        if (condition)
            return;
        std::fprintf (stderr, "check failed at ArrangementBankFileFuzz.cpp:%d\n", line);
        std::abort();
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzzInstance<EditrixAudioProcessor> ("zq8fuzz_arrangement_bank_file");
    auto& bank = processor.engine.Arrangements;
    processor.engine.takeFileReports();

    const auto file = FileMan::Arrangement_FXP_BANK();
    const auto rejected = file.withFileExtension (file.getFileExtension() + ".rejected");
    rejected.deleteFile();
    file.getParentDirectory().createDirectory();
    check (file.replaceWithData (data, size));

    const auto before = bank.getRecords();
    const bool exists = processor.load_BankStateInformation (file);
    bank.initializeBank();
    const auto after = bank.getRecords();
    const auto reports = processor.engine.takeFileReports();

    check (exists == (size > 0));
    check (bank.numRecords() == PlugBank::numSlots && after.getSize() == (size_t)PlugBank::bankBytes);

    const bool tagged = size >= 16 && std::memcmp (data, "ZQ8TonalDockBank", 16) == 0;
    const auto carried = tagged && size > (size_t)ArrangementBankChunk::headSize
                             ? juce::jmin (size - (size_t)ArrangementBankChunk::headSize, (size_t)PlugBank::bankBytes)
                             : (size_t)0;
    auto expected = before;
    if (carried > 0)
        expected.copyFrom (data + ArrangementBankChunk::headSize, 0, carried);
    check (after == expected);

    const bool whole = carried == (size_t)PlugBank::bankBytes;
    check (reports.size() == (exists && !whole ? 1 : 0));

    // At quit the bank is written whole; a refused file is first kept beside it.
    processor.save_BankStateInformation (file);
    juce::MemoryBlock written, kept;
    check (file.loadFileAsData (written));
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    check (written == chunk && written.getSize() == 26 + (size_t)PlugBank::bankBytes);
    if (exists && !whole)
        check (rejected.loadFileAsData (kept) && kept == juce::MemoryBlock (data, size));
    return 0;
}
