#pragma once

#include "MainPage.h"
#include "ContainerClass.h"
#include "NrvBut.h"
#include "StateMessage64.h"
#include "i_Grid.h"
#include "iScrollClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class QvtCont;

/** The touch value-entry pop-up: sets one parameter control by its list of named values, by a
    slider over the same values or by a typed number (keypad, DEC, INC, ENTER). Every choice goes to
    the control at once (setValue with notify and send), which sends it to the instrument. The
    control is held weakly: when its page goes away while the pop-up is open, a choice changes
    nothing and the pop-up hides. The mode (list or slider) is kept between openings. */
class i_Control : public juce::Component, public MainPage, public juce::ChangeListener, public nrvbutListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shows the entry over the call's area for the call's control. */
    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    bool isPageOpen() const override { return shown; }

    explicit i_Control (MidiCntrState& engine);
    ~i_Control() override;

    /** Binds the control, fills the list and slider from it and shows the pop-up over (x, y, w, h). */
    void ShowMe (int x, int y, int w, int h, QvtCont* control);
    /** Parks the pop-up off screen and hides it. */
    void HideMe();

    /** Words of the list; moves of the slider. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** One word of the list: its value to the control; a double click (13) then hides the pop-up. */
    void cLISTMessage (StateMessage64 word);
    /** Sets the bound control (notify, send) and shows its value text. */
    void changeValue (int value);
    /** Keypad, DEC, INC, ENTER by id; the mode button by itself (it shares id 200 with DEC). */
    void Action_Button (NrvBut* button, int id) override;
    /** One keypad id: 0-9 digits, -1 negate, 99 clear, 100 enter, 200 DEC, 201 INC. */
    void ManualEntry (int id);
    /** Switches between list and slider. */
    void ChangeMode();

    /** A click left of the panel hides the pop-up. */
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void focusLost (FocusChangeType) override {}

    static constexpr int panelX = 744;

    MidiCntrState& engine;
    bool shown = false;
    /** 0 list, 1 slider. */
    int mode = 0;
    juce::Component::SafePointer<QvtCont> control;
    i_Grid list;
    iScrollClass slider;
    juce::Label captionLabel, valueLabel, typedField;
    ContainerClass container { false, true, 0xff222222, false };
    juce::OwnedArray<NrvBut> keys;
    NrvBut modeButton { "SLIDER", 200, 140, false, 13.0f };

private:
    /** The keypad, DEC, INC and ENTER buttons. */
    void InitNumericButtons();
    /** The slider's position follows the list's row, without a message. */
    void sliderFollowsList();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Control)
};
