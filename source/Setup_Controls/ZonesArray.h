#pragma once

#include "MidiCntrState.h"
#include "ObjMultiClass.h"
#include "QvtCont.h"
#include "ZoneKeyClass.h"

/** The zone overview strip: 16 rows, one per zone of a setup, each with the zone's program
    (Program Assign), its key range as two numbers (Key Zone Low, Key Zone High) and the same range
    on a small keyboard.

    It shows whatever setup it is given with UpdateMe. In edit mode the key-range controls are live:
    a drag sends the new value to the instrument, and a drag on the keyboard strip sends both ends;
    when one end is pushed past the other, the other follows and is sent too. In select mode every
    control and strip is locked and a click on a row's key range or strip selects that row, marks it
    and announces it with a change message; the owner reads selectedRow and may clear it.
*/
class ZonesArray : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Builds the 16 rows hidden, in edit or select mode. */
    ZonesArray (MidiCntrState& engine, bool selectMode);
    ~ZonesArray() override;

    void mouseDown (const juce::MouseEvent&) override {}
    /** The zone numbers of the shown rows. */
    void paint (juce::Graphics& g) override;
    /** The mark over the selected row (select mode). */
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override {}
    /** A row's Low, High or strip changed: select the row, or keep the range whole and send it. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Shows a setup's zones (a snapshot of the setup edit buffer, or a setup of the dialog's
        own): program and key range of every zone below its zone count; the other rows are hidden.
        Nothing is sent. */
    void UpdateMe (const ObjMultiClass* setup);
    /** Hides all 16 rows, then shows them all. */
    void SetMe();
    /** Remembers the bounds and sets them. */
    void setPosition (int x, int y, int width, int height);

    /** The top of row j. */
    static int rowTop (int row) noexcept { return 28 * row + 10; }
    /** The zone number as the strip writes it: " 1." .. " 9.", "10." .. "16.". */
    static juce::String zoneLabel (int row);

    static constexpr int numRows = 16;
    /** Data ids of the row controls. */
    static constexpr int programAssignId = 93, keyZoneLowId = 17, keyZoneHighId = 18;

    MidiCntrState& engine;
    /** Rows below it are numbered (and shown by UpdateMe). */
    int zoneCount = 1;
    juce::Rectangle<int> position;
    const bool selectMode;
    /** The row a click selected in select mode; -1 none. */
    int selectedRow = -1;
    juce::OwnedArray<QvtCont> programAssign;
    juce::OwnedArray<ZoneKeyClass> keyStrips;
    juce::OwnedArray<QvtCont> keyZoneLow, keyZoneHigh;

private:
    /** Shows or hides the three controls and the strip of a row. */
    void showRow (int row, bool show);
    /** The row whose Low, High or strip sent the message; -1 none. */
    int rowOf (juce::ChangeBroadcaster* source) const;

    JUCE_LEAK_DETECTOR (ZonesArray)
};
