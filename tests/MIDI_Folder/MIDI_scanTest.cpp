#include "MIDI_scan.h"
#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "MidiPorts.h"
#include "ProcessorSupport.h"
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
        /** A processor whose settings name the given pair, with those ports opened as at start. */
        std::unique_ptr<EditrixAudioProcessor> makeProcessor (int inputPort, int outputPort)
        {
            auto processor = testsupport::makeProcessorOnPorts (inputPort, outputPort);
            processor->engine.ScanningFlag = true; // as the main view sets it while the panel is open
            return processor;
        }

        /** Runs a scan tick by tick, a tick every tickMs of message loop, until the panel asks to be
            closed or shows its box. The ticks are driven here rather than by the panel's timer, so a
            busy machine stretches them all alike. */
        void runScan (MIDI_scan& scan, ClosedListener& closed, int tickMs = 100)
        {
            scan.addChangeListener (&closed);
            scan.startScan();
            EXPECT_TRUE (scan.isTimerRunning());
            scan.stopTimer();

            for (int tick = 0; tick < 400 && closed.count == 0 && ! scan.notConnected; ++tick)
            {
                testsupport::dispatchPending (tickMs);
                scan.timerCallback();
                testsupport::dispatchPending (1);
            }

            EXPECT_TRUE (closed.count > 0 || scan.notConnected);
            scan.removeChangeListener (&closed);
        }

        juce::StringArray settingsFileSlots()
        {
            return MidiCntrState::StringToArray (FileMan::SettingsFile().loadFileAsString());
        }
    };
}

TEST_F (MIDI_scanTest, FindsTheInstrumentOnAnyPairAndStoresIt)
{
    struct Case
    {
        int before, after;        // dummy pairs listed before and after the instrument's
        int configuredIn, configuredOut;
    };

    for (const auto& c : { Case { 0, 2, 2, 2 }, Case { 2, 1, 1, 1 }, Case { 3, 0, 1, 2 }, Case { 1, 1, 0, 0 } })
    {
        SCOPED_TRACE (testing::Message() << c.before << " before, " << c.after << " after");
        PortMatrix ports (c.before, c.after);
        const int in = ports.simulator->programInputPort(), out = ports.simulator->programOutputPort();
        ASSERT_EQ (MidiPorts::getInputDevices().size(), c.before + c.after + 1);
        ASSERT_EQ (in, c.before + 1);

        auto processor = makeProcessor (c.configuredIn, c.configuredOut); // a wrong pair
        auto* engine = &processor->engine;
        MIDI_scan scan (*processor);
        ClosedListener closed;
        runScan (scan, closed);

        EXPECT_EQ (closed.count, 1);
        EXPECT_FALSE (scan.notConnected);
        EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiInPort), in);
        EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiOutPort), out);
        const auto file = settingsFileSlots();
        EXPECT_EQ (file[SettingsSlot::MidiInPort], juce::String (in));
        EXPECT_EQ (file[SettingsSlot::MidiOutPort], juce::String (out));

        // the answering pair stays open: a new request reaches the instrument and is answered
        const auto heard = ports.simulator->heard().size();
        engine->getPOLL();
        EXPECT_TRUE (ports.simulator->waitForHeard (heard + 1));
        EXPECT_TRUE (testsupport::waitFor ([&] { return engine->AnsweredFlag.load(); }));
    }
}

TEST_F (MIDI_scanTest, ALateReplyIsCreditedToThePairThatWasAsked)
{
    // Polled first on output 1 of input 1, the instrument answers after the scan has moved on to
    // output 2: the reply must not make output 2 the stored output.
    PortMatrix ports (0, 2);
    ports.simulator->setReplyDelay (300);
    const int in = ports.simulator->programInputPort(), out = ports.simulator->programOutputPort();
    ASSERT_EQ (in, 1);
    ASSERT_EQ (out, 1);

    auto processor = makeProcessor (0, 0);
    auto* engine = &processor->engine;
    MIDI_scan scan (*processor);
    ClosedListener closed;
    runScan (scan, closed, 200);

    EXPECT_EQ (closed.count, 1);
    EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiInPort), in);
    EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiOutPort), out);
}

TEST_F (MIDI_scanTest, AFailedScanShowsTheBoxAndReopensTheConfiguredPair)
{
    PortMatrix ports (1, 1);
    ports.simulator->setSilent (true);

    auto processor = makeProcessor (3, 1); // the second dummy input, the first dummy output
    auto* engine = &processor->engine;
    MIDI_scan scan (*processor);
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
    auto processor = makeProcessor (0, 0);
    MIDI_scan scan (*processor);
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
    auto processor = makeProcessor (0, 0);
    MIDI_scan scan (*processor);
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
    auto processor = makeProcessor (0, 0);
    testsupport::TestWindow window (1024, 768);
    MIDI_scan scan (*processor);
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

TEST_F (MIDI_scanTest, AScanStoppedMidSweepOpensThePairTheSettingsNameAgain)
{
    // One input (the silent instrument's) and ten outputs; the settings name output 1.
    PortMatrix ports (0, 9);
    ports.simulator->setSilent (true);
    ASSERT_EQ (ports.simulator->programOutputPort(), 1);
    const auto* lastPolled = "After 3 Out"; // output 5

    struct Case
    {
        const char* what;
        std::function<void (MIDI_scan&)> stop;
    };
    const Case cases[]{
        {"the owner closing the panel", [] (MIDI_scan& scan) { scan.stopScan(); }},
        {"a click on the panel", [] (MIDI_scan& scan) { scan.mouseDown (testsupport::mouseEventAt (scan, {}, {})); }},
    };
    for (const auto& c : cases)
    {
        auto processor = makeProcessor (1, 1);
        auto* engine = &processor->engine;
        MIDI_scan scan (*processor);
        scan.startScan();
        scan.stopTimer();
        for (int tick = 0; tick < 20 && ports.requests (lastPolled) == 0; ++tick)
        {
            scan.timerCallback();
            testsupport::dispatchPending (100); // a scan tick: the request leaves before the next pair opens
        }
        ASSERT_GT (ports.requests (lastPolled), 0) << c.what;
        ASSERT_FALSE (scan.notConnected) << c.what;

        c.stop (scan);
        EXPECT_FALSE (scan.isTimerRunning()) << c.what;
        EXPECT_EQ (engine->getSettingsInt (SettingsSlot::MidiOutPort), 1) << c.what;
        EXPECT_EQ (engine->ScanOutPort.load(), 1) << c.what;

        // A request now goes to output 1, the one the settings name, and not to the last polled.
        const auto polled = ports.requests (lastPolled);
        const auto heard = ports.simulator->heard().size();
        engine->getPOLL();
        EXPECT_TRUE (ports.simulator->waitForHeard (heard + 1)) << c.what;
        EXPECT_EQ (ports.requests (lastPolled), polled) << c.what;
        EXPECT_TRUE (engine->MidiInOpenFlag.load()) << c.what;
    }
}
