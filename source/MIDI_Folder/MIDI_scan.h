#pragma once

#include "ScanSchedule.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EditrixAudioProcessor;
class MidiCntrState;

/** The connection-scan panel: tries every pair of MIDI input and output port, one pair every
    100 ms, until the instrument answers the identity request, then asks its owner to close it
    (change message). When no pair answers it shows a "NOT CONNECTED!" box until it is clicked.

    The engine stores the answering pair in the settings when the reply comes (while its
    ScanningFlag is set). A reply counts for a pair only when that pair answers a second, lone
    request (ScanSchedule), and the engine is told the pair only for that request. Whenever a scan
    ends without a confirmed answer (every pair tried, a click, the owner stopping it) the pair the
    settings name is open again, so the open ports are always those the settings name.
*/
class MIDI_scan : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** Builds the panel with its (hidden) link button for the processor's engine; no scan runs yet. */
    explicit MIDI_scan (EditrixAudioProcessor& processor);
    ~MIDI_scan() override;

    /** Lists the ports, polls the configured pair and starts the 100 ms scan timer. */
    void startScan();
    /** One scan step. */
    void timerCallback() override;
    /** Opens the pair of 0-based indexes (only the side that differs from the open one) and polls it. */
    void ask_Ports (int inputIndex, int outputIndex);
    /** Ends a successful scan: the owner closes the panel. */
    void checkGlobals();
    /** Starts the timer with the period in milliseconds. */
    void EngageTimer (int milliseconds);
    /** Stops a scan that is still running: the pair the settings name is opened again. The owner
        calls it before closing the panel; nothing happens once the scan has ended. */
    void stopScan();
    /** A click anywhere stops the scan and asks the owner to close the panel. */
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

    /** The support page behind the link button. */
    static juce::URL supportPage();

    MidiCntrState& engine;
    int inputCount = 0;
    int outputCount = 0;
    bool notConnected = false;
    /** Where the box stands in the main view once it is applied. */
    juce::Rectangle<int> box;
    /** Instrument settings that would need changing by hand; nothing detects them, so it stays empty. */
    juce::StringArray warnings;
    juce::HyperlinkButton hostLink;

private:
    /** Makes the pair the open one: opens a side only when its number differs. */
    void openPair (ScanSchedule::Pair pair);
    /** Tells the engine which pair a reply would be stored for, then sends the identity request. */
    void poll (ScanSchedule::Pair storedOnReply);
    /** Every pair tried: the configured pair is opened again and the box is shown. */
    void showNotConnected();
    /** Ends the scan without an answer: opens the pair the settings name, and polls nothing. */
    void reopenConfigured();

    ScanSchedule schedule;
    ScanSchedule::Pair configured;
    ScanSchedule::Pair open;
    bool scanning = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
