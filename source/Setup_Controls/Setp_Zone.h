#pragma once

#include "LscrollClass.h"
#include "SetupTablePage.h"
#include "ZoneKeyClass.h"

/** The ZONE page of the setup editor (840 x 500): the common settings of one zone (status, MIDI
    channel and destination, bank and program, key range, note map, transpose, volume, pan, program
    assignment, bend ranges and velocity handling) as 24 parameter controls, a key strip over the key
    range and a velocity band over the velocity range.

    Values come from the zone-common section of the setup edit buffer; every control is addressed
    to the shown zone (domain 5) and sends its own edits. The key range and the velocity range are
    kept in order: a partner pushed by an edit is shown and sent too. Dragging the key strip or the
    velocity band sends both ends of its range. The velocity controls shown follow the velocity
    mode (fixed velocity, or scale, offset and curve).
*/
class Setp_Zone : public SetupTablePage
{
public:
    /** Control indexes in the page's table. */
    enum Index
    {
        Status,
        Channel,
        Destination,
        MidiBank,
        MidiProgram,
        EntryProgChange,
        BankMode,
        KeyLow,
        KeyHigh,
        NoteMap,
        Transpose,
        Volume,
        Pan,
        ProgramAssign,
        BendUp,
        BendDown,
        VelocityMode,
        FixedVelocity,
        VelocityScale,
        VelocityOffset,
        VelocityCurve,
        VelocityLow,
        VelocityHigh,
        ArpOffOn,
        numControls
    };

    /** Builds the controls, the key strip and the velocity band; no zone is read yet. */
    explicit Setp_Zone (MidiCntrState& engine);
    ~Setp_Zone() override;

    /** Shows a zone (0-15) and repaints. */
    void setZone (int zone);
    /** Readdresses every control to the zone and reads it from the setup edit buffer, without sending. */
    void DisplayZone (int zone);
    /** Shows the fixed-velocity box for velocity mode 1, scale, offset and curve otherwise. */
    void setVelMode();
    /** Keeps the key range and the velocity range ordered after one of their controls changed. */
    void SourceChanged (juce::ChangeBroadcaster* source) override;
    /** Takes the words of a control, or the drag of the key strip or the velocity band. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    /** The 840 x 500 backdrop: panel, the frame around volume and pan, the title and the captions
        the page draws. */
    juce::Image SetBackDrop();

    ZoneKeyClass keyStrip;     ///< the key range, 505 wide
    LscrollClass velocityBand; ///< the velocity range, vertical

private:
    void wordsTaken (int index) override;
    /** The key strip and the velocity band show the range their controls hold. */
    void showRanges();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Zone)
};
