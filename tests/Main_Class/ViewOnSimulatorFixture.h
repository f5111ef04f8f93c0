#pragma once

#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "MainComp.h"
#include "ProcessorSupport.h"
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
        view.reset();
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

    int identityRequestsHeard() const
    {
        static const std::vector<int> identityRequest { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
        const auto heard = simulator->heard();
        return (int) std::count (heard.begin(), heard.end(), identityRequest);
    }

    /** True when a stand-in page wrote this entry to the log. */
    bool has (const std::string& entry) const { return std::find (log.begin(), log.end(), entry) != log.end(); }

    std::unique_ptr<testsupport::InstrumentSimulator> simulator;
    std::unique_ptr<EditrixAudioProcessor> processor;
    /** What stand-in pages plugged into the view record; it outlives the view. */
    std::vector<std::string> log;
    std::unique_ptr<MainComp> view;
};
