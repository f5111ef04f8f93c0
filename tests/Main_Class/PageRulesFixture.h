#pragma once

#include "LinkedEngineTest.h"
#include "MainComp.h"
#include "MidiRecorder.h"
#include "ProcessorSupport.h"
#include "StandInPages.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

/** How often the mode row was sent with this mode on the recorded wire. */
inline int modeRunsOnWire (const testsupport::MidiRecorder& wire, int mode)
{
    const auto run = testsupport::runOn (1, { 12, 0, 0, 0, 11 }, 64, mode);
    const auto sent = wire.messageBytes();
    int count = 0;
    for (size_t i = 0; i + run.size() <= sent.size(); ++i)
        count += std::equal (run.begin(), run.end(), sent.begin() + (long) i) ? 1 : 0;
    return count;
}

/** A main view past its splash, on a processor whose output is a recording device, with a
    recording stand-in page in every page slot. */
class PageRulesTest : public testsupport::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        VirtualMidi::clear();
        wire = std::make_unique<testsupport::MidiRecorder> ("Wire");
        processor = testsupport::makeProcessorOnPorts (0, wire->portNumber());
        view = std::make_unique<MainComp> (processor.get());
        view->aboutPanel->timerCallback();
        testsupport::dispatchPending();
        testsupport::plugAllStandIns (*view, log);
        log.clear();
        wire->clear();
    }

    void TearDown() override
    {
        view.reset();
        processor.reset();
        wire.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }

    /** How often the mode row was sent with this mode. */
    int modeRunsSent (int mode) const { return modeRunsOnWire (*wire, mode); }

    /** Builds a page and marks it shown and visible, without any rule running. */
    testsupport::StandInPage& showDirectly (PageSlot& slot)
    {
        slot.build (*view);
        slot.shown = true;
        slot.page->setVisible (true);
        return *testsupport::standIn (slot);
    }

    bool has (const std::string& entry) const { return std::find (log.begin(), log.end(), entry) != log.end(); }

    std::vector<std::string> log;
    std::unique_ptr<testsupport::MidiRecorder> wire;
    std::unique_ptr<EditrixAudioProcessor> processor;
    std::unique_ptr<MainComp> view;
};

/** A word as pages post them. */
inline StateMessage64 pageWord (int callType, int index, int kind, int channel, int value)
{
    return makeStateMessage64 (callType, index, kind, channel, value);
}
