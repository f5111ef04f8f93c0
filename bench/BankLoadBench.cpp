// Loading factory bank images into banks, over the ids the engine indexes at start, beside a plain
// copy of the same bytes: the largest bank alone and the eight banks of a start together, and the
// eight again with the allocator keeping its memory (FaultFreeMemory): no page faults on either side.
#include "DataMBHolderClass.h"
#include "FaultFreeMemory.h"
#include "Factory_Banks_ZQ8.h"
#include "MidiCntrState.h"
#include "SideBySide.h"
#include "VQ5Class.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
    struct BankImage
    {
        int type;
        const char* data;
        size_t size;
    };

    const char* factoryData (int type, int& size)
    {
        using F = Factory_Banks_ZQ8;
        const struct
        {
            int type;
            const char* const* data;
            const int* size;
        } table[] = {
            {OBJ_PROGRAM, &F::zq8_program_data_dat, &F::zq8_program_data_datSize},
            {OBJ_SETUP, &F::zq8_setup_data_dat, &F::zq8_setup_data_datSize},
            {OBJ_FXCHAIN, &F::zq8_fx_chain_data_dat, &F::zq8_fx_chain_data_datSize},
            {OBJ_KEYMAP, &F::zq8_keyMap_data_dat, &F::zq8_keyMap_data_datSize},
            {OBJ_INTONATION, &F::zq8_pat_int_data_dat, &F::zq8_pat_int_data_datSize},
            {OBJ_SHIFTPATTERN, &F::zq8_pat_shift_data_dat, &F::zq8_pat_shift_data_datSize},
            {OBJ_VELPATTERN, &F::zq8_pat_vel_data_dat, &F::zq8_pat_vel_data_datSize},
            {OBJ_ARP, &F::zq8_arp_data_dat, &F::zq8_arp_data_datSize},
        };
        for (const auto& row : table)
            if (row.type == type)
            {
                size = *row.size;
                return *row.data;
            }
        size = 0;
        return nullptr;
    }

    /** The factory images of the banks the engine loads at start. */
    std::vector<BankImage> startBanks()
    {
        std::vector<BankImage> banks;
        for (const auto type : MidiCntrState::banksLoadedAtStart)
        {
            int size = 0;
            const auto* data = factoryData (type, size);
            banks.push_back ({type, data, (size_t)size});
        }
        return banks;
    }

    std::vector<BankImage> largestBank()
    {
        const auto banks = startBanks();
        return {*std::max_element (banks.begin(), banks.end(), [] (const auto& a, const auto& b) { return a.size < b.size; })};
    }

    /** Baseline: copy every image into a block of its own; measure: load every image into a bank.
        Both keep what they made until the iteration's timing is over, so both touch the same amount
        of fresh memory. */
    void loadBeside (benchmark::State& state, const std::vector<BankImage>& banks)
    {
        std::vector<juce::MemoryBlock> blocks;
        std::vector<std::unique_ptr<DataMBHolderClass>> loaded;
        size_t bytes = 0;
        for (const auto& bank : banks)
            bytes += bank.size;

        {
            SideBySide timing (state);
            for (auto _ : state)
            {
                timing.run (
                    [&]
                    {
                        for (const auto& bank : banks)
                            blocks.emplace_back (bank.data, bank.size);
                    },
                    [&]
                    {
                        for (const auto& bank : banks)
                        {
                            loaded.push_back (std::make_unique<DataMBHolderClass>());
                            loaded.back()->Set_Data (bank.type, juce::MemoryBlock (bank.data, bank.size), 1,
                                                     VQ5Class::lastIdAtLoad (bank.type), true);
                        }
                    });
                benchmark::DoNotOptimize (loaded.back()->getObjectSize (1));
                blocks.clear();
                loaded.clear();
            }
        }
        state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)bytes);
        state.counters["bank_bytes"] = (double)bytes;
    }

    void LoadLargestBank (benchmark::State& state)
    {
        loadBeside (state, largestBank());
    }
    void LoadAllBanks (benchmark::State& state)
    {
        loadBeside (state, startBanks());
    }
    void LoadAllBanksFaultFree (benchmark::State& state)
    {
        FaultFreeMemory keep;
        loadBeside (state, startBanks());
    }
} // namespace

BENCHMARK (LoadLargestBank)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (LoadAllBanks)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (LoadAllBanksFaultFree)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
