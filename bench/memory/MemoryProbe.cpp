// Peak resident memory after start, beside what a bare window costs.
//
//     zq8_memory_probe
//
// runs itself three times in fresh processes that share one fresh HOME: a bare JUCE window, the
// program's first start (no user bank files: the built-in banks) and a later start (the user bank
// files the first start wrote at quit). It prints each one's peak resident size and the ratio of a
// start's peak to the allowance: the bare window's peak plus twice the bytes of the banks loaded.
// Needs a display (run it under xvfb-run on a machine without one).
#include "MidiCntrState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

namespace
{
    /** The peak resident size of this process so far, in bytes. */
    juce::int64 peakResidentBytes()
    {
        for (const auto& line : juce::StringArray::fromLines (juce::File ("/proc/self/status").loadFileAsString()))
            if (line.startsWith ("VmHWM:"))
                return line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue() * 1024;
        return 0;
    }

    /** A window like the program's main window, shown for a moment. */
    void showWindowFor (int milliseconds)
    {
        juce::DocumentWindow window ("ZQ8", juce::Colour (0xff191919), juce::DocumentWindow::allButtons);
        window.centreWithSize (1024, 768);
        window.setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    /** One measured process: "bare" shows the window only, "start" starts the engine first. */
    int measure (const juce::String& what)
    {
        // As in the program, the window system installs its own X error handlers.
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
        juce::ScopedJuceInitialiser_GUI gui;
        juce::int64 bankBytes = 0;
        std::unique_ptr<MidiCntrState> engine;
        if (what == "start")
        {
            engine = std::make_unique<MidiCntrState>();
            for (auto type : MidiCntrState::banksLoadedAtStart)
                bankBytes += (juce::int64)engine->VQ5.getBank (type)->getImageSize();
        }
        showWindowFor (300);
        std::cout << peakResidentBytes() << " " << bankBytes << std::endl;
        return 0;
    }

    struct Figures
    {
        double peak = 0, bankBytes = 0;
    };

    Figures runChild (const juce::String& what)
    {
        juce::ChildProcess child;
        const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
        if (!child.start (juce::StringArray{self, what}, juce::ChildProcess::wantStdOut))
            return {};
        const auto words = juce::StringArray::fromTokens (child.readAllProcessOutput().trim(), false);
        return {(double)words[0].getLargeIntValue(), (double)words[1].getLargeIntValue()};
    }

    void report (const char* name, const Figures& start, const Figures& bare)
    {
        constexpr double mib = 1024.0 * 1024.0;
        const auto allowed = bare.peak + 2.0 * start.bankBytes;
        std::cout << name << ": peak " << start.peak / mib << " MiB, banks " << start.bankBytes / mib << " MiB, allowed "
                  << allowed / mib << " MiB, ratio " << (allowed > 0 ? start.peak / allowed : 0.0) << std::endl;
    }
} // namespace

int main (int argc, char** argv)
{
    if (argc > 1)
        return measure (argv[1]);

    const auto home = juce::File::createTempFile ("zq8memoryprobe");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    const auto bare = runChild ("bare");
    const auto first = runChild ("start");
    const auto later = runChild ("start");
    home.deleteRecursively();

    std::cout << "bare window: peak " << bare.peak / (1024.0 * 1024.0) << " MiB" << std::endl;
    report ("first start (built-in banks)", first, bare);
    report ("later start (user bank files)", later, bare);
    return bare.peak > 0 && first.peak > 0 && later.peak > 0 ? 0 : 1;
}
