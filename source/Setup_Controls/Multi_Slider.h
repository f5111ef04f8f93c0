#pragma once

#include "ControllerStrip.h"

/** The strip of one continuous-controller assignment of a setup zone (a wheel, knob, CC pedal or
    pressure): Mode, Destination, Scale, Offset, Curve, Entry Position and Exit Value over the
    zone's controller record at the strip's index. Mode "OFF" (-1) shows only Mode; "MIDI CC" (0)
    shows all seven. */
class Multi_Slider : public ControllerStrip
{
public:
    /** Control positions in the strip. */
    enum Position
    {
        Mode,
        Destination,
        Scale,
        Offset,
        Curve,
        EntryPosition,
        ExitValue
    };

    /** A strip for the controller record at index, captioned label; it starts in mode -1. */
    Multi_Slider (MidiCntrState& engine, juce::String label, int index);

    /** Shows the controls of a mode (-1 or 0). */
    void Set_SlidMode (int newMode) { setMode (newMode); }

    /** Data section, address section, read code factor, control table and modes of the strip. */
    static const Layout& layoutOf();
};
