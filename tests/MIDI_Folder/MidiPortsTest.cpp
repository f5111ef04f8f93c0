/*
 * Checks the layer that lists, numbers and opens MIDI ports, with virtual devices standing in for
 * hardware. A test registers devices in VirtualMidi, finds them through MidiPorts by one-based
 * number or identifier, then sends to an output or injects into an input and reads what the
 * recorders noted. The registry is shared by the whole process, so the fixture empties it around
 * each test. Real devices of the machine may be listed too, which is why expected lists and port
 * numbers are built on what the framework reports.
 */
#include "MidiInputRecorder.h"
#include "MidiPorts.h"
#include "MidiRecorder.h"
#include "VirtualMidi.h"

#include <atomic>

using testsupport::bytesOf;
using testsupport::MidiInputRecorder;
using testsupport::MidiRecorder;

namespace
{
    // Clearing on both sides keeps port numbers predictable: a device left over from another test
    // would shift the numbers of those registered after it.
    class MidiPortsTest : public ::testing::Test
    {
    protected:
        void SetUp() override { VirtualMidi::clear(); }
        void TearDown() override { VirtualMidi::clear(); }
    };

    // Keeps the order of the device list, because the comparisons below check order as well as
    // content.
    juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray names;
        for (const auto& d : devices)
            names.add (d.name);
        return names;
    }

    // Asks the framework directly rather than MidiPorts, so the expectation does not depend on the
    // code under test. With no hardware attached the list is empty and virtual ports start at 1.
    juce::StringArray realInputs() { return namesOf (juce::MidiInput::getAvailableDevices()); }
    juce::StringArray realOutputs() { return namesOf (juce::MidiOutput::getAvailableDevices()); }

    // The list is taken by value, so the names are added to a copy and the caller's list stays as
    // it was.
    juce::StringArray with (juce::StringArray names, std::initializer_list<const char*> more)
    {
        for (auto* n : more)
            names.add (n);
        return names;
    }

    // Builds a system exclusive message of the given total size, with the F0 and F7 bytes counted
    // in it. The modulo keeps data bytes below 0x80, as MIDI requires. For example, size 6 gives
    // F0 01 02 03 04 F7. The size must be at least 2, since both frame bytes are added regardless.
    std::vector<int> sysex (int size)
    {
        std::vector<int> bytes { 0xF0 };
        for (int i = 1; i < size - 1; ++i)
            bytes.push_back (i % 128);
        bytes.push_back (0xF7);
        return bytes;
    }

    // Narrows the ints to bytes first; the message copies them, so the local vector may go when
    // this returns.
    juce::MidiMessage messageOf (const std::vector<int>& bytes)
    {
        std::vector<juce::uint8> raw (bytes.begin(), bytes.end());
        return juce::MidiMessage (raw.data(), (int) raw.size());
    }
}

TEST_F (MidiPortsTest, ListsRealDevicesFirstThenVirtualOnesInRegistrationOrder)
{
    const auto outA = VirtualMidi::addOutput ("Out A", nullptr);
    const auto inB = VirtualMidi::addInput ("In B");
    VirtualMidi::addOutput ("Out C", nullptr);
    VirtualMidi::addInput ("In D");

    EXPECT_EQ (namesOf (MidiPorts::getOutputDevices()), with (realOutputs(), { "Out A", "Out C" }));
    EXPECT_EQ (namesOf (MidiPorts::getInputDevices()), with (realInputs(), { "In B", "In D" }));
    EXPECT_EQ (MidiPorts::getOutputNames(), with (realOutputs(), { "Out A", "Out C" }));
    EXPECT_EQ (MidiPorts::getInputNames(), with (realInputs(), { "In B", "In D" }));
    // Handles are told apart across both directions, so one number cannot mean an output and an
    // input at once.
    EXPECT_NE (outA, inB);

    // Port numbers start at 1: with two real outputs, Out A is port 3.
    const auto firstVirtualOutput = realOutputs().size() + 1;
    EXPECT_EQ (MidiPorts::getOutputPortNumber (VirtualMidi::identifierFor (outA)), firstVirtualOutput);
    EXPECT_EQ (MidiPorts::getInputPortNumber (VirtualMidi::identifierFor (inB)), realInputs().size() + 1);
    // 0 means not found. The identifier of an output is unknown among the inputs.
    EXPECT_EQ (MidiPorts::getInputPortNumber (VirtualMidi::identifierFor (outA)), 0);

    // A removed device leaves the list and the later ones move up, as when a device is unplugged.
    VirtualMidi::remove (outA);
    VirtualMidi::remove (inB);
    EXPECT_EQ (MidiPorts::getOutputNames(), with (realOutputs(), { "Out C" }));
    EXPECT_EQ (MidiPorts::getInputNames(), with (realInputs(), { "In D" }));
    // The identifier of a removed device can still be formed from its handle, but it no longer
    // matches a port.
    EXPECT_EQ (MidiPorts::getOutputPortNumber (VirtualMidi::identifierFor (outA)), 0);

    VirtualMidi::clear();
    EXPECT_EQ (MidiPorts::getOutputNames(), realOutputs());
    EXPECT_EQ (MidiPorts::getInputNames(), realInputs());
}

// Opening port n must give the device at index n - 1 of the list, and numbers outside 1 to the
// list size must give null.
TEST_F (MidiPortsTest, OpensPortsByOneBasedNumber)
{
    VirtualMidi::addOutput ("Out 1", nullptr);
    VirtualMidi::addOutput ("Out 2", nullptr);
    VirtualMidi::addInput ("In 1");
    VirtualMidi::addInput ("In 2");
    MidiInputRecorder callback;

    const auto outputs = MidiPorts::getOutputDevices();
    const auto inputs = MidiPorts::getInputDevices();

    for (int n = 1; n <= outputs.size(); ++n)
    {
        if (n <= realOutputs().size())
            continue; // real devices open through the framework; this machine may have none
        auto port = MidiPorts::openOutput (n);
        ASSERT_NE (port, nullptr) << n;
        EXPECT_EQ (port->getName(), outputs[n - 1].name);
        EXPECT_EQ (port->getIdentifier(), outputs[n - 1].identifier);
    }
    // Starts just past the real inputs, so hardware on the test machine is never opened.
    for (int n = realInputs().size() + 1; n <= inputs.size(); ++n)
    {
        auto port = MidiPorts::openInput (n, callback);
        ASSERT_NE (port, nullptr) << n;
        EXPECT_EQ (port->getName(), inputs[n - 1].name);
    }

    // These are the values next to the valid range: 0, which the lookups return for an unknown
    // device, a negative number, and the first number past the end.
    for (const auto n : { -1, 0, outputs.size() + 1 })
        EXPECT_EQ (MidiPorts::openOutput (n), nullptr) << n;
    for (const auto n : { -1, 0, inputs.size() + 1 })
        EXPECT_EQ (MidiPorts::openInput (n, callback), nullptr) << n;
}

// Covers three ways of sending: at once, as a block spread over time by the background thread, and
// as a block sent at once.
TEST_F (MidiPortsTest, ImmediateAndTimedSendsReachTheDeviceInTimeOrder)
{
    MidiRecorder recorder;
    auto port = MidiPorts::openOutput (recorder.portNumber());
    ASSERT_NE (port, nullptr);
    port->startBackgroundThread();

    const auto a = juce::MidiMessage::controllerEvent (1, 7, 1);
    const auto b = juce::MidiMessage::controllerEvent (1, 7, 2);
    const auto c = juce::MidiMessage::controllerEvent (1, 7, 3);
    const auto now = juce::MidiMessage::noteOn (2, 60, (juce::uint8) 100);

    // At 1000 samples per second a position is a delay in milliseconds. The event added first is
    // due last, at 80, and b and c share position 40, so the order of sending must follow time
    // and, for equal times, the order of adding.
    juce::MidiBuffer buffer;
    buffer.addEvent (a, 80);
    buffer.addEvent (b, 40);
    buffer.addEvent (c, 40);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    port->sendBlockOfMessages (buffer, start, 1000.0);
    // Sent after the block was queued, yet it must arrive first, because it bypasses the queue.
    port->sendMessageNow (now);

    ASSERT_TRUE (recorder.waitForCount (4));
    // The fourth message is due 80 ms after the start. Only a lower bound is checked, so a slow
    // machine does not fail the test.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 80.0);

    const std::vector<std::vector<int>> expected { bytesOf (now), bytesOf (b), bytesOf (c), bytesOf (a) };
    EXPECT_EQ (recorder.messageBytes(), expected);

    // Entry 0 is the immediate message, which is sent on the calling thread. The timed ones come
    // from the background thread, the same one for the first and the last.
    const auto threads = recorder.senderThreads();
    EXPECT_EQ (threads[0], std::this_thread::get_id());
    EXPECT_NE (threads[1], std::this_thread::get_id());
    EXPECT_EQ (threads[1], threads[3]);

    // The rate scales positions: 4 samples at 100 per second are 40 ms.
    recorder.clear();
    juce::MidiBuffer scaled;
    scaled.addEvent (a, 4);
    scaled.addEvent (b, 0);
    const auto scaledStart = juce::Time::getMillisecondCounterHiRes();
    port->sendBlockOfMessages (scaled, scaledStart, 100.0);
    ASSERT_TRUE (recorder.waitForCount (2));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - scaledStart, 40.0);
    EXPECT_EQ (recorder.messageBytes(), (std::vector<std::vector<int>> { bytesOf (b), bytesOf (a) }));

    // The recorder is not cleared here, so its two earlier messages hold indexes 0 and 1 and this
    // block fills 2 to 4. MidiBuffer keeps events sorted by position, so b at 40 leads although a
    // was added before it.
    port->sendBlockOfMessagesNow (buffer);
    ASSERT_TRUE (recorder.waitForCount (5));
    EXPECT_EQ (recorder.messageBytes()[2], bytesOf (b)); // buffer order, at once
}

// Without the background thread a timed block stays queued, even once it is due, and goes out when
// the thread starts.
TEST_F (MidiPortsTest, BufferedMessagesWaitForTheBackgroundThreadAndStoppingDropsThem)
{
    MidiRecorder recorder;
    auto port = MidiPorts::openOutput (recorder.portNumber());
    ASSERT_NE (port, nullptr);
    EXPECT_FALSE (port->isBackgroundThreadRunning());

    juce::MidiBuffer buffer;
    buffer.addEvent (juce::MidiMessage::controllerEvent (1, 1, 1), 0);
    port->sendBlockOfMessages (buffer, juce::Time::getMillisecondCounter(), 1000.0);
    testsupport::dispatchPending (30);
    EXPECT_TRUE (recorder.messages().empty());

    port->startBackgroundThread();
    EXPECT_TRUE (port->isBackgroundThreadRunning());
    ASSERT_TRUE (recorder.waitForCount (1));

    juce::MidiBuffer later;
    later.addEvent (juce::MidiMessage::controllerEvent (1, 1, 2), 0);
    // Due a minute ahead, so it is still waiting when the thread is stopped on the next line.
    port->sendBlockOfMessages (later, juce::Time::getMillisecondCounterHiRes() + 60000.0, 1000.0);
    port->stopBackgroundThread();
    EXPECT_FALSE (port->isBackgroundThreadRunning());
    port->startBackgroundThread();

    port->sendBlockOfMessages (later, juce::Time::getMillisecondCounterHiRes() + 60000.0, 1000.0);
    // Empties the queue but leaves the thread running, which the next block relies on to be sent.
    port->clearAllPendingMessages();

    juce::MidiBuffer last;
    last.addEvent (juce::MidiMessage::controllerEvent (1, 1, 3), 0);
    port->sendBlockOfMessages (last, juce::Time::getMillisecondCounter(), 1000.0);
    ASSERT_TRUE (recorder.waitForCount (2));
    // Gives an unwanted third message time to show up before the exact list is compared.
    testsupport::dispatchPending (30);

    const std::vector<std::vector<int>> expected { { 0xB0, 1, 1 }, { 0xB0, 1, 3 } };
    EXPECT_EQ (recorder.messageBytes(), expected);
}

// A long message sent directly and a short one sent through the queue must each arrive as a single
// message, with no bytes split off or lost.
TEST_F (MidiPortsTest, SysexArrivesWholeBothWays)
{
    MidiRecorder recorder;
    auto port = MidiPorts::openOutput (recorder.portNumber());
    ASSERT_NE (port, nullptr);
    port->startBackgroundThread();

    const auto longMessage = sysex (300);
    port->sendMessageNow (messageOf (longMessage));
    juce::MidiBuffer buffer;
    buffer.addEvent (messageOf (sysex (6)), 0);
    port->sendBlockOfMessages (buffer, juce::Time::getMillisecondCounter(), 1000.0);

    ASSERT_TRUE (recorder.waitForCount (2));
    const std::vector<std::vector<int>> expected { longMessage, sysex (6) };
    EXPECT_EQ (recorder.messageBytes(), expected);
}

// Messages reach the callback only between start and stop, in the order of injection and on a
// thread that is not the test's.
TEST_F (MidiPortsTest, InjectedMessagesReachAStartedInputOnItsOwnThread)
{
    const auto input = VirtualMidi::addInput ("Keys");
    MidiInputRecorder callback;
    auto port = MidiPorts::openInput (MidiPorts::getInputPortNumber (VirtualMidi::identifierFor (input)), callback);
    ASSERT_NE (port, nullptr);

    VirtualMidi::inject (input, juce::MidiMessage::noteOn (1, 1, (juce::uint8) 1)); // not started: lost
    port->start();

    const auto identity = sysex (15);
    VirtualMidi::inject (input, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    VirtualMidi::inject (input, messageOf (identity));
    VirtualMidi::inject (input, juce::MidiMessage::controllerEvent (3, 7, 100));
    // A handle that belongs to no device is ignored.
    VirtualMidi::inject (input + 1000, juce::MidiMessage::noteOn (1, 2, (juce::uint8) 1)); // no such device

    // Three of the five injected messages count. If either of the other two had come through, the
    // indexes checked below would be shifted.
    ASSERT_TRUE (callback.waitForCount (3));
    auto deliveries = callback.deliveries();
    ASSERT_EQ (deliveries.size(), 3u);
    // The low digit of the status byte is the channel less one: 0x90 is a note on for channel 1,
    // and 0xB2 below is a controller for channel 3.
    EXPECT_EQ (deliveries[0].bytes, (std::vector<int> { 0x90, 60, 100 }));
    EXPECT_EQ (deliveries[1].bytes, identity);
    EXPECT_EQ (deliveries[2].bytes, (std::vector<int> { 0xB2, 7, 100 }));
    for (const auto& d : deliveries)
    {
        EXPECT_FALSE (d.partial);
        EXPECT_NE (d.thread, std::this_thread::get_id());
        EXPECT_EQ (d.thread, deliveries[0].thread);
    }

    // Injected from another thread too.
    std::thread ([input] { VirtualMidi::inject (input, juce::MidiMessage::noteOff (1, 60)); }).join();
    ASSERT_TRUE (callback.waitForCount (4));

    port->stop();
    VirtualMidi::inject (input, juce::MidiMessage::noteOn (1, 61, (juce::uint8) 1));
    testsupport::dispatchPending (30);
    EXPECT_EQ (callback.deliveries().size(), 4u);

    port->start(); // a stopped port starts again
    VirtualMidi::inject (input, juce::MidiMessage::noteOn (1, 62, (juce::uint8) 1));
    ASSERT_TRUE (callback.waitForCount (5));
    // Index 4 holds note 62, which shows that note 61, injected while the port was stopped, was
    // dropped and not kept for the restart.
    EXPECT_EQ (callback.deliveries()[4].bytes, (std::vector<int> { 0x90, 62, 1 }));
}

TEST_F (MidiPortsTest, PartialSysexGoesThroughThePartialCallbackInOrder)
{
    const auto input = VirtualMidi::addInput ("Keys");
    MidiInputRecorder callback;
    auto port = MidiPorts::openInput (MidiPorts::getInputPortNumber (VirtualMidi::identifierFor (input)), callback);
    ASSERT_NE (port, nullptr);
    port->start();

    // Starts with F0 but has no closing F7, so it is an unfinished message.
    const juce::uint8 piece[] = { 0xF0, 0x07, 0x44, 0x03 };
    VirtualMidi::injectPartialSysex (input, piece, 4);
    VirtualMidi::inject (input, messageOf ({ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0xF7 }));
    // An empty piece is still delivered, as a partial callback with no bytes.
    VirtualMidi::injectPartialSysex (input, nullptr, 0);

    ASSERT_TRUE (callback.waitForCount (3));
    const auto deliveries = callback.deliveries();
    EXPECT_TRUE (deliveries[0].partial);
    EXPECT_EQ (deliveries[0].bytes, (std::vector<int> { 0xF0, 0x07, 0x44, 0x03 }));
    EXPECT_FALSE (deliveries[1].partial);
    EXPECT_EQ (deliveries[1].bytes, (std::vector<int> { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0xF7 }));
    EXPECT_TRUE (deliveries[2].partial);
    EXPECT_TRUE (deliveries[2].bytes.empty());
    EXPECT_NE (deliveries[0].thread, std::this_thread::get_id());
}

// Ports may outlive their devices: sending to or injecting into a removed device does nothing, and
// the open ports can still be stopped and destroyed.
TEST_F (MidiPortsTest, RemovingOpenDevicesIsSafe)
{
    std::atomic<int> sent { 0 };
    const auto output = VirtualMidi::addOutput ("Out", [&] (const juce::MidiMessage&) { ++sent; });
    const auto input = VirtualMidi::addInput ("In");
    MidiInputRecorder callback;

    auto outPort = MidiPorts::openOutput (MidiPorts::getOutputPortNumber (VirtualMidi::identifierFor (output)));
    auto inPort = MidiPorts::openInput (MidiPorts::getInputPortNumber (VirtualMidi::identifierFor (input)), callback);
    ASSERT_NE (outPort, nullptr);
    ASSERT_NE (inPort, nullptr);
    outPort->startBackgroundThread();
    inPort->start();

    outPort->sendMessageNow (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1));
    // No wait is needed, because sendMessageNow calls the sink on this thread before it returns.
    EXPECT_EQ (sent.load(), 1);

    VirtualMidi::remove (output);
    VirtualMidi::remove (input);

    outPort->sendMessageNow (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1));
    juce::MidiBuffer buffer;
    buffer.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    outPort->sendBlockOfMessages (buffer, juce::Time::getMillisecondCounter(), 1000.0);
    VirtualMidi::inject (input, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1));
    testsupport::dispatchPending (30);

    EXPECT_EQ (sent.load(), 1);
    EXPECT_TRUE (callback.deliveries().empty());
    EXPECT_EQ (MidiPorts::openInputDevice (VirtualMidi::identifierFor (input), callback), nullptr);

    inPort->stop();
    inPort.reset();
    outPort.reset();

    // A sink may remove its own device.
    int selfHandle = 0;
    // The handle is captured by reference because it is known only once addOutput has returned.
    // The first send raises the count from 1 to 2 and removes the device, so the second send must
    // leave it at 2.
    selfHandle = VirtualMidi::addOutput ("Self", [&] (const juce::MidiMessage&) { ++sent; VirtualMidi::remove (selfHandle); });
    auto selfPort = MidiPorts::openOutputDevice (VirtualMidi::identifierFor (selfHandle));
    ASSERT_NE (selfPort, nullptr);
    selfPort->sendMessageNow (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1));
    selfPort->sendMessageNow (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1));
    EXPECT_EQ (sent.load(), 2);
}

// A recorder registered as a real device replaces the framework's outputs in the list. It comes
// before the virtual output although it was added later, so it is port 1.
TEST_F (MidiPortsTest, TheRealOutputStandInTakesThePlaceOfTheFrameworksDevices)
{
    VirtualMidi::addOutput ("Virtual", nullptr);
    auto recorder = std::make_unique<MidiRecorder> ("Stand-in", MidiRecorder::Kind::realDevice);
    EXPECT_EQ (MidiPorts::getOutputNames(), juce::StringArray ({ "Stand-in", "Virtual" }));
    EXPECT_EQ (recorder->portNumber(), 1);

    auto port = MidiPorts::openOutput (1);
    ASSERT_NE (port, nullptr);
    EXPECT_EQ (port->getName(), "Stand-in");
    port->sendMessageNow (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1));
    EXPECT_EQ (recorder->messageBytes(), (std::vector<std::vector<int>> { { 0x90, 60, 1 } }));

    // Taken away: the framework's devices are listed again, and the port still open drops what it sends.
    recorder.reset();
    EXPECT_EQ (MidiPorts::getOutputNames(), with (realOutputs(), { "Virtual" }));
    // There is nothing left to inspect here: the send must simply return without touching the
    // destroyed recorder.
    port->sendMessageNow (juce::MidiMessage::noteOn (1, 61, (juce::uint8) 1));
}
