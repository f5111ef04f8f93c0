// Start time, peak resident memory and quit time of the program a user runs, beside a bare window.
//
//     zq8_memory_probe
//
// runs itself in fresh processes that share one fresh HOME: a bare JUCE window, the program's first
// start (no user bank files: the built-in banks) and a later start (the user bank files the first
// start wrote at quit). The program is the one the application builds: its main window with the
// processor and the main view, shown until the program selector (the first page) is painted after
// the one-second splash, whose second is then subtracted from the time. It prints each one's
// peak resident size and the ratio of a start's peak to the allowance: the bare window's peak plus
// twice the bytes of the banks loaded (at most 1.5). Needs a display (run it under xvfb-run on a
// machine without one).
//
//     zq8_memory_probe bare|program <start time>
//
// is one measured process (the benchmarks start it too): it prints the milliseconds from the start
// time (the parent's CLOCK_REALTIME in nanoseconds, taken just before it started this process) to
// the first page painted (less the splash's second), the peak resident bytes, the bank bytes, the
// milliseconds its quit took and the milliseconds to its first paint (the splash, for the program).
#include "AboutPanel.h"
#include "HelloWorldWindow.h"
#include "MainComp.h"
#include "MidiCntrState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <ctime>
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

    juce::int64 wallNanoseconds()
    {
        timespec t{};
        clock_gettime (CLOCK_REALTIME, &t);
        return (juce::int64)t.tv_sec * 1000000000 + t.tv_nsec;
    }

    /** Runs the message loop until the test holds (at most 10 s); false when it never did. */
    bool runUntil (const std::function<bool()>& test)
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (!test())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }
        return true;
    }

    /** Paints what the window still has to paint, now. */
    void paintNow (juce::Component& window)
    {
        if (auto* peer = window.getPeer())
            peer->performAnyPendingRepaintsNow();
    }

    struct Figures
    {
        double startMs = 0, peak = 0, bankBytes = 0, quitMs = 0, firstPaintMs = 0;
    };

    void print (const Figures& f)
    {
        std::cout << f.startMs << " " << (juce::int64)f.peak << " " << (juce::int64)f.bankBytes << " " << f.quitMs << " "
                  << f.firstPaintMs << std::endl;
    }

    /** The splash's time, as the program shows it. */
    constexpr double splashMs = 1000.0;

    /** A window like the program's main window, painted once. */
    Figures bareWindow (juce::int64 startTime)
    {
        Figures f;
        juce::DocumentWindow window ("ZQ8", juce::Colour (HelloWorldWindow::backgroundColour), 0, true);
        window.setTitleBarHeight (0);
        window.setVisible (true);
        window.setBounds (100, 0, 1024, 768);
        runUntil ([&] { return window.getPeer() != nullptr; });
        paintNow (window);
        f.startMs = f.firstPaintMs = (double)(wallNanoseconds() - startTime) / 1e6;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
        f.peak = (double)peakResidentBytes();
        return f;
    }

    /** The program's main window, shown until the program selector is painted, then closed. */
    Figures program (juce::int64 startTime)
    {
        Figures f;
        auto window = std::make_unique<HelloWorldWindow>();
        auto& view = *dynamic_cast<MainComp*> (window->getContentComponent());

        runUntil ([&] { return window->getPeer() != nullptr; });
        paintNow (*window);
        f.firstPaintMs = (double)(wallNanoseconds() - startTime) / 1e6;

        runUntil ([&] { return view.prgSel.page != nullptr && view.prgSel.page->isShowing(); });
        paintNow (*window);
        f.startMs = (double)(wallNanoseconds() - startTime) / 1e6 - splashMs;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
        f.peak = (double)peakResidentBytes();
        for (auto type : MidiCntrState::banksLoadedAtStart)
            f.bankBytes += (double)window->processor->engine.VQ5.getBank (type)->getImageSize();

        const auto quitStart = wallNanoseconds();
        window.reset();
        f.quitMs = (double)(wallNanoseconds() - quitStart) / 1e6;
        return f;
    }

    /** One measured process. */
    int measure (const juce::String& what, juce::int64 startTime)
    {
        // As in the program, the window system installs its own X error handlers.
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
        juce::ScopedJuceInitialiser_GUI gui;
        print (what == "bare" ? bareWindow (startTime) : program (startTime));
        return 0;
    }

    Figures runChild (const juce::String& what)
    {
        juce::ChildProcess child;
        const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
        if (!child.start (juce::StringArray{self, what, juce::String (wallNanoseconds())}, juce::ChildProcess::wantStdOut))
            return {};
        const auto words = juce::StringArray::fromTokens (child.readAllProcessOutput().trim(), false);
        return {words[0].getDoubleValue(), (double)words[1].getLargeIntValue(), (double)words[2].getLargeIntValue(),
                words[3].getDoubleValue(), words[4].getDoubleValue()};
    }

    void report (const char* name, const Figures& start, const Figures& bare)
    {
        constexpr double mib = 1024.0 * 1024.0;
        const auto allowed = bare.peak + 2.0 * start.bankBytes;
        std::cout << name << ": peak " << start.peak / mib << " MiB, banks " << start.bankBytes / mib << " MiB, allowance "
                  << allowed / mib << " MiB, ratio " << (allowed > 0 ? start.peak / allowed : 0.0)
                  << " (goal at most 1.5); splash painted after " << start.firstPaintMs << " ms, program selector painted after "
                  << start.startMs << " ms and the splash's second, quit " << start.quitMs << " ms" << std::endl;
    }
} // namespace

int main (int argc, char** argv)
{
    if (argc > 2)
        return measure (argv[1], juce::String (argv[2]).getLargeIntValue());

    const auto home = juce::File::createTempFile ("zq8memoryprobe");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    const auto bare = runChild ("bare");
    const auto first = runChild ("program");
    const auto later = runChild ("program");
    home.deleteRecursively();

    std::cout << "bare window: peak " << bare.peak / (1024.0 * 1024.0) << " MiB, start " << bare.startMs << " ms" << std::endl;
    report ("first start (built-in banks)", first, bare);
    report ("later start (user bank files)", later, bare);
    return bare.peak > 0 && first.peak > 0 && later.peak > 0 ? 0 : 1;
}
