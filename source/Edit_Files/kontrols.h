#pragma once

#include "SelectorPage.h"
#include "MainPage.h"
#include "ChannelCntrClass.h"
#include "KeptBackdrop.h"
#include "NrvBut.h"
#include "NrvCont.h"
#include "WheelCnt.h"

#include <memory>

class EditrixAudioProcessor;

/** The CONTROLS page: the instrument's eight front-panel knobs and its pitch and modulation wheels
    for one MIDI channel at a time, 16 channel buttons to choose it, and 16 channel strips showing
    the knobs and wheels of every channel.

    A knob drag goes through the processor's PARAM_CHANGE (stored, sent as the knob's controller on
    the channel, announced to every page); a wheel move is sent at once as pitch bend or controller
    1. Values from the instrument and from other pages come in through Kontrol_Change,
    Wheel_Pb_Change and Wheel_Md_Change and move the knobs, wheels and strips without sending.

    The 16 channel buttons all carry id 0 and are told apart by object. Message thread only.
*/
class kontrols : public juce::Component,
                 public MainPage,
                 public NrvContListener,
                 public nrvbutListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    void restorePage (const PageCall&) override { RestoreMe(); }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    void refreshPage() override { Get_GUI(); }
    void parameterChanged (int row, int value) override { Kontrol_Change (row, value); }
    void selectItem (const PageCall& call) override { ChangeChannel (call.channel); }
    /** The pitch (0xE0) and modulation (0xB0) wheels of a channel. */
    void liveMidi (int status, int channel, int value) override;

    /** The knobs' controllers, in knob order. */
    static constexpr int knobControllers[8] = {71, 72, 73, 79, 12, 13, 22, 23};
    static constexpr int knobCount = 8;
    /** The PanelCode of the page. */
    static constexpr int panelCode = 111;
    /** Width of the content, centred in the page. */
    static constexpr int contentWidth = 950, contentHeight = 250;

    explicit kontrols (EditrixAudioProcessor* processor);
    ~kontrols() override;

    /** The captions of the panel's controls; the panel uses the first eight (its knobs). */
    static juce::String Knob_Marks (int k);

    /** Lays the panel out in (x, y, w, h), its content centred in the width. */
    void SetPosition (int x, int y, int w, int h);
    /** Records PanelCode 111 and shows the page. */
    void ShowMe();
    /** Remembers the bounds, parks the page and hides it. */
    void HideMe();
    /** Back to the remembered bounds, then ShowMe. */
    void RestoreMe();

    /** Shows a channel (0-15): its button lit, the knobs bound to its rows with their values, the
        wheels at its last known values. Sends nothing. */
    void ChangeChannel (int channel);
    /** A controller row's value changed: the knob (on the shown channel) and the strip move. */
    void Kontrol_Change (int row, int value);
    /** A channel's pitch or modulation wheel value (0-127) changed; other channels are ignored. */
    void Wheel_Pb_Change (int channel, int value);
    void Wheel_Md_Change (int channel, int value);
    /** Refreshes the knobs and strips of all 16 channels from the engine's values. */
    void Get_GUI();
    /** The knob (0-7) that a row of a channel drives, or -1. */
    static int GetPANELcntIndex (int channel, int row);
    /** Sends a move of the panel's pitch wheel (value x 128 as pitch bend) or modulation wheel
        (controller 1) on the channel, and posts it for the view. */
    void Wheel_Pb_Action (int channel, int value);
    void Wheel_Md_Action (int channel, int value);

    /** A knob gesture: a drag (call type 1) is stored, sent and shown; others change nothing. */
    void Value_Changed (NrvCont* control, StateMessage64 word) override;
    /** A channel button chooses its channel. */
    void Action_Button (NrvBut* button, int id) override;
    /** The wheels send their moves; a press on a strip chooses its channel. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** The background: rack panel, wheel wells, the KNOBS and CHANNEL frames and the buttons'
        shadows, 950 x 250. */
    juce::Image BackDrop();
    /** BackDrop, kept until the panel's offset or its buttons change. */
    const juce::Image& keptBackdrop();
    /** The rack panel and the two wheel wells. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h);

    EditrixAudioProcessor* processor;
    /** Saved bounds, parking place and PanelCode. */
    SelectorPage visibility;
    juce::Array<StateMessage64> messages; ///< never filled: the panel speaks to no page
    std::unique_ptr<WheelCnt> modWheel, pitchWheel;
    int channel = 0;
    float scale = 1.0f;
    int offsetX = 0, offsetY = 20, width = 0, height = 0;
    juce::OwnedArray<ChannelCntrClass> strips; ///< strip n shows channel n
    juce::OwnedArray<NrvBut> channelButtons;   ///< button n chooses channel n
    juce::OwnedArray<NrvCont> fields;          ///< the eight knobs
    juce::Image wheelWell;
    /** The panel picture, built once: paint draws it, never builds it anew. */
    KeptBackdrop backdrop;

private:
    /** The knob row of knob k on a channel. */
    static int knobRow (int channel, int k);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};
