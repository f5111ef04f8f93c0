#pragma once

#include "EditDataClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The instrument's global (master) object, kept as the four sections in which the instrument
    dumps it: EDIT, FX, MIDI and VOLP.

    The sections only ever arrive as master dumps; the program stores them and reads the master
    tempo and each channel's program from them. A read past the end of a (short) received section
    gives 0. It is a Component only so that its owner can hold it as a child.
*/
class ObjMasterClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Codes of the section replaced last with notification, read from ObjChangeCode. */
    enum ChangeCode
    {
        CHG_MST_EDIT = 1,
        CHG_MST_FX = 2,
        CHG_MST_MIDI = 3,
        CHG_MST_VOLP = 4
    };

    /** Builds the object with four sections of 200 zero bytes each. */
    ObjMasterClass();
    ~ObjMasterClass() override;

    /** Replace one section with a copy of the bytes (any length); with notify, record the
        section's change code and send a change message. */
    void import_EDIT (juce::MemoryBlock& section, bool notify);
    void import_FX (juce::MemoryBlock& section, bool notify);
    void import_MIDI (juce::MemoryBlock& section, bool notify);
    void import_VOLP (juce::MemoryBlock& section, bool notify);

    /** The master tempo in whole beats per minute (MIDI bytes 23-24 / 100). */
    int Setup_Base_Tempo() const;
    /** The hundredths of the master tempo (MIDI bytes 23-24 modulo 100). */
    int Setup_Base_Fraction() const;
    /** The clock source byte (MIDI byte 26). */
    int Setup_Base_Clock_source() const;

    /** The program number of MIDI channel 0-15 from the VOLP section. */
    int getMasterProgram (int channel) const;
    /** The enable byte of a channel from the VOLP section. */
    int getMasterEnable (int channel) const;
    /** The pan byte of a channel from the VOLP section. */
    int getMasterPan (int channel) const;
    /** The volume byte of a channel when it is 127 or less, else 0. */
    int getMasterVolume (int channel) const;
    /** The volume byte of a channel read as a signed number. */
    int getMasterVolumedB (int channel) const;

    /** The received sections, each exactly as the instrument sent it. */
    EditDataClass EDIT, FX, MIDI, VOLP;
    /** The section replaced last with notification (a ChangeCode), 0 before any. */
    int ObjChangeCode = 0;

private:
    void importSection (EditDataClass& target, const juce::MemoryBlock& section, bool notify, int code);
    /** Position of a field of a channel's 8-byte VOLP record; -1 (reads 0) for a channel outside 0-15. */
    static int volpPosition (int channel, int field);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMasterClass)
};
