#include "XN_MidiClock.h"

XN_MidiClock::XN_MidiClock()
    : clock (juce::MidiMessage::midiClock()),
      continueMessage (juce::MidiMessage::midiContinue()),
      stop (juce::MidiMessage::midiStop()),
      songPosition (juce::MidiMessage::songPositionPointer (0))
{
}
