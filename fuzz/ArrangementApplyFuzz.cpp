// Applies arbitrary bytes as an arrangement the three ways one arrives: the first byte picks a program
// chunk handed to the processor (the library's APPLY, "Load Arrangement", a host), a program chunk
// file read by load_ProgramStateInformation, or a 300-byte record placed in a slot of the bank and
// chosen (the PRESET BANK page's APPLY). An arrangement the processor finds no fault in is applied: the
// rows hold its values (mode 0 as 1), the channel programs and mode in range, in multi mode the setup
// too. Any other leaves every row as it was and is reported; bytes that are no arrangement at all
// change nothing.
#include "ArrangementChunk.h"
#include "ArrangementRecord.h"
#include "EditrixAudioProcessor.h"
#include "FuzzHome.h"

#include <cstdlib>
#include <vector>

namespace
{
    constexpr int modeRow = 2305;

    void check (bool condition)
    {
        if (!condition)
            std::abort();
    }

    std::vector<int> rowsOf (const MidiCntrState& engine)
    {
        std::vector<int> values;
        for (const auto& field : ArrangementRecord::fields)
            values.push_back (engine.Params.value (field.row));
        return values;
    }

    /** A field's value as an applied arrangement leaves it in its row. */
    int appliedValue (const juce::MemoryBlock& record, const ArrangementRecord::Field& field)
    {
        const auto value = ArrangementRecord::read (record, field);
        return field.row == modeRow && value == 0 ? 1 : value;
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;

    auto& processor = fuzzInstance<EditrixAudioProcessor> ("zq8fuzz_arrangement_apply");
    auto& engine = processor.engine;
    const juce::MemoryBlock bytes (data + 1, size - 1);
    const auto way = data[0] % 3;
    const auto before = rowsOf (engine);

    juce::MemoryBlock record;
    if (way == 0)
    {
        record = ArrangementChunk::recordOf (bytes.getData(), bytes.getSize());
        processor.setCurrentProgramStateInformation (bytes.getData(), (int)bytes.getSize());
    }
    else if (way == 1)
    {
        record = ArrangementChunk::recordOf (bytes.getData(), bytes.getSize());
        const auto file = fuzzFolder ("zq8fuzz_arrangement_apply").getChildFile ("arrangement.zq8arr");
        check (file.replaceWithData (bytes.getData(), bytes.getSize()) || bytes.isEmpty());
        check (processor.load_ProgramStateInformation (file) == !bytes.isEmpty());
    }
    else
    {
        const auto slot = size > 1 ? data[1] % PlugBank::numSlots : 0;
        if (bytes.getSize() >= (size_t)ArrangementRecord::size)
            record = juce::MemoryBlock (bytes.getData(), (size_t)ArrangementRecord::size);
        engine.Arrangements.Set_Program_MB (slot, bytes);
        juce::MemoryBlock held;
        engine.Arrangements.get_Program_MB (slot, held);
        check (record.isEmpty() || held == record);
        if (record.isEmpty())
            record = held;
        processor.setCurrentProgram (slot);
    }

    const auto after = rowsOf (engine);
    const auto reports = engine.takeFileReports();
    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine.takePendingEvents (words32, words64);

    if (record.isEmpty())
    {
        check (after == before && reports.isEmpty());
        return 0;
    }

    if (processor.arrangementFault (record).isNotEmpty())
    {
        check (after == before && reports.size() == 1 && reports[0].startsWith ("Arrangement not applied: "));
        return 0;
    }

    // What was applied lies in range: every channel program, the mode (1 or 2), in multi mode the setup.
    for (int i = 0; i < 16; ++i)
    {
        const auto row = ArrangementRecord::fields[(size_t)i].row;
        check (after[(size_t)i] >= engine.Params.min (row) && after[(size_t)i] <= engine.Params.max (row));
    }
    check (after[17] == 1 || (after[17] == 2 && after[16] >= engine.Params.min (2304) && after[16] <= engine.Params.max (2304)));
    check (reports.isEmpty());
    for (size_t i = 0; i < ArrangementRecord::fields.size(); ++i)
        check (after[i] == appliedValue (record, ArrangementRecord::fields[i]));
    return 0;
}
