// Quit: the engine's writes when it goes, beside writing the settings file and every user bank file
// with FileMan's whole-file writer (what a quit wrote before it left unchanged banks alone): at most
// 1.5. Every whole-file write waits until the disc holds the file (the stream's flush syncs it):
// on a disc that takes 0.1 to 0.3 s a file, which is where a quit's seconds went.
// - Quit: nothing edited (the quit writes the settings file only);
// - QuitAfterEdits: every bank edited, so that the quit writes every file too.
#include "FileMan.h"
#include "MidiCntrState.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    struct Written
    {
        juce::File file;
        juce::MemoryBlock bytes;
    };

    /** The files a quit writes and the bytes it writes into them, taken from one quit. */
    std::vector<Written> writesAtQuit()
    {
        {
            MidiCntrState first; // the first start writes the user bank files at quit
        }
        std::vector<Written> written{{FileMan::SettingsFile(), {}}};
        for (auto type : MidiCntrState::banksLoadedAtStart)
            if (type != OBJ_ARP)
                written.push_back ({VQ5Class::userBankFile (type), {}});
        {
            MidiCntrState later;
        }
        for (auto& w : written)
            w.bytes = FileMan::readWholeFile (w.file);
        return written;
    }

    void quitBeside (benchmark::State& state, bool edited)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        const auto previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        const auto home = juce::File::createTempFile ("zq8quithome");
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        {
            const auto written = writesAtQuit();
            juce::int64 bytes = 0;
            for (const auto& w : written)
                bytes += (juce::int64)w.bytes.getSize();

            SideBySide timing (state);
            for (auto _ : state)
            {
                auto engine = std::make_unique<MidiCntrState>();
                if (edited)
                    for (const auto type : MidiCntrState::banksLoadedAtStart)
                        if (auto* bank = engine->VQ5.getBank (type); bank != nullptr && bank->ItemExists (1))
                            bank->SetInt8 (1, 30, bank->GetInt8 (1, 30));
                timing.run (
                    [&]
                    {
                        for (const auto& w : written)
                            FileMan::SaveFileI (w.file, w.bytes);
                    },
                    [&] { engine.reset(); });
            }
            state.SetBytesProcessed (state.iterations() * bytes);
        }

        setenv ("HOME", previousHome.toRawUTF8(), 1);
        home.deleteRecursively();
    }
    void Quit (benchmark::State& state)
    {
        quitBeside (state, false);
    }
    void QuitAfterEdits (benchmark::State& state)
    {
        quitBeside (state, true);
    }
} // namespace

BENCHMARK (Quit)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (QuitAfterEdits)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
