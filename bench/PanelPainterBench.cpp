// Every painter of the panel set painting a 1024 x 768 frame with the software renderer, beside a
// plain copy of a finished 1024 x 768 picture into the same frame. The goal is the measure's own
// time (measure_ms, at most 4 ms); the ratio shows it against the copy.
#include "FeelAndLook.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{
    constexpr int frameWidth = 1024, frameHeight = 768;

    void paintBeside (benchmark::State& state, const std::function<void (FeelAndLook&, juce::Graphics&)>& paint)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        FeelAndLook painter;
        juce::Image frame (juce::Image::RGB, frameWidth, frameHeight, true);
        juce::Image picture (juce::Image::RGB, frameWidth, frameHeight, true);
        {
            juce::Graphics g (picture);
            painter.MakeRackPanelCNTallum (g, 0, 0, frameWidth, frameHeight, 0x44000000);
        }

        SideBySide timing (state);
        for (auto _ : state)
        {
            juce::Graphics g (frame);
            timing.run ([&] { g.drawImageAt (picture, 0, 0); }, [&] { paint (painter, g); });
            benchmark::DoNotOptimize (frame.getPixelAt (512, 384));
        }
    }

    void PaintRackPanelLightGloss (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g)
                     { p.MakeRackPanelCNTallum (g, 0, 0, frameWidth, frameHeight, 0x44000000); });
    }

    void PaintRackPanelFullGloss (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g)
                     { p.MakeRackPanelCNTallum (g, 0, 0, frameWidth, frameHeight, 0xff000000); });
    }

    void PaintSelectorPanel (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g)
                     { p.MakeRackPanelSEL (g, 0, 0, frameWidth, frameHeight, 0xff161616); });
    }

    void PaintDisplayPlate (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g)
                     { p.MakeLCDFrame (g, 0, 0, frameWidth, frameHeight, frameWidth - 10, frameHeight - 10); });
    }

    void PaintFramedBox (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRamka (g, 6, 6, frameWidth - 12, frameHeight - 12); });
    }

    void PaintFlatRackPanel (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelCNT (g, 0, 0, frameWidth, frameHeight, 0); });
    }

    void PaintGradientPanel (benchmark::State& state)
    {
        paintBeside (state, [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanel (g, 0, 0, frameWidth, frameHeight, 0); });
    }
} // namespace

BENCHMARK (PaintRackPanelLightGloss)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (PaintRackPanelFullGloss)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (PaintSelectorPanel)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (PaintDisplayPlate)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (PaintFramedBox)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (PaintFlatRackPanel)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
BENCHMARK (PaintGradientPanel)->UseManualTime()->Unit (benchmark::kMillisecond)->Repetitions (3);
