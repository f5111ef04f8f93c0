// Packing and unpacking a 1 MB block, each beside a plain copy of the same bytes into a new block:
// with the fastest method this processor has, and with the portable method that runs everywhere.
#include "SideBySide.h"
#include "nrvclass.h"

#include <benchmark/benchmark.h>

namespace
{
    juce::MemoryBlock megabyte()
    {
        juce::MemoryBlock block (1 << 20);
        juce::Random random (1);
        for (size_t i = 0; i < block.getSize(); ++i)
            block[i] = (char)random.nextInt (256);
        return block;
    }

    /** Baseline: copy the input into a new block; measure: the codec's result. Both are kept until
        the iteration's timing is over. */
    template <typename Codec> void codecBeside (benchmark::State& state, juce::MemoryBlock input, Codec&& codec)
    {
        {
            SideBySide timing (state);
            juce::MemoryBlock copy, result;
            for (auto _ : state)
            {
                timing.run ([&] { copy = juce::MemoryBlock (input.getData(), input.getSize()); },
                            [&] { result = codec (input); });
                benchmark::DoNotOptimize (copy.getData());
                benchmark::DoNotOptimize (result.getData());
                copy.reset();
                result.reset();
            }
        }
        state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)input.getSize());
    }

    void Pack (benchmark::State& state)
    {
        codecBeside (state, megabyte(), [] (juce::MemoryBlock& data) { return nrvclass().DATA_PACK (data, true); });
    }

    void Unpack (benchmark::State& state)
    {
        codecBeside (state, nrvclass().DATA_PACK (megabyte(), true),
                     [] (juce::MemoryBlock& septets) { return nrvclass().DATA_UN_PACK (septets); });
    }
    void PackPortable (benchmark::State& state)
    {
        codecBeside (state, megabyte(),
                     [] (juce::MemoryBlock& data)
                     {
                         juce::MemoryBlock out;
                         nrvclass::packInto (static_cast<const juce::uint8*> (data.getData()), data.getSize(), out,
                                             nrvclass::Method::portable);
                         return out;
                     });
    }

    void UnpackPortable (benchmark::State& state)
    {
        codecBeside (state, nrvclass().DATA_PACK (megabyte(), false),
                     [] (juce::MemoryBlock& septets)
                     {
                         juce::MemoryBlock out;
                         nrvclass::unpackInto (static_cast<const juce::uint8*> (septets.getData()), septets.getSize(), out,
                                               nrvclass::Method::portable);
                         return out;
                     });
    }
} // namespace

BENCHMARK (Pack)->UseManualTime()->Unit (benchmark::kMicrosecond)->Repetitions (3);
BENCHMARK (Unpack)->UseManualTime()->Unit (benchmark::kMicrosecond)->Repetitions (3);
BENCHMARK (PackPortable)->UseManualTime()->Unit (benchmark::kMicrosecond)->Repetitions (3);
BENCHMARK (UnpackPortable)->UseManualTime()->Unit (benchmark::kMicrosecond)->Repetitions (3);
