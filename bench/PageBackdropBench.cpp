// The pages that paint a backdrop of their own (the setup editor's ZONE and MIX pages, the drawbar
// page, the CONTROLS panel, the program editor's Common and FX sections), beside a plain copy of a
// finished picture of the page's size. The goal is the measure's own time (measure_ms, at most 4 ms):
// - PaintPage...: the page's own paint (without its controls), again and again;
// - FirstPaintPage...: the first paint of a page just built.
#include "B3drawers.h"
#include "EditrixAudioProcessor.h"
#include "ProgComm_CommonCont.h"
#include "ProgComm_FXCont.h"
#include "Setp_Mix.h"
#include "Setp_Zone.h"
#include "SideBySide.h"
#include "kontrols.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace
{
    using PageMaker = std::function<std::unique_ptr<juce::Component> (EditrixAudioProcessor&)>;

    /** A processor started in a fresh HOME (the built-in banks); the HOME goes with it. */
    class BenchProcessor
    {
    public:
        BenchProcessor() : previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
        {
            home.createDirectory();
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
            processor = std::make_unique<EditrixAudioProcessor>();
        }
        ~BenchProcessor()
        {
            processor.reset();
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            home.deleteRecursively();
        }

        juce::String previousHome;
        juce::File home = juce::File::createTempFile ("zq8pagehome");
        std::unique_ptr<EditrixAudioProcessor> processor;
    };

    void paintPageBeside (benchmark::State& state, bool first, const PageMaker& make)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        BenchProcessor bench;
        auto page = make (*bench.processor);
        juce::Image frame (juce::Image::ARGB, page->getWidth(), page->getHeight(), true);
        const auto picture = page->createComponentSnapshot (page->getLocalBounds());

        SideBySide timing (state);
        for (auto _ : state)
        {
            if (first)
                page = make (*bench.processor);
            juce::Graphics g (frame);
            timing.run ([&] { g.drawImageAt (picture, 0, 0); }, [&] { page->paint (g); });
            benchmark::DoNotOptimize (frame.getPixelAt (1, 1));
        }
    }

    const std::pair<const char*, PageMaker> backdropPages[] = {
        {"SetupZone", [] (EditrixAudioProcessor& p) { return std::make_unique<Setp_Zone> (p.engine); }},
        {"SetupMix", [] (EditrixAudioProcessor& p) { return std::make_unique<Setp_Mix> (p.engine); }},
        {"Drawbars",
         [] (EditrixAudioProcessor& p)
         {
             auto page = std::make_unique<B3drawers> (&p);
             page->setSize (944, 600);
             return page;
         }},
        {"Controls",
         [] (EditrixAudioProcessor& p)
         {
             auto page = std::make_unique<kontrols> (&p);
             page->SetPosition (0, 0, 1024, 700);
             return page;
         }},
        {"ProgramCommon", [] (EditrixAudioProcessor& p) { return std::make_unique<ProgComm_CommonCont> (p.engine); }},
        {"ProgramFX", [] (EditrixAudioProcessor& p) { return std::make_unique<ProgComm_FXCont> (p.engine); }},
    };

    const int registeredBackdropPages = []
    {
        for (const auto first : {false, true})
            for (const auto& [name, make] : backdropPages)
                benchmark::RegisterBenchmark ((juce::String (first ? "FirstPaintPage" : "PaintPage") + name).toRawUTF8(),
                                              [first, make = make] (benchmark::State& state)
                                              { paintPageBeside (state, first, make); })
                    ->UseManualTime()
                    ->Unit (benchmark::kMillisecond)
                    ->Repetitions (3);
        return 0;
    }();
} // namespace
