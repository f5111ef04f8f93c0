#pragma once

#include "ParamColumns.h"

#include <array>

/** Per MIDI channel, the MIDI controllers that the channel's program assigns in its virtual
    parameter table, split by where each assignment points: the program itself (PRG), or its Insert
    (INS), AUX 1 (AX1) or AUX 2 (AX2) FX chain. The program views build their performance controls
    from these lists.

    Each list keeps 128 entries per channel (channel c's at c x 128, in the order they were added);
    the counts say how many are used. Counts and controller numbers are signed bytes. Reads and adds
    outside a channel's list give 0 and change nothing.
*/
class VP_HolderClass
{
public:
    VP_HolderClass() = default;

    /** Entries per channel in each list. */
    static constexpr int perChannel = 128;

    /** Controller number i of a channel's list (0 outside the list). */
    int get_vpPRG (int channel, int i) const { return entry (vpPRG, channel, i); }
    int get_vpINS (int channel, int i) const { return entry (vpINS, channel, i); }
    int get_vpAX1 (int channel, int i) const { return entry (vpAX1, channel, i); }
    int get_vpAX2 (int channel, int i) const { return entry (vpAX2, channel, i); }

    /** Appends a controller to a channel's list and gives the controller's row of the parameter
        table (base + controller) the caption and the value. */
    void add_vpPRG (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base);
    void add_vpINS (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base);
    void add_vpAX1 (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base);
    void add_vpAX2 (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base);

    /** Empties the four lists of a channel. */
    void clearChannel (int channel);

    using Counts = std::array<juce::int8, 16>;
    using List = std::array<juce::int8, 16 * perChannel>;

    Counts cnt_vpPRG {}, cnt_vpINS {}, cnt_vpAX1 {}, cnt_vpAX2 {};
    List vpPRG {}, vpINS {}, vpAX1 {}, vpAX2 {};

private:
    static int entry (const List& list, int channel, int i);
    static void add (Counts& counts, List& list, int channel, int controller, int value, const juce::String& caption,
                     ParamColumns& table, int base);

    JUCE_LEAK_DETECTOR (VP_HolderClass)
};
