// The engine's whole start (settings, the eight banks, the parameter table and the edit buffers),
// measured beside a baseline in the same run:
// - EngineStart: a start from user bank files beside reading the same files' bytes;
// - EngineStartFactory: a start from the built-in factory banks beside a start from user files;
// - EngineStartFaultFree: EngineStart with the allocator keeping its memory (FaultFreeMemory), so
//   that neither side pays page faults and the ratio shows the engine's own work.
// Every start and every read keeps what it made until its timing is over, so the baseline and the
// measure touch the same amount of fresh memory.
#include "FaultFreeMemory.h"
#include "FileMan.h"
#include "MidiCntrState.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    void useHome (const juce::File& folder)
    {
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    /** HOME folders for the starts, restored at the end. */
    class BenchHomes
    {
    public:
        BenchHomes() : previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {})) {}

        ~BenchHomes()
        {
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            for (auto& folder : folders)
                folder.deleteRecursively();
        }

        /** A fresh, empty HOME (made current). */
        juce::File emptyHome()
        {
            folders.add (juce::File::createTempFile ("zq8benchhome"));
            folders.getReference (folders.size() - 1).createDirectory();
            useHome (folders.getLast());
            return folders.getLast();
        }

        /** A HOME holding a settings file and every user bank file a start reads (made current). */
        juce::File homeWithUserFiles()
        {
            auto folder = emptyHome();
            {
                MidiCntrState firstStart;
                // The arpeggiator presets are never written at quit; give them a user file too.
                MidiCntrState::SaveFiles (firstStart.VQ5.getBank (OBJ_ARP)->GetImage(), VQ5Class::userBankFile (OBJ_ARP));
            }
            return folder;
        }

    private:
        juce::String previousHome;
        juce::Array<juce::File> folders;
    };

    juce::Array<juce::File> startFiles()
    {
        juce::Array<juce::File> files{FileMan::SettingsFile()};
        for (auto type : MidiCntrState::banksLoadedAtStart)
            files.add (VQ5Class::userBankFile (type));
        return files;
    }

    void EngineStart (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        BenchHomes homes;
        homes.homeWithUserFiles();
        const auto files = startFiles();
        juce::int64 bytes = 0;
        for (const auto& file : files)
            bytes += file.getSize();

        {
            SideBySide timing (state);
            std::vector<juce::MemoryBlock> read;
            std::unique_ptr<MidiCntrState> engine;
            for (auto _ : state)
            {
                timing.run (
                    [&]
                    {
                        for (const auto& file : files)
                            read.push_back (FileMan::readWholeFile (file));
                    },
                    [&] { engine = std::make_unique<MidiCntrState>(); });
                benchmark::DoNotOptimize (read.back().getData());
                read.clear();
                engine.reset(); // quitting writes the files again; it is not part of the start
            }
        }
        state.SetBytesProcessed (state.iterations() * bytes);
    }

    void EngineStartFaultFree (benchmark::State& state)
    {
        FaultFreeMemory keep;
        EngineStart (state);
    }

    void EngineStartFactory (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        BenchHomes homes;
        const auto withFiles = homes.homeWithUserFiles();
        const auto withoutFiles = homes.emptyHome();

        SideBySide timing (state);
        std::unique_ptr<MidiCntrState> fromFiles, fromFactory;
        for (auto _ : state)
        {
            timing.run (
                [&]
                {
                    useHome (withFiles);
                    fromFiles = std::make_unique<MidiCntrState>();
                },
                [&]
                {
                    useHome (withoutFiles);
                    fromFactory = std::make_unique<MidiCntrState>();
                });
            useHome (withFiles);
            fromFiles.reset();
            useHome (withoutFiles);
            fromFactory.reset();
            // Quitting wrote user bank files; the next factory start must not find them.
            for (auto type : MidiCntrState::banksLoadedAtStart)
                VQ5Class::userBankFile (type).deleteFile();
        }
    }
} // namespace

BENCHMARK (EngineStart)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (EngineStartFaultFree)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (EngineStartFactory)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
