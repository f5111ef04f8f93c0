#pragma once

#include "EditrixAudioProcessor.h"
#include "InstrumentSimulator.h"
#include "ParamTable.h"
#include "QpnAddress.h"
#include "ProcessorSupport.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

/** A processor linked to the instrument simulator (HOME in a temporary folder), for the program
    edit pages: programs are found in the factory bank, put on a channel of both, and what the
    simulator hears is read in order. */
class ProgramPageOnSimulator : public testsupport::TempHomeTest
{
protected:
    using Bytes = std::vector<int>;

    void SetUp() override
    {
        TempHomeTest::SetUp();
        VirtualMidi::clear();
        simulator = std::make_unique<testsupport::InstrumentSimulator>();
        processor = testsupport::makeProcessorOnPorts (simulator->programInputPort(), simulator->programOutputPort());
    }

    void TearDown() override
    {
        testsupport::dispatchPending();
        processor.reset();
        simulator.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }

    MidiCntrState& engine() { return processor->engine; }

    /** The first factory program that passes the test, or 0. */
    int factoryProgram (const std::function<bool (const ObjProgramEditClass&)>& wanted)
    {
        return firstProgramOf (engine().VQ5, wanted);
    }

public:
    /** The first program of the model's bank that passes the test, or 0. */
    static int firstProgramOf (const VQ5Class& model, const std::function<bool (const ObjProgramEditClass&)>& wanted)
    {
        const auto* bank = model.getBank (OBJ_PROGRAM);
        for (int id = 1; id <= 2304; ++id)
        {
            ObjProgramEditClass p;
            p.SetProgram (bank->GetItem (id));
            if (p.exists() && wanted (p))
                return id;
        }
        return 0;
    }

protected:

    /** Puts a program on a channel (0-15) of the processor and of the simulator. */
    void selectOnChannel (int channel, int id)
    {
        engine().PARAM_PRG_CHANGE (ParamTable::channelRow (channel, 11), id, true, false, false, false);
        ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (channel) == id; }));
        testsupport::dispatchPending();
    }

    /** Runs the action and waits until a channel's buffer (0-15) has announced a change to its
        listeners (a dump taken in); the code announced. */
    int announcedAfter (int channel, const std::function<void()>& action)
    {
        struct Announcements : juce::ChangeListener
        {
            void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
            int count = 0;
        } announcements;

        auto& buffer = *engine().VQ5.ProgramEdit[channel];
        buffer.addChangeListener (&announcements);
        action();
        EXPECT_TRUE (testsupport::waitFor ([&] { return announcements.count > 0; }));
        buffer.removeChangeListener (&announcements);
        testsupport::dispatchPending();
        return buffer.ObjChangeCode.load();
    }

    /** Sends a request for a part of a channel's program and waits until the answer has been
        taken in and announced; the code announced. */
    int answered (int channel, const juce::MemoryBlock& request)
    {
        return announcedAfter (channel, [&] { engine().SEND_quin_SYSEX (request); });
    }

    /** The messages the simulator heard while the action and what it set off ran: a marker sent
        after it (controller 127 on MIDI channel 16) shows that everything before it has arrived,
        and is left out. */
    std::vector<Bytes> heardBy (const std::function<void()>& action)
    {
        const Bytes marker{0xBF, 127, 127};
        const auto before = simulator->heard().size();
        action();
        testsupport::dispatchPending();
        engine().MidiOut->Send_CC (16, 127, 127);
        EXPECT_TRUE (testsupport::waitFor (
            [&]
            {
                const auto h = simulator->heard();
                return h.size() > before && h.back() == marker;
            }));
        const auto heard = simulator->heard();
        std::vector<Bytes> result (heard.begin() + (long)juce::jmin (before, heard.size()), heard.end());
        if (!result.empty())
            result.pop_back();
        return result;
    }

    /** Sends a parameter run to the simulator (as an edit made on the instrument) and waits until
        its buffer of the channel holds the byte. */
    void changeOnInstrument (int channel, const QpnAddress& a, int value, int position)
    {
        engine().SEND_NRPN_ANY ((juce::uint8)channel, a.domain, a.zone, a.section, a.index, a.param, value);
        ASSERT_TRUE (testsupport::waitFor (
            [&] { return (juce::uint8)simulator->programEdit (channel)[(size_t)position] == (juce::uint8)value; }));
    }

    /** A request as it reaches the instrument: F0, then the instrument header written over its
        four empty bytes. */
    static Bytes onWire (const juce::MemoryBlock& request)
    {
        Bytes whole{0xF0, 0x07, 0x44, 0x03, 0x00};
        const auto bytes = testsupport::toVector (request);
        whole.insert (whole.end(), bytes.begin() + juce::jmin ((long)bytes.size(), 4L), bytes.end());
        return whole;
    }

    /** The main area of a 1024 x 768 view, where the pages are shown. */
    static constexpr std::array<int, 4> mainArea{16, 64, 992, 684};

    /** A page opened on a channel's program (put there first); the common section's answer to
        its request taken in. */
    template <class Page> std::unique_ptr<Page> openOn (int channel, int id)
    {
        selectOnChannel (channel, id);
        auto page = std::make_unique<Page> (processor.get());
        announcedAfter (channel, [&] { page->RestoreMe (channel, mainArea); });
        return page;
    }

    /** The common-section request of a channel, as the instrument expects it. */
    static Bytes commonRequest (int channel)
    {
        return {0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, channel, 0x00, 0x00, 0x00, 0xF7};
    }

    std::unique_ptr<testsupport::InstrumentSimulator> simulator;
    std::unique_ptr<EditrixAudioProcessor> processor;
};
