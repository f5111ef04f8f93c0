// Loading the largest factory bank image into a bank, beside a plain copy of the same bytes.
#include "DataMBHolderClass.h"
#include "Factory_Banks_ZQ8.h"

#include <benchmark/benchmark.h>

namespace
{
    struct LargestImage
    {
        juce::MemoryBlock bytes;
        int type;
        int lastId;
    };

    LargestImage largestFactoryImage()
    {
        using F = Factory_Banks_ZQ8;
        const std::vector<LargestImage> images {
            { juce::MemoryBlock (F::zq8_program_data_dat, (size_t) F::zq8_program_data_datSize), OBJ_PROGRAM, 2304 },
            { juce::MemoryBlock (F::zq8_setup_data_dat, (size_t) F::zq8_setup_data_datSize), OBJ_SETUP, 2304 },
            { juce::MemoryBlock (F::zq8_fx_chain_data_dat, (size_t) F::zq8_fx_chain_data_datSize), OBJ_FXCHAIN, 6912 },
            { juce::MemoryBlock (F::zq8_keyMap_data_dat, (size_t) F::zq8_keyMap_data_datSize), OBJ_KEYMAP, 5120 },
            { juce::MemoryBlock (F::zq8_song_data_dat, (size_t) F::zq8_song_data_datSize), OBJ_SONG, 2560 },
        };
        return *std::max_element (images.begin(), images.end(),
                                  [] (const auto& a, const auto& b) { return a.bytes.getSize() < b.bytes.getSize(); });
    }

    void PlainCopyOfLargestBank (benchmark::State& state)
    {
        const auto image = largestFactoryImage();
        for (auto _ : state)
        {
            juce::MemoryBlock copy (image.bytes.getData(), image.bytes.getSize());
            benchmark::DoNotOptimize (copy.getData());
        }
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) image.bytes.getSize());
    }

    void LoadLargestBank (benchmark::State& state)
    {
        const auto image = largestFactoryImage();
        for (auto _ : state)
        {
            DataMBHolderClass bank;
            bank.Set_Data (image.type, image.bytes, 1, image.lastId, true);
            benchmark::DoNotOptimize (bank.getObjectSize (1));
        }
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) image.bytes.getSize());
    }
}

BENCHMARK (PlainCopyOfLargestBank);
BENCHMARK (LoadLargestBank);
