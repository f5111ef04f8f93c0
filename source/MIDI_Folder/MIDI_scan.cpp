/*
 * Runs the port scan on a timer and shows its outcome. startScan notes the configured and the open
 * pair and sends a first request; after that each tick gives the engine's answer flag to the
 * schedule and carries out the step that comes back. An answer ends in checkGlobals and a change
 * message to the owner, while a failed or stopped scan goes through reopenConfigured. The member
 * open must follow every port change made here, because openPair relies on it to skip a side that
 * needs no change.
 */
#include "MIDI_scan.h"
#include "EditrixAudioProcessor.h"
#include "KitText.h"
#include "MidiCntrState.h"
#include "MidiPorts.h"
#include "SettingsSlot.h"
#include "UrlOpener.h"

MIDI_scan::MIDI_scan (EditrixAudioProcessor& processor) : engine (processor.engine)
{
    hostLink.setButtonText ("Host settings");
    hostLink.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xcc8ed3ff));
    hostLink.setBounds (350, 10, 150, 24);
    hostLink.onClick = [] { UrlOpener::open (supportPage()); };
    addChildComponent (hostLink);
}

MIDI_scan::~MIDI_scan()
{
    // Only the timer is stopped, so that no tick reaches a dying panel. The ports are left as they
    // are, which is why a running scan needs stopScan first.
    stopTimer();
}

juce::URL MIDI_scan::supportPage()
{
    return juce::URL ("https://www.quintrel.example/support/zq8-editor/midi-setup");
}

void MIDI_scan::startScan()
{
    // Centres the box in a width of 1028: (1028 - 600) / 2 = 214.
    box = { (1028 - 600) / 2, 79, 600, 100 };
    notConnected = false;
    inputCount = MidiPorts::getInputDevices().size();
    outputCount = MidiPorts::getOutputDevices().size();

    configured = { engine.getSettingsInt (SettingsSlot::MidiInPort), engine.getSettingsInt (SettingsSlot::MidiOutPort) };
    // A closed side counts as 0, so the first pair with a real port number on that side opens it,
    // even if it is the configured one.
    open = { engine.MidiInOpenFlag ? configured.input : 0,
             engine.MidiOut != nullptr && engine.MidiOut->isActive() ? configured.output : 0 };

    schedule.start (inputCount, outputCount, configured);
    scanning = true;
    // Cleared before the request goes out, or an answer left from earlier would count for this
    // scan.
    engine.AnsweredFlag = false;
    poll (configured);
    EngageTimer (100);
}

void MIDI_scan::EngageTimer (int milliseconds)
{
    startTimer (milliseconds);
}

void MIDI_scan::openPair (ScanSchedule::Pair pair)
{
    // Reopening the input that is open already could lose a reply on its way in.
    if (pair.input != open.input)
    {
        engine.Activate_MIDI_IN (pair.input);
        // Records the number asked for, whether or not the port could be opened; the same number
        // is not tried again until another has been used.
        open.input = pair.input;
    }

    if (pair.output != open.output && engine.MidiOut != nullptr)
    {
        engine.MidiOut->Activate_Port (pair.output);
        open.output = pair.output;
    }
}

// The pair has to be set before the request, as the reply may come at any moment after it and is
// stored under these numbers.
void MIDI_scan::poll (ScanSchedule::Pair storedOnReply)
{
    engine.ScanInPort = storedOnReply.input;
    engine.ScanOutPort = storedOnReply.output;
    engine.getPOLL();
}

// Port numbers are the indexes plus 1. An index past the end keeps the side that is open: with two
// inputs, ask_Ports (2, 0) leaves the input alone and selects output 1.
void MIDI_scan::ask_Ports (int inputIndex, int outputIndex)
{
    const ScanSchedule::Pair pair { inputIndex + 1, outputIndex + 1 };
    openPair ({ inputIndex < inputCount ? pair.input : open.input, outputIndex < outputCount ? pair.output : open.output });

    // Until the pair confirms its answer, a reply would store the configured pair: no change.
    poll (configured);
}

void MIDI_scan::timerCallback()
{
    const auto action = schedule.tick (engine.AnsweredFlag);

    switch (action.step)
    {
        case ScanSchedule::Step::wait:
            break;

        case ScanSchedule::Step::poll:
            ask_Ports (action.pair.input - 1, action.pair.output - 1);
            break;

        case ScanSchedule::Step::confirm:
            // Asks again without touching the ports, this time naming the pair under test, so that
            // this reply is the one that stores it.
            poll (action.pair);
            break;

        case ScanSchedule::Step::found:
            stopTimer();
            // Cleared before the owner is told, so its call to stopScan does not reopen any ports.
            scanning = false;
            checkGlobals();
            break;

        case ScanSchedule::Step::notConnected:
            stopTimer();
            showNotConnected();
            break;
    }
}

void MIDI_scan::reopenConfigured()
{
    stopTimer();
    scanning = false;

    // The settings, not the pair read at the start: a reply to a confirming request may have
    // stored its pair just before the scan was stopped.
    const ScanSchedule::Pair named{engine.getSettingsInt (SettingsSlot::MidiInPort),
                                   engine.getSettingsInt (SettingsSlot::MidiOutPort)};
    openPair (named);
    // A reply that still arrives late then stores the pair the settings already name.
    engine.ScanInPort = named.input;
    engine.ScanOutPort = named.output;
}

void MIDI_scan::stopScan()
{
    if (scanning)
        reopenConfigured();
}

void MIDI_scan::showNotConnected()
{
    reopenConfigured();
    notConnected = true;
    setBounds (box);
    // Needed when the panel already has these bounds, since setBounds alone would then redraw
    // nothing.
    repaint();
}

void MIDI_scan::checkGlobals()
{
    // Settings of the instrument that would have to be changed by hand; none can be detected.
    const bool controllerSendReceive = false, parameterSendNrpn = false, parameterReceiveAll = false;
    warnings.clear();

    if (controllerSendReceive)
        warnings.add ("- MIDI Controller Send/Receive = ON");
    if (parameterSendNrpn)
        warnings.add ("- Parameter send = NRPN");
    if (parameterReceiveAll)
        warnings.add ("- Parameter Receive = ALL");
    if (! warnings.isEmpty())
        warnings.add ("- MIDI Out select = OUT.");

    stopTimer();

    // With nothing to warn about the panel draws nothing and only asks to be closed.
    if (warnings.isEmpty())
    {
        sendChangeMessage();
        return;
    }

    // Leaves 20 pixels per line, matching the baselines in paint: two lines give a height of 90,
    // with text at 50 and 70.
    setBounds (box.withHeight (50 + 20 * warnings.size()));
    repaint();
}

// Also dismisses a finished scan's box: stopScan then does nothing, but the change message still
// goes out.
void MIDI_scan::mouseDown (const juce::MouseEvent&)
{
    stopScan();
    sendChangeMessage();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    // While a scan is running there is nothing to report, so the panel stays blank.
    if (! notConnected && warnings.isEmpty())
        return;

    const juce::Rectangle<float> frame (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f);
    g.setColour (juce::Colour (0xee15222a));
    g.fillRoundedRectangle (frame, 10.0f);
    g.setColour (juce::Colour (0xddffffff));
    g.drawRoundedRectangle (frame, 10.0f, 3.0f);

    g.setColour (juce::Colours::white);

    if (! warnings.isEmpty())
    {
        g.setFont (juce::Font ("Arial", 17.0f, juce::Font::bold));
        KitText::drawAtBaseline (g, "WARNING!", 10, 30, 90);
        g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
        KitText::drawAtBaseline (g, "ZQ8 global settings should be set MANUALLY as follows:", 100, 30, getWidth() - 100);

        for (int i = 0; i < warnings.size(); ++i)
            KitText::drawAtBaseline (g, warnings[i], 120, 50 + 20 * i, getWidth() - 120);
        return;
    }

    g.setFont (juce::Font ("Arial", 17.0f, juce::Font::bold));
    KitText::drawAtBaseline (g, "NOT CONNECTED!", 10, 30, getWidth() - 10);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    KitText::drawAtBaseline (g, "- Check USB/MIDI cables.", 30, 55, getWidth() - 30);
    KitText::drawAtBaseline (g, "- Check Lumar global setting: Destination should be set to USB.", 30, 75, getWidth() - 30);
}
