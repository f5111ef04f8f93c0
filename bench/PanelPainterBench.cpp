// Every painter of the panel set painting a 1024 x 768 frame with the software renderer, beside a
// plain copy of a finished 1024 x 768 picture into the same frame. The goal is the measure's own
// time (measure_ms, at most 4 ms); the ratio shows it against the copy.
// - Paint...: the same size painted again and again (a repaint);
// - Resize...: every paint at a size not painted before, as in every frame of a window resize
//   (1024 x 768 down to 825 x 569 and again), the painter's kept pieces of earlier sizes in place;
// - FirstPaint...: a painter that has painted nothing yet, at 1024 x 768 (the first paint of the
//   program's first page): no panel picture or stretched piece kept, the pictures decoded once in
//   the process (painters made while another lives share them; the first one decodes them).
#include "FeelAndLook.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{
    constexpr int frameWidth = 1024, frameHeight = 768;

    using Painter = std::function<void (FeelAndLook&, juce::Graphics&, int w, int h)>;

    enum class Sizes
    {
        same,
        resize,
        first
    };

    void paintBeside (benchmark::State& state, Sizes sizes, const Painter& paint)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        auto painter = std::make_unique<FeelAndLook>();
        juce::Image frame (juce::Image::RGB, frameWidth, frameHeight, true);
        juce::Image picture (juce::Image::RGB, frameWidth, frameHeight, true);
        {
            juce::Graphics g (picture);
            FeelAndLook().MakeRackPanelCNTallum (g, 0, 0, frameWidth, frameHeight, 0x44000000);
        }

        SideBySide timing (state);
        int step = 0;
        for (auto _ : state)
        {
            if (sizes == Sizes::first)
            {
                painter = std::make_unique<FeelAndLook>();
                juce::ImageCache::releaseUnusedImages();
            }
            const auto shrink = sizes == Sizes::resize ? step++ % 200 : 0;
            juce::Graphics g (frame);
            timing.run ([&] { g.drawImageAt (picture, 0, 0); },
                        [&] { paint (*painter, g, frameWidth - shrink, frameHeight - shrink); });
            benchmark::DoNotOptimize (frame.getPixelAt (512, 384));
        }
    }

    const std::pair<const char*, Painter> panelPainters[] = {
        {"RackPanelLightGloss",
         [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeRackPanelCNTallum (g, 0, 0, w, h, 0x44000000); }},
        {"RackPanelFullGloss",
         [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeRackPanelCNTallum (g, 0, 0, w, h, 0xff000000); }},
        {"SelectorPanel",
         [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeRackPanelSEL (g, 0, 0, w, h, 0xff161616); }},
        {"DisplayPlate",
         [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeLCDFrame (g, 0, 0, w, h, w - 10, h - 10); }},
        {"FramedBox", [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeRamka (g, 6, 6, w - 12, h - 12); }},
        {"FlatRackPanel", [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeRackPanelCNT (g, 0, 0, w, h, 0); }},
        {"GradientPanel", [] (FeelAndLook& p, juce::Graphics& g, int w, int h) { p.MakeRackPanel (g, 0, 0, w, h, 0); }},
    };

    const int registeredPainters = []
    {
        const std::pair<const char*, Sizes> kinds[] = {
            {"Paint", Sizes::same}, {"Resize", Sizes::resize}, {"FirstPaint", Sizes::first}};
        for (const auto& [prefix, sizes] : kinds)
            for (const auto& [name, paint] : panelPainters)
                benchmark::RegisterBenchmark ((juce::String (prefix) + name).toRawUTF8(),
                                              [sizes = sizes, paint = paint] (benchmark::State& state)
                                              { paintBeside (state, sizes, paint); })
                    ->UseManualTime()
                    ->Unit (benchmark::kMillisecond)
                    ->Repetitions (3);
        return 0;
    }();
} // namespace
