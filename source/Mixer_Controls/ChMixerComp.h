#pragma once

#include "MainPage.h"
#include "MixButt.h"
#include "Mixer_Channel.h"
#include "NrvContListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EditrixAudioProcessor;

/** The MIXER page: sixteen channel strips under the name row. Strip j shows and edits the channel
    parameters of MIDI channel j (table rows j x 16 + 0..15); a gesture stores and sends its row
    through the processor, values from elsewhere move the controls without sending. The page queues
    call type 12 words for the main view: K_EDIT 0, 3 or 6 after an FX-slot change, 11 when a name
    tile is clicked. Message thread only.
*/
class ChMixerComp : public juce::Component, public MainPage, public NrvContListener, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    void restorePage (const PageCall&) override { RestoreMe(); }
    bool isPageOpen() const override { return shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    void parameterChanged (int row, int value) override { Parameter_Change (row, value); }
    void refreshPage() override { Get_GUI(); }
    void applyWord (StateMessage64 word) override { Action (word, true); }
    /** A note-on lights the meter of its channel's strip. */
    void liveMidi (int status, int channel, int value) override;

    /** The page's PanelCode, its built size and the span the sixteen strips need. */
    static constexpr int panelCode = 113, builtWidth = 944, builtHeight = 678, layoutWidth = 974;
    /** Table rows of the channel block (16 channels x 16 parameters). */
    static constexpr int channelRows = 256;

    /** Builds the name row and the strips, 944 x 678; the background is drawn when a strip first shows it. */
    explicit ChMixerComp (EditrixAudioProcessor* processor);
    ~ChMixerComp() override;

    void paint (juce::Graphics&) override {}
    void resized() override {}

    /** The page background under the strips, 984 x 678, drawn on the first call. */
    juce::Image backdrop();
    /** Builds the name row and the strips, listens to the tiles and the controls and binds each
        control to its channel row. */
    void SetInitial();
    /** Shows the page and records it as the current page. */
    void ShowMe();
    /** Saves the bounds and parks the page hidden off screen. */
    void HideMe();
    /** Puts the saved bounds back and shows the page. */
    void RestoreMe();
    /** Places the page, the name row and the strips; the strips start at x0 = (w - 974) / 2, never
        below 0. */
    void SetPosition (int x, int y, int w, int h);

    /** A control's gesture: applies it and, for an FX-slot box, queues its word. */
    void Value_Changed (NrvCont* control, StateMessage64 word) override;
    /** Applies a value word (call type 1 or 7, apply true) to its channel row: shows, stores and sends
        it. Any other word, or a row outside the channel block, changes nothing. */
    void Action (StateMessage64 word, bool apply);
    /** Queues call type 12 with K_EDIT slot and K_CHANNEL channel and announces it. */
    void Format_Select (int slot, int channel);
    /** Shows a table value on the page without sending; rows outside the channel block and channel
        parameters 14 and 15 are ignored. */
    void Parameter_Change (int row, int value);
    /** Shows a program row: number, name and category of the channel's edit buffer, then the strip. */
    void Program_Changing (int row, int value);
    /** Shows a value on its control with the row's text. */
    void Parameter_Changing (int row, int value);
    /** Refreshes the whole page from the table. */
    void Get_GUI();
    /** Refreshes one strip's controls (parameters 0-10, 12, 13) from the table. */
    void Get_GUI_Channel (int channel);
    /** Forwards the words of a clicked name tile. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EditrixAudioProcessor* processor;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    juce::Array<StateMessage64> messages; ///< for the main view, read and emptied by it
    float scale = 1.0f;
    MixButt nameRow;
    juce::OwnedArray<Mixer_Channel> strips; ///< strip j serves channel j
    int controlCount = 0;
    int x0 = 0, layoutY = 0, layoutW = 0, layoutH = 0;

private:
    /** Draws the strip frames over the rack panel into the page background. */
    void SetBackGround();

    juce::Image background; ///< the page background once drawn

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};
