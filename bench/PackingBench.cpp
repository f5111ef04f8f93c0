// Packing and unpacking a 1 MB block beside a plain copy of the same bytes.
#include "nrvclass.h"

#include <benchmark/benchmark.h>

namespace
{
    juce::MemoryBlock megabyte()
    {
        juce::MemoryBlock block (1 << 20);
        juce::Random random (1);
        for (size_t i = 0; i < block.getSize(); ++i)
            block[i] = (char) random.nextInt (256);
        return block;
    }

    void PlainCopy (benchmark::State& state)
    {
        const auto data = megabyte();
        for (auto _ : state)
        {
            juce::MemoryBlock copy (data.getData(), data.getSize());
            benchmark::DoNotOptimize (copy.getData());
        }
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) data.getSize());
    }

    void Pack (benchmark::State& state)
    {
        const auto data = megabyte();
        nrvclass codec;
        for (auto _ : state)
            benchmark::DoNotOptimize (codec.DATA_PACK (data, true).getData());
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) data.getSize());
    }

    void Unpack (benchmark::State& state)
    {
        nrvclass codec;
        auto packed = codec.DATA_PACK (megabyte(), true);
        for (auto _ : state)
            benchmark::DoNotOptimize (codec.DATA_UN_PACK (packed).getData());
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) (1 << 20));
    }
}

BENCHMARK (PlainCopy);
BENCHMARK (Pack);
BENCHMARK (Unpack);
