#pragma once

#include "SetupTablePage.h"
#include "ZoneKeyClass.h"

/** The riff page of the setup editor (840 x 500): the riff of one zone (whether it plays, the
    song, looping, the trigger, release and root keys, synchronisation, tempo, velocity, duration
    and timing offset) as 22 parameter controls with three key strips. No tab of the editor offers
    it.

    Values come from the riff section of the setup edit buffer; every control is addressed to the
    shown zone (domain 5, section 6) and sends its own edits. Everything but Active and Song shows
    only while the riff is active, the tempo only for the source "BPM". A trigger or release range
    whose high key falls to or below its low key gets its low key set to the high one, shown and
    sent; a strip drag sets and sends both ends of its range (the root strip its one key).
*/
class Setp_Riff : public SetupTablePage
{
public:
    /** Control indexes in the page's table. */
    enum Index
    {
        Active,
        Song,
        Loop,
        RecChannel,
        Transpose,
        RootNote,
        TriggerLow,
        TriggerHigh,
        ReleaseLow,
        ReleaseHigh,
        CondRel,
        Local,
        SyncZone,
        SyncType,
        RelSyncZone,
        RelSyncType,
        TempoSource,
        SrcTrack,
        Velocity,
        Duration,
        TickOffset,
        Tempo,
        numControls
    };

    /** Builds the controls (only Active shown) and the three key strips (hidden). */
    explicit Setp_Riff (MidiCntrState& engine);
    ~Setp_Riff() override;

    /** Shows a zone (0-15). */
    void setZone (int zone);
    /** Readdresses every control to the zone and reads its riff without sending. */
    void DisplayZone (int zone);
    /** Shows the riff's settings while Active is on, hides them otherwise, and repaints. */
    void RiffOnOff();
    /** Follows an edit: Active, the key ranges, the root key and the tempo source. */
    void SourceChanged (juce::ChangeBroadcaster* source) override;
    /** Takes the words of a control, or the drag of a key strip. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    ZoneKeyClass triggerStrip, releaseStrip, rootStrip;

private:
    /** The strips show the ranges and the root key their controls hold. */
    void showStrips();
    bool active() const { return controls[Active]->value != 0; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Riff)
};
