#pragma once

#include "QvtCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ObjProgramEditClass;

/** The "Common" panel of the program edit page (944 x 106): pitch-bend ranges, output gain, pan and
    pan mode, drum remap, song, the monophonic, legato, portamento and attack switches with the
    portamento rate, the mono sample crossfade and the hidden global switch, as 14 parameter controls.

    Each control sends its own edits; the panel fills the controls from the channel's program edit
    buffer without sending, keeps the monophonic controls' visibility consistent and passes
    value-entry requests (word 19) up to its page with the index of the control that asked.
    Controls are told apart by index: two of them share data id 103.
*/
class ProgComm_CommonCont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Control indexes in the panel's table. */
    enum Index
    {
        PitchBendUp,
        PitchBendDown,
        Rate,
        OutGain,
        OutPanMode,
        OutPan,
        Globals,
        Monophonic,
        LegatoPlay,
        Portamento,
        Attack,
        DrumRemap,
        Song,
        MonoSampleXfade,
        numControls
    };

    /** Builds the table; the page places the panel, shows it and listens to it. */
    explicit ProgComm_CommonCont (MidiCntrState& engine);
    ~ProgComm_CommonCont() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Takes the words of the control that sent the message (see the class comment). */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Shows the program of a channel (0-15): the controls' channel and values, then the
        monophonic rule. Nothing is sent. */
    void UpdateMe (int channelToShow);
    /** Forwards an object-selector request (18) of "Song"; no control posts one. */
    void SourceChanged (juce::ChangeBroadcaster* source);
    /** Shows the portamento controls only with "Monophonic" on, "Rate" and "Attack" only with
        "Portamento" on too. */
    void setMonolitic();

    MidiCntrState* engine;
    int channel = 0;
    int touchedIndex = 0;                  ///< control whose value-entry word went up last
    juce::Array<StateMessage64> messages;  ///< words for the page, oldest first
    juce::OwnedArray<QvtCont> controls;    ///< in the order of Index
    float scale = 1.0f;

private:
    void InitializeMe();
    /** The rack panel with the title and the captions the panel draws for its controls. */
    juce::Image makeBackdrop();
    /** Appends a request to the page's queue and announces it. */
    void passUp (StateMessage64 word);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_CommonCont)
};
