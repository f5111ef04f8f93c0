// The engine's whole start (settings, the eight banks from user bank files, the parameter table and
// the edit buffers) beside reading the same files' bytes, so the ratio is visible.
#include "FileMan.h"
#include "MidiCntrState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    /** A HOME holding a settings file and the user bank files that a first start and quit leave. */
    class BenchHome
    {
    public:
        BenchHome()
        {
            previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
            folder = juce::File::createTempFile ("zq8benchhome");
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);

            {
                MidiCntrState firstStart;
                // The arpeggiator presets are never written at quit; give them a user file too.
                MidiCntrState::SaveFiles (firstStart.VQ5.getBank (OBJ_ARP) != nullptr
                                              ? firstStart.VQ5.getBank (OBJ_ARP)->GetImage()
                                              : juce::MemoryBlock(),
                                          VQ5Class::userBankFile (OBJ_ARP));
            }

            files.add (FileMan::SettingsFile());
            for (auto type : MidiCntrState::banksLoadedAtStart)
                files.add (VQ5Class::userBankFile (type));
        }

        ~BenchHome()
        {
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            folder.deleteRecursively();
        }

        juce::Array<juce::File> files;

    private:
        juce::File folder;
        juce::String previousHome;
    };

    juce::int64 totalSize (const juce::Array<juce::File>& files)
    {
        juce::int64 total = 0;
        for (const auto& file : files)
            total += file.getSize();
        return total;
    }

    void ReadStartFiles (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        BenchHome home;
        for (auto _ : state)
            for (const auto& file : home.files)
            {
                juce::MemoryBlock bytes;
                file.loadFileAsData (bytes);
                benchmark::DoNotOptimize (bytes.getData());
            }
        state.SetBytesProcessed (state.iterations() * totalSize (home.files));
    }

    void EngineStart (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        BenchHome home;
        for (auto _ : state)
        {
            auto engine = std::make_unique<MidiCntrState>();
            benchmark::DoNotOptimize (engine.get());

            // Quitting writes the files again; it is not part of the start.
            state.PauseTiming();
            engine.reset();
            state.ResumeTiming();
        }
        state.SetBytesProcessed (state.iterations() * totalSize (home.files));
    }
}

BENCHMARK (ReadStartFiles)->Unit (benchmark::kMillisecond);
BENCHMARK (EngineStart)->Unit (benchmark::kMillisecond);
