#pragma once

#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "MainComp.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "StandInPages.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

#include <string>
#include <vector>

/** A main view past its splash, with every real page, on a processor whose ports are the instrument
    simulator's (HOME in a temporary folder). */
class ViewOnSimulatorTest : public testsupport::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        VirtualMidi::clear();
        simulator = std::make_unique<testsupport::InstrumentSimulator>();
    }

    void TearDown() override
    {
        FileMan::setDialogAnswerer ({});
        if (window != nullptr && view != nullptr)
            window->removeChildComponent (view.get());
        view.reset();
        window.reset();
        processor.reset();
        simulator.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }

    /** Builds processor and view on the ports and ends the splash. */
    void start (int inputPort, int outputPort)
    {
        processor = testsupport::makeProcessorOnPorts (inputPort, outputPort);
        view = std::make_unique<MainComp> (processor.get());
        view->aboutPanel->timerCallback();
        testsupport::dispatchPending();
    }

    /** Starts on the simulator's own ports. */
    void startOnSimulator() { start (simulator->programInputPort(), simulator->programOutputPort()); }

    /** Builds processor and view on the simulator's ports, puts the view in a window on the desktop
        and ends the input block of the start-up mode change, so the simulator is heard at once. */
    void startOnScreen()
    {
        startOnSimulator();
        window = std::make_unique<testsupport::TestWindow> (1024, 798);
        window->addAndMakeVisible (*view);
        view->setTopLeftPosition (0, 0);
        processor->engine.timerCallback();
        testsupport::dispatchPending();
    }

    /** Objects first..last of a type in the program's bank (copies of object 1), as the USER bank
        of an instrument in use holds them. */
    void addUserObjects (int type, int first, int last)
    {
        processor->engine.getTransferLink().withBanks (
            [&] (VQ5Class& model)
            {
                auto& bank = *model.getBank (type);
                const auto object = bank.GetItem (1);
                for (int id = first; id <= last; ++id)
                    bank.SetItemX (id, object);
            });
    }

    /** A stand-in that records what the view asks of a page this program does not plug yet. */
    void standInFor (PageSlot& slot, const std::string& name, int panelCode)
    {
        testsupport::plugStandIn (*view, slot, name, panelCode, log);
    }

    /** True when a stand-in page wrote this entry to the log. */
    bool logged (const std::string& entry) const { return std::find (log.begin(), log.end(), entry) != log.end(); }

    /** Clicks a button of the top bar. */
    void clickBar (AppBar::Role role)
    {
        auto& button = *view->topBar->button (role);
        testsupport::mouseClick (button, button.getLocalBounds().getCentre());
        testsupport::dispatchPending();
    }

    int identityRequestsHeard() const
    {
        static const std::vector<int> identityRequest { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
        const auto heard = simulator->heard();
        return (int) std::count (heard.begin(), heard.end(), identityRequest);
    }

    /** What the simulator heard after the first `mark` messages. */
    std::vector<std::vector<int>> heardSince (size_t mark) const
    {
        const auto heard = simulator->heard();
        return { heard.begin() + (long) std::min (mark, heard.size()), heard.end() };
    }

    /** Runs the action and returns the messages the simulator heard from it, waiting until it heard
        at least `count` of them (and a little longer, for any that should not come). */
    std::vector<std::vector<int>> heardFrom (const std::function<void()>& action, size_t count)
    {
        const auto mark = simulator->heard().size();
        action();
        testsupport::waitFor ([&] { return simulator->heard().size() >= mark + count; });
        testsupport::dispatchPending (50);
        return heardSince (mark);
    }

    std::unique_ptr<testsupport::InstrumentSimulator> simulator;
    std::unique_ptr<EditrixAudioProcessor> processor;
    /** What stand-in pages plugged into the view record; it outlives the view. */
    std::vector<std::string> log;
    std::unique_ptr<testsupport::TestWindow> window;
    std::unique_ptr<MainComp> view;
};
