#include "MIDI_scan.h"
#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "MidiPorts.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SettingsSlot.h"
#include "TestSupport.h"
#include "UrlOpener.h"
#include "VirtualMidi.h"

#include <atomic>

namespace
{
    /** A matrix of ports: dummy inputs and outputs that lead nowhere, with the simulator's pair
        among them. Every dummy output counts the identity requests it is sent. */
    struct PortMatrix
    {
        PortMatrix (int dummiesBefore, int dummiesAfter)
        {
            for (int i = 0; i < dummiesBefore; ++i)
                addDummyPair ("Before " + juce::String (i + 1));

            simulator = std::make_unique<testsupport::InstrumentSimulator>();

            for (int i = 0; i < dummiesAfter; ++i)
                addDummyPair ("After " + juce::String (i + 1));
        }

        ~PortMatrix()
        {
            simulator.reset();
            for (auto handle : handles)
                VirtualMidi::remove (handle);
        }

        void addDummyPair (const juce::String& name)
        {
            handles.push_back (VirtualMidi::addInput (name + " In"));
            auto counter = std::make_shared<std::atomic<int>>(0);
            requestsTo[name + " Out"] = counter;
            handles.push_back (VirtualMidi::addOutput (name + " Out", [counter] (const juce::MidiMessage& m) {
                if (m.isSysEx() && m.getSysExDataSize() == 4 && m.getSysExData()[2] == 0x06 && m.getSysExData()[3] == 0x01)
                    ++*counter;
            }));
        }

        int requests (const juce::String& outputName) const { return requestsTo.at (outputName)->load(); }

        std::unique_ptr<testsupport::InstrumentSimulator> simulator;
        std::vector<int> handles;
        std::map<juce::String, std::shared_ptr<std::atomic<int>>> requestsTo;
    };

    struct ClosedListener : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    class MIDI_scanTest : public testsupport::TempHomeTest
    {
    protected:
        /** An engine whose settings name the given pair, with those ports opened as at start. */
        std::unique_ptr<MidiCntrState> makeEngine (int inputPort, int outputPort)
        {
            auto engine = std::make_unique<MidiCntrState>();
            engine->setSettingsSlot (SettingsSlot::MidiInPort, juce::String (inputPort));
            engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (outputPort));
            engine->ActivatePorts();
            engine->ScanningFlag = true; // as the main view sets it while the panel is open
            return engine;
        }

        /** Runs a scan on its own timer until the panel asks to be closed or shows its box. */
        void runScan (MIDI_scan& scan, ClosedListener& closed)
        {
            scan.addChangeListener (&closed);
            scan.startScan();
            EXPECT_TRUE (testsupport::waitFor ([&] { return closed.count > 0 || scan.notConnected; }, 20000));
            scan.removeChangeListener (&closed);
        }

        juce::StringArray settingsFileSlots()
        {
            return MidiCntrState::StringToArray (FileMan::SettingsFile().loadFileAsString());
        }
    };
}

TEST_F (MIDI_scanTest, AFailedScanShowsTheBoxAndReopensTheConfiguredPair)
{
    PortMatrix ports (1, 1);
    ports.simulator->setSilent (true);

    auto engine = makeEngine (3, 1); // the second dummy input, the first dummy output
    MIDI_scan scan (*engine);
    ClosedListener closed;
    runScan (scan, closed);

    EXPECT_TRUE (scan.notConnected);
    EXPECT_EQ (closed.count, 0);
    EXPECT_EQ (scan.getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiInPort), 3);
    EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiOutPort), 1);

    // the open output is the configured one again, not the last one tried
    const auto before = ports.requests ("Before 1 Out");
    engine->getPOLL();
    EXPECT_TRUE (testsupport::waitFor ([&] { return ports.requests ("Before 1 Out") == before + 1; }));
    EXPECT_TRUE (engine->MidiInOpenFlag.load());

    testsupport::saveRender (testsupport::renderComponent (scan), "MIDI_scan_not_connected");
}

TEST_F (MIDI_scanTest, WithoutPortsTheFirstTickShowsTheBox)
{
    auto engine = makeEngine (0, 0);
    MIDI_scan scan (*engine);
    scan.startScan();
    scan.stopTimer();
    EXPECT_EQ (scan.inputCount, 0);
    EXPECT_TRUE (scan.getBounds().isEmpty()); // no size while scanning

    scan.timerCallback();
    EXPECT_TRUE (scan.notConnected);
    EXPECT_FALSE (scan.isTimerRunning());
    EXPECT_EQ (scan.getBounds(), juce::Rectangle<int> (214, 79, 600, 100));

    const auto image = testsupport::renderComponent (scan);
    EXPECT_TRUE (testsupport::pixelNear (image, 300, 90, juce::Colour (0xee15222a), 12));
    EXPECT_FALSE (testsupport::rowsWhere (image, 10, 200, [] (juce::Colour p) { return p.getRed() > 230 && p.getBlue() > 230; })
                      .isEmpty());
}

TEST_F (MIDI_scanTest, TheHiddenLinkOpensTheSupportPageThroughTheOpener)
{
    auto engine = makeEngine (0, 0);
    MIDI_scan scan (*engine);
    EXPECT_FALSE (scan.hostLink.isVisible());
    EXPECT_EQ (scan.hostLink.getParentComponent(), &scan);
    EXPECT_EQ (scan.hostLink.getButtonText(), "Host settings");
    EXPECT_EQ (scan.hostLink.getBounds(), juce::Rectangle<int> (350, 10, 150, 24));

    juce::Array<juce::URL> opened;
    UrlOpener::setHandler ([&] (const juce::URL& url) { opened.add (url); });
    scan.hostLink.triggerClick();
    testsupport::dispatchPending();
    UrlOpener::setHandler ({});

    ASSERT_EQ (opened.size(), 1);
    EXPECT_EQ (opened[0].toString (false), MIDI_scan::supportPage().toString (false));
}

TEST_F (MIDI_scanTest, AClickOnTheBoxAsksToCloseIt)
{
    ZQ8_REQUIRE_DISPLAY();
    auto engine = makeEngine (0, 0);
    testsupport::TestWindow window (1024, 768);
    MIDI_scan scan (*engine);
    window.addAndMakeVisible (scan);
    ClosedListener closed;
    runScan (scan, closed);
    ASSERT_TRUE (scan.notConnected);

    scan.addChangeListener (&closed);
    testsupport::mouseClick (scan, { 300, 50 });
    testsupport::dispatchPending();
    scan.removeChangeListener (&closed);
    EXPECT_EQ (closed.count, 1);
}
