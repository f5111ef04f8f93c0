// Incoming MIDI, on the MIDI input thread.
#include "MidiCntrState.h"

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&)
{
    if (InputBlockFlag)
        return;
}
