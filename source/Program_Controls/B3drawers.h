#pragma once

#include "KeptBackdrop.h"
#include "NrvCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EditrixAudioProcessor;
class ObjProgramEditClass;

/** The drawbar panel (944 x 600) of the organ program page: nine drawbars, one per footage, each
    bound to a MIDI controller of the channel (its controller row in the engine's parameter table).

    A refresh reads the drawbar settings from the virtual-parameter entries of the channel's program
    and stores them in the rows without sending. A drag of a drawbar stores and sends its row through
    the processor; the drawbar moves only when the row's change comes back (PARAMETER_b3d_Change),
    which is also how a controller from the instrument moves it.
*/
class B3drawers : public juce::Component, public NrvContListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int numDrawbars = 9;

    /** The nine drawbars, addressed to channel 0. */
    explicit B3drawers (EditrixAudioProcessor* processor);
    ~B3drawers() override;

    /** Shows a channel's program (0-15) from a snapshot of it: the drawbars are addressed to its
        rows and show the program's drawbar settings, which the rows take without sending. */
    void UpdateMe (int channel, const ObjProgramEditClass& program);
    /** A row's value changed in the engine: the drawbar of that row shows it, when the row is of the
        shown channel. */
    void PARAMETER_b3d_Change (int row, int value);
    /** A drawbar's gesture: hands the word to Action. */
    void Value_Changed (NrvCont* control, StateMessage64 word) override;
    /** A drag (call type 1) moves the drawbar and stores and sends its row; other gestures, such as
        a wheel step, change nothing. */
    void Action (StateMessage64 word);
    /** Rebuilds the lists of the program's virtual-parameter entries that name a MIDI controller. */
    void Get_VPT (const ObjProgramEditClass& program);
    /** The value of the first listed entry of drawbar k's controller, or -1 when there is none. */
    int Get_DrawBar (int k) const;
    /** Addresses the drawbars to a channel and shows the engine's values of their rows. */
    void ChangeChannel (int channel);
    /** Shows the engine's values of the drawbar rows, when the channel is the shown one. */
    void Get_GUI (int channel);
    /** The footage mark of drawbar k ("16'" to "1'"). */
    static juce::String Drawer_Marks (int k);
    /** The controller of drawbar k. */
    static int controllerOf (int k);
    /** The handle picture of drawbar k (brown, white or black by footage). */
    static juce::Image drawbarImage (int k);

    void paint (juce::Graphics& g) override;
    void resized() override {}

    EditrixAudioProcessor* processor;
    int channel = 0;                     ///< MIDI channel 0-15 shown
    float scale = 1.0f;                  ///< factor of the footage-mark font
    juce::OwnedArray<NrvCont> drawbars;  ///< drawbar k at index k
    juce::Array<int> controllers;        ///< controllers of the program's VP entries that name one
    juce::StringArray descriptions;      ///< their info texts
    juce::Array<int> values;             ///< their values, at most 127

private:
    /** The engine row of drawbar k on the shown channel. */
    int rowOf (int k) const;
    /** Addresses every drawbar to the channel's rows. */
    void address (int channelToShow);
    /** The panel picture: the rack panel, the edge strip and the shade, and the footage marks over them. */
    juce::Image SetBackDrop();
    /** The panel picture, kept for the page's width (the rack panel spans it). */
    KeptBackdrop backdrop;
    void MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h);
    /** The nine footage marks, each centred over its drawbar. */
    void drawMarks (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};
