#pragma once

#include "MainPage.h"
#include "NrvBut.h"
#include "NrvLabel.h"
#include "OctaveKeyClass.h"
#include "PianoKey.h"
#include "WheelCnt.h"
#include "i_Image.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The on-screen keyboard drawer: two octaves of keys that play on the instrument channel, an octave
    strip that picks their octave (every change silences all 128 notes), a pitch and a modulation
    wheel (sent by the main view, which listens to them), note names over the white keys, a channel
    menu and a "Touch Mode" switch. The top strip drags the drawer; its release posts code 126 and
    the main view decides whether the drawer stays open. */
class KeyBrd : public juce::Component, public MainPage, public juce::ChangeListener, public nrvbutListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Placed at the call's area and opened. */
    void showPage (const PageCall& call) override;
    int pageCode() const override { return code; }
    WheelCnt* drawerWheel (int which) override { return which == 0 ? pitchWheel.get() : modWheel.get(); }

    /** The code of the drawer's only change message: a drag of the top strip was released. */
    static constexpr int dragReleasedCode = 126;
    /** The drawer's place in the main view when it rests. */
    static constexpr int restX = 16, restY = 315, restWidth = 992, restHeight = 460;

    /** Builds the drawer at octave 3 (keys 36-59, labels C-3 to B-4). */
    explicit KeyBrd (MidiCntrState& engine);
    ~KeyBrd() override;

    /** Recaptions the channel label, brings the drawer to the front and shows it. */
    void ShowMe();
    /** Makes the octave the engine's keyboard octave, moves the strip there and relabels the keys. */
    void SetOctave (int octave, bool);
    /** A note off for every note 0-127 on the instrument channel. */
    void NotesAllOff();
    /** Shows the channel menu at the label and applies the choice. */
    void PopChannel();
    /** The channel menu's items: "Channel 1" .. "Channel 16" under ids 1-16. */
    static juce::PopupMenu makeChannelMenu();
    /** Applies a channel menu result: 1-16 makes that channel the instrument channel (sending the
        channel change) and recaptions the label; 0 (dismissed) changes nothing. */
    void ChooseChannel (int result);
    /** Moves the keys, the strip, the wheels and the note labels by an offset. */
    void MoveComponents (int dx, int dy);
    /** The note's name, "C" .. "B" and note / 12 (36 is "C3"). */
    static juce::String KeyListCol (int note);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void Action_Button (NrvBut* button, int id) override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Recaptions the channel label whenever the drawer moves, and has what lies above it drawn again. */
    void moved() override;
    /** Has what lies above the drawer drawn again. */
    void visibilityChanged() override;

    /** The 24 keys by key index (semitone above the octave's C). */
    juce::OwnedArray<PianoKey> keys;
    /** The 14 note labels, one over each white key. */
    juce::OwnedArray<NrvLabel> noteLabels;
    std::unique_ptr<i_Image> topPanel, sidePanel;
    std::unique_ptr<OctaveKeyClass> octaveStrip;
    std::unique_ptr<WheelCnt> pitchWheel, modWheel;
    std::unique_ptr<NrvLabel> channelLabel;
    std::unique_ptr<NrvBut> touchButton;

    /** A drag of the top strip runs. */
    bool dragging = false;
    /** The drawer's x and the pointer's y when the drag started. */
    int dragStartX = 0, dragStartY = 0;
    /** Code of the last change message. */
    int code = 0;
    /** The key row's y and the keys' top within it. */
    int keyRowY = 0, keyTop = 61;
    /** The offset last given to MoveComponents. */
    int offsetX = 0, offsetY = 0;

private:
    /** Repaints the drawer's parent above the drawer. */
    void repaintAbove();

    MidiCntrState& engine;
    /** The menu look, alive while the channel menu is shown. */
    std::unique_ptr<juce::LookAndFeel_V2> menuLook;

    /** The instrument channel, 1-16. */
    int channel() const;
    /** "Channel  " and the instrument channel on the label. */
    void captionChannel();
    /** True when the pointer's x (drawer pixels) lies strictly inside the octave strip's span. */
    bool overOctaveStrip (int x) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
