#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

class NrvBut;

/** Receives the presses of the buttons it registered with. */
class nrvbutListener
{
public:
    virtual ~nrvbutListener() = default;

    /** Called when a button acts; the owner tells its buttons apart by the id or the pointer. */
    virtual void Action_Button (NrvBut* button, int id) = 0;
};

/** The program's own push button: a caption, an int id and one of a few painted looks.

    Styles: 1 check box, 2 and 5 caption only, 6 captioned bar with lamp, 7 and 9 bars with the
    caption on them, 10 rubber key, 130 and 135 an orange framework text button, 140 a grey one.
    Any other style paints like style 2. A button knows nothing of its owner: it calls
    Action_Button on its listeners, the last registered first.

    A listener may delete the button from inside its callback: the button then calls no further
    listener and touches none of its members (owners should still defer such deletes).
*/
class NrvBut : public juce::Component, public juce::Button::Listener
{
public:
    /** Builds the button; the owner then makes it a visible child and places it. */
    NrvBut (juce::String caption, int id, int style, bool fireOnRelease, float fontSize);
    ~NrvBut() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override {}
    /** Hears the child text button of styles 130, 135 and 140. */
    void buttonClicked (juce::Button* button) override;

    /** Registers a listener once; listeners are not owned and outlive the button. */
    void addListener (nrvbutListener* listener);
    /** Calls every listener, the last registered first; owners call it to press the button from code. */
    void Action();

    /** Stores the design rectangle, places the child text button and sets the bounds. */
    void setPosition (int x, int y, int w, int h);
    /** Moves the design position by (dx, dy). */
    void MoveMe (int dx, int dy);
    /** Sets the design position. */
    void Place (int x, int y);
    /** Places the button at the horizontal-layout origin plus (dx, dy). */
    void Move_H (int dx, int dy);
    /** Places the button at the vertical-layout origin plus (dx, dy). */
    void Move_V (int dx, int dy);

    /** Sets the lit state (ignored by style 130); repaints only on a change. */
    void SetValue (bool newValue);
    /** Replaces the caption and repaints. */
    void SetCaption (juce::String newCaption);
    /** Sets the lit state and the two colours of the drawn panel of Make_Button. */
    void SetValueCol (bool newValue, juce::uint32 bodyColour, juce::uint32 litColour);

    /** Paints the button's shadow into the owner's background; nothing for a hidden button. */
    void DropShadow (juce::Graphics& g, int dx, int dy, float grow, float radius);

    /** Style 1: the check box with its caption. */
    void Make_CheckBox (juce::Graphics& g);
    /** Style 6: the captioned bar with a lamp. */
    void Make_VQ5Button (juce::Graphics& g);
    /** Style 7: the 20-high bar. */
    void Make_LMRButton (juce::Graphics& g);
    /** Style 9 and the caption-only styles: the 24-high bar. */
    void Make_iPadButton (juce::Graphics& g);
    /** Style 10: the rubber key. */
    void Make_ZQ8Button (juce::Graphics& g);
    /** A drawn panel: filled rounded rectangle, bevel lines and caption. */
    void Make_Button (juce::Graphics& g);

    int id;
    juce::Array<nrvbutListener*> listeners;
    juce::CriticalSection listenerLock;
    bool value = false;
    juce::String caption;
    juce::uint32 textColour = 0xffffffff;
    const int style;
    float fontSize;
    std::unique_ptr<juce::TextButton> childButton;
    bool releaseFlag;
    bool ledFlag = false;

    int designX = 0, designY = 0, designW = 0, designH = 0;
    int baseX = 0, baseY = 0;
    int layoutXH = 0, layoutXV = 0, layoutYH = 0, layoutYV = 0;
    bool pressed = false;

    juce::Image barLeft, barRight, pressedLeft, pressedRight, ledOff, ledOn;

    /** Colours of the drawn panel of Make_Button (body, lit body, light bevel, dark bevel). */
    juce::uint32 panelColour = 0xff3a3a3a, panelLitColour = 0xff5a5a5a, bevelLight = 0xff6a6a6a,
                 bevelDark = 0xff101010;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (button_up_l)
    ZQ8_PNG_RESOURCE (button_up_r)
    ZQ8_PNG_RESOURCE (button_dn_l)
    ZQ8_PNG_RESOURCE (button_dn_r)
    ZQ8_PNG_RESOURCE (lumar_button_up_l_noShadow_i)
    ZQ8_PNG_RESOURCE (lumar_button_up_r_noShadow_i)
    ZQ8_PNG_RESOURCE (lumar_button_down_l_noShadow_i)
    ZQ8_PNG_RESOURCE (lumar_button_down_r_noShadow_i)
    ZQ8_PNG_RESOURCE (iLed_round_off)
    ZQ8_PNG_RESOURCE (iLed_round_white)
    ZQ8_PNG_RESOURCE (iledR0)
    ZQ8_PNG_RESOURCE (iledR1)
    ZQ8_PNG_RESOURCE (zq8_rub_0)
    ZQ8_PNG_RESOURCE (zq8_rub_1)

private:
    struct EmbeddedPng
    {
        const char* data;
        int size;
    };

    /** Decodes the bar, its cap, their pressed forms and the two lamps; sets the lamp flag. */
    void loadBarAndLamp (EmbeddedPng up, EmbeddedPng upCap, EmbeddedPng down, EmbeddedPng downCap);
    /** The bar of styles 7 and 9 (barHeight 20 or 24). */
    void paintBar (juce::Graphics& g, int barHeight);
    void drawCaption (juce::Graphics& g, juce::Rectangle<int> area, juce::Justification justification);
    void applyDesignBounds();

    JUCE_LEAK_DETECTOR (NrvBut)
};
