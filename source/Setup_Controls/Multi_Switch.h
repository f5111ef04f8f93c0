#pragma once

#include "ControllerStrip.h"

/** The strip of one switch assignment of a setup zone (a panel switch or a pedal switch) over the
    zone's switch record at the strip's index. Mode and Type are always shown; "MIDI CC" (0) adds
    Destination, ON and OFF values and entry and exit states, "Chord" (1) a velocity and eight keys.
    Destination is sent twice: the second run goes to parameter 1 for the indexes that need it. */
class Multi_Switch : public ControllerStrip
{
public:
    /** Control positions in the strip; the eight chord keys follow Velocity. */
    enum Position
    {
        Mode,
        Type,
        Destination,
        OnValue,
        OffValue,
        EntryState,
        ExitState,
        Velocity,
        Key1
    };

    /** A strip for the switch record at index, captioned label; it starts in mode -1. */
    Multi_Switch (MidiCntrState& engine, juce::String label, int index);

    /** Shows the controls of a mode (-1, 0 or 1). */
    void Set_SwMode (int newMode) { setMode (newMode); }

    /** Data section, address section, read code factor, control table and modes of the strip. */
    static const Layout& layoutOf();
};
