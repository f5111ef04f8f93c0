// A dump from the instrument through to the page that shows it: the message taken in by the engine
// (as the MIDI input hands it over), the page's refresh, and a paint of the page into a picture,
// beside the least that work needs: reading the object once and painting the page from its kept
// backdrop. Goal: at most 2.
// - RefreshProgramEdit: a dump of the common section of channel 1's program, program edit page;
// - RefreshSetupZone, RefreshSetupMix: a dump of zone 1 of the setup edit buffer, the setup editor
//   on its ZONE and MIX pages.
#include "EditrixAudioProcessor.h"
#include "ObjProgramEditClass.h"
#include "ProgramEdit.h"
#include "SetupEdit.h"
#include "SideBySide.h"
#include "SimulatorObjects.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    using Bytes = testsupport::SimulatorObjects::Bytes;

    /** The main area of a 1024 x 768 view, where the pages are shown. */
    constexpr std::array<int, 4> mainArea{16, 64, 992, 684};

    /** A processor without ports, started in a fresh HOME (the built-in banks), and the instrument's
        objects to make dumps from. */
    class RefreshBench
    {
    public:
        RefreshBench() : previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
        {
            home.createDirectory();
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
            processor = std::make_unique<EditrixAudioProcessor>();
            programs.Set_Data (OBJ_PROGRAM, processor->engine.VQ5.getBank (OBJ_PROGRAM)->GetImage(), 1,
                               VQ5Class::lastIdAtLoad (OBJ_PROGRAM), true);
            objects = std::make_unique<testsupport::SimulatorObjects> (programs, edits);
        }
        ~RefreshBench()
        {
            objects.reset();
            processor.reset();
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            home.deleteRecursively();
        }

        MidiCntrState& engine() { return processor->engine; }

        /** The instrument's answer to a dump request of the type, slot, part and index. */
        juce::MidiMessage dump (int type, int slot, int part, int index)
        {
            const auto answers = objects->answer ({0xF0, 0x07, 0x44, 0x03, 0x00, (juce::uint8)type, 0, 0, (juce::uint8)slot,
                                                   (juce::uint8)part, (juce::uint8)index, 0, 0xF7});
            jassert (!answers.empty());
            return juce::MidiMessage (answers.front().data(), (int)answers.front().size());
        }

        /** The engine takes the message in as its MIDI input hands it over, and the pages hear of it. */
        void takeIn (const juce::MidiMessage& message)
        {
            engine().handleIncomingMidiMessage (nullptr, message);
            testsupport::dispatchPending (1);
        }

        juce::String previousHome;
        juce::File home = juce::File::createTempFile ("zq8refreshhome");
        std::unique_ptr<EditrixAudioProcessor> processor;
        DataMBHolderClass programs;
        std::array<EditDataClass, 16> edits;
        std::unique_ptr<testsupport::SimulatorObjects> objects;
    };

    /** Times the refresh (message taken in, then painted) beside reading once and painting. */
    void refreshBeside (benchmark::State& state, juce::Component& page, const juce::MidiMessage& dump,
                        const std::function<void()>& readOnce, RefreshBench& bench)
    {
        juce::Image frame (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
        const auto paint = [&]
        {
            juce::Graphics g (frame);
            page.paintEntireComponent (g, false);
        };
        paint();

        SideBySide timing (state);
        for (auto _ : state)
        {
            timing.run (
                [&]
                {
                    readOnce();
                    paint();
                },
                [&]
                {
                    bench.takeIn (dump);
                    paint();
                });
            benchmark::DoNotOptimize (frame.getPixelAt (1, 1));
        }
    }

    void RefreshProgramEdit (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        RefreshBench bench;

        // The first program the program edit page (not the organ page) shows.
        ProgramEdit page (bench.processor.get());
        for (int id = 1; id <= 2304 && !page.isVisible(); ++id)
        {
            bench.engine().EDIT_Program_Load (0, id);
            bench.edits[0].SetData (bench.engine().copyProgramEdit (0));
            page.RestoreMe (0, mainArea);
        }
        testsupport::dispatchPending();

        refreshBeside (
            state, page, bench.dump (2, 0, 0, 0),
            [&]
            {
                ObjProgramEditClass program;
                program.SetProgram (bench.engine().copyProgramEdit (0));
                benchmark::DoNotOptimize (program.exists());
            },
            bench);
    }

    void refreshSetupPage (benchmark::State& state, int pageNumber)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        RefreshBench bench;
        bench.objects->loadSetupEdit (bench.engine().VQ5.getBank (OBJ_SETUP)->GetItem (1));
        SetupEdit editor (bench.engine());
        editor.ShowMe (1, mainArea[0], mainArea[1], mainArea[2], mainArea[3]);
        editor.SetZoneControls (0, pageNumber);
        testsupport::dispatchPending();

        refreshBeside (
            state, editor, bench.dump (11, 0, 2, 0),
            [&]
            {
                juce::MemoryBlock zone;
                bench.engine().VQ5.SetupEdit->ExportZONE (0, zone);
                benchmark::DoNotOptimize (zone.getData());
            },
            bench);
    }

    void RefreshSetupZone (benchmark::State& state)
    {
        refreshSetupPage (state, SetupEdit::ZonePage);
    }
    void RefreshSetupMix (benchmark::State& state)
    {
        refreshSetupPage (state, SetupEdit::MixPage);
    }
} // namespace

BENCHMARK (RefreshProgramEdit)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (RefreshSetupZone)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (RefreshSetupMix)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
