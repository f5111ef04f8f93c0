#pragma once

#include "ControllerStrip.h"

/** The strip of one key trigger of a setup zone: a key that acts like a switch when played. Key
    triggers share the zone's switch records with the switches (the key-trigger page uses indexes
    18-29). Besides the switch settings it has the trigger key ("Key") and "Do" ("Both" or
    "Only SW"), shown with the controls of modes 0 and 1.

    The strip listens to its own controls and passes their first value-entry (19) or object (18)
    request on; its page registers with the same controls later and so is told first (listeners
    run last registered first), which leaves the strip's callback nothing to do. */
class Multi_Key : public ControllerStrip
{
public:
    /** Control positions in the strip; the eight chord keys follow Velocity. */
    enum Position
    {
        Mode,
        Type,
        Do,
        Key,
        Destination,
        OnValue,
        OffValue,
        EntryState,
        ExitState,
        Velocity,
        Key1
    };

    /** A strip for the switch record at index, captioned label; it starts in mode -1 and listens
        to its controls. */
    Multi_Key (MidiCntrState& engine, juce::String label, int index);
    ~Multi_Key() override;

    /** Shows the controls of a mode (-1, 0 or 1). */
    void Set_KeyMode (int newMode) { setMode (newMode); }

    /** Takes the first request of the control that sent, into the strip's queue. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** The control that last asked for the touch value entry through this strip. */
    int touchedPosition = 0;

    /** Data section, address section, read code factor, control table and modes of the strip. */
    static const Layout& layoutOf();
};
