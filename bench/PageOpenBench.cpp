// Opening each main page of the main view at 1024 x 768: the page built (the first time), laid out,
// shown and the view painted into a picture, beside a plain copy of a finished picture of the view.
// The goal is the measure's own time (measure_ms): at most 16 ms the first time (OpenFirst..., a
// fresh view, no picture decoded yet) and 4 ms later (Open..., the page shown again after another).
#include "AboutPanel.h"
#include "EditrixAudioProcessor.h"
#include "MainComp.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace
{
    using Opener = std::function<void (MainComp&)>;

    void dispatch()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    /** A processor without ports in a fresh HOME (the built-in banks); the HOME goes with it. */
    class ViewBench
    {
    public:
        ViewBench() : previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
        {
            home.createDirectory();
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
            processor = std::make_unique<EditrixAudioProcessor>();
        }
        ~ViewBench()
        {
            view.reset();
            processor.reset();
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            home.deleteRecursively();
        }

        /** A new view, past its splash, with no picture decoded before it. */
        MainComp& freshView()
        {
            view.reset();
            juce::ImageCache::releaseUnusedImages();
            view = std::make_unique<MainComp> (processor.get());
            if (view->aboutPanel != nullptr)
                view->aboutPanel->timerCallback();
            dispatch();
            view->setSize (1024, 768);
            return *view;
        }

        juce::String previousHome;
        juce::File home = juce::File::createTempFile ("zq8openhome");
        std::unique_ptr<EditrixAudioProcessor> processor;
        std::unique_ptr<MainComp> view;
    };

    const std::pair<const char*, Opener> openPages[] = {
        {"ProgramSelector", [] (MainComp& v) { v.show_PRGSEL (true, 0, 1); }},
        {"SetupSelector", [] (MainComp& v) { v.show_STPSEL (true, 0, 1); }},
        {"ChainSelector", [] (MainComp& v) { v.show_FXCSEL (true, 0, 0, 1, false); }},
        {"ProgramEditor", [] (MainComp& v) { v.show_PROGRAM_CHANNEL (true, 0); }},
        {"SetupEditor", [] (MainComp& v) { v.show_SETUP_EDIT (true, 0, 1); }},
        {"Mixer", [] (MainComp& v) { v.show_MIXER (true); }},
        {"Controls", [] (MainComp& v) { v.show_SLIDERSCNT (true); }},
        {"ProgramView", [] (MainComp& v) { v.show_VinfoP (true, 0); }},
    };
    constexpr size_t openPageCount = sizeof (openPages) / sizeof (openPages[0]);

    void openBeside (benchmark::State& state, bool first, size_t index)
    {
        const auto& open = openPages[index].second;
        const auto& other = openPages[(index + 1) % openPageCount].second;
        juce::ScopedJuceInitialiser_GUI gui;
        ViewBench bench;
        auto* view = &bench.freshView();
        juce::Image frame (juce::Image::RGB, 1024, 768, true);
        const auto picture = view->createComponentSnapshot (view->getLocalBounds());
        const auto openAndPaint = [&]
        {
            open (*view);
            dispatch();
            juce::Graphics g (frame);
            view->paintEntireComponent (g, false);
        };

        SideBySide timing (state);
        for (auto _ : state)
        {
            if (first)
                view = &bench.freshView();
            else
                other (*view); // another page first
            dispatch();
            timing.run (
                [&]
                {
                    juce::Graphics g (frame);
                    g.drawImageAt (picture, 0, 0);
                },
                openAndPaint);
            benchmark::DoNotOptimize (frame.getPixelAt (512, 384));
        }
    }

    const int registeredOpenPages = []
    {
        for (const auto first : {true, false})
            for (size_t i = 0; i < openPageCount; ++i)
                benchmark::RegisterBenchmark ((juce::String (first ? "OpenFirst" : "Open") + openPages[i].first).toRawUTF8(),
                                              [first, i] (benchmark::State& state) { openBeside (state, first, i); })
                    ->UseManualTime()
                    ->Unit (benchmark::kMillisecond)
                    ->Repetitions (3);
        return 0;
    }();
} // namespace
