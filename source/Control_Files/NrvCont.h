#pragma once

#include "EmbeddedImages.h"
#include "NrvContListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class EditrixAudioProcessor;

/** The general value widget of the panels that edit table parameters: a knob, slider, lamp ladder,
    switch, drawbar or small toggle, chosen by its type.

    It sends nothing and keeps no value the user chooses: every gesture is reported as a word to the
    listeners (call type 1 drag, 2 and 3 hover, 4 click on a value box, 6 switch, 7 wheel or click
    step), the last registered first, and the owner shows the value it accepts with ValueHasChanged.

    Types: 0 and 8 value box, 1 and 101 LED switch, 3 knob, 4 slider with LED ladder, 5 switch
    without look, 9 knob without drawing, 10 VU slider, 11 lamp button, 12 rubber switch, 77 drawbar,
    200 and 201 small toggles, 202 FX slot, 203 state button. Message thread only.
*/
class NrvCont : public juce::Component
{
public:
    /** Builds the control; the processor reaches the engine's shared image set. */
    explicit NrvCont (EditrixAudioProcessor* processor);
    ~NrvCont() override;

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;

    /** Sets the id (the words' K_INDEX), caption, design rectangle, range and type, loads the type's
        pictures and makes the shown value minimum - 1, so the owner's first value always repaints. */
    void InitializeMe (int id, juce::String caption, int x, int y, int w, int h, int min, int max, int type);
    /** Registers a listener once; listeners are not owned and are never removed. */
    void addListener (NrvContListener* listener);
    /** Sets K_INDEX, K_EDIT and K_CHANNEL of the words. */
    void setDomainParam (int index, int edit, int channel);
    /** The owner's update: the value (clamped to the range) and its text; repaints (or marks the
        repaint as due when repaintOnUpdate is off). Calls no listener. */
    void ValueHasChanged (int v, juce::String text);
    /** The same without repainting. */
    void ValueChanging (int v, juce::String text);
    /** Colours: theme 80 only the caption colour; any other theme the defaults of the type. */
    void SetTheme (int theme);
    /** Position and size times s, and s as the scale of every measure. */
    void ScaleMe (float s);
    /** Places the control at its design position moved by (dx, dy), times the scale. */
    void MoveMeBy (int dx, int dy);
    /** Copies the part of the panel picture under the control as its background (not for an empty
        control). */
    void SetBackground (juce::Image& panel);
    /** Takes a picture of the control's size as its background, sharing its pixels (not for an
        empty control). */
    void ShareBackground (const juce::Image& picture);

    /** Builds the word and calls every listener, the last registered first. */
    void Value_Changed (int callType, int v);
    /** Clamp, keep as the pending value and, when it differs from the shown value, report it with
        call type 1 (Send_Change), 7 (Send_Wheel) or 5 (Send_autoChange). */
    void Send_Change (int v);
    void Send_Wheel (int v);
    void Send_autoChange (int v);
    /** The switch press: types 11 and 12 toggle between minimum and maximum, the others between 0
        and 1; the new value is reported with call type 6. */
    void SwitchGesture();

    /** The knob frame 0-54 of a value. */
    int GetValueK (int v) const;
    /** The slider thumb offset of a value (pixels from the top of the track). */
    int MoveSlider (int v) const;
    /** The slider value at a pointer height. */
    int GetValueV (int y) const;
    /** Segments lit above the lowest (0-10) of the LED ladder for a value. */
    int litSegments (int v) const;
    /** Vertical offset of a drawbar for a value. */
    float drawbarOffset (int v) const;

    //==============================================================================================
    EditrixAudioProcessor* processor;
    juce::Array<NrvContListener*> listeners;
    juce::CriticalSection listenerLock;
    bool hoverReport = false;  ///< report pointer entry and exit (owner)
    juce::Image background;
    int index = 0, edit = 0, channel = 0;
    int value = -9;            ///< shown value; owners set it only through ValueHasChanged
    int pendingValue = 0;      ///< the value a gesture last reported
    int minimum = 0, maximum = 0;
    int lampColour = 0;        ///< type 11's lamp choice (owner)
    int type = 0;
    bool panKnob = false;      ///< knob drawn with the pan filmstrip (owner)
    std::array<juce::Image, 6> images;  ///< pictures of the type; owners put a drawbar's bar into the first
    float designX = 0, designY = 0, designW = 0, designH = 0;
    juce::StringArray stateNames;  ///< texts of type 203 by value
    juce::uint32 captionColour = 0xddffffff;
    juce::String caption, valueText;
    bool hasCaption = false;
    int posX = 0, posY = 0;
    int thumbX = 3;
    juce::uint32 valueColour = 0xffffffff;
    bool repaintOnUpdate = true, repaintDue = false;
    int dragStartValue = 0;
    bool backgroundFlag = false;
    int width = 0, height = 0;
    bool dragging = false, armed = false;
    int knobFrame = 0;
    int pressY = 0, pressX = 0;
    int thumbPosition = 0;
    float sliderScale = 0.0f;  ///< value units per pixel (sliders) or the knob span (type 3)
    int thumbLength = 41;
    float dragStep = 2.0f;     ///< knob drag pixels per value step
    float scale = 1.0f;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (slider_led_off)
    ZQ8_PNG_RESOURCE (slider_ind_on)
    ZQ8_PNG_RESOURCE (mixerOutmup)
    ZQ8_PNG_RESOURCE (mixerOutsup)
    ZQ8_PNG_RESOURCE (mixerOutmdn)
    ZQ8_PNG_RESOURCE (mixerOutsdn)
    ZQ8_PNG_RESOURCE (mixerOutp0)
    ZQ8_PNG_RESOURCE (mixerOutp1)
    ZQ8_PNG_RESOURCE (mixerOutp2)
    ZQ8_PNG_RESOURCE (fxslotSm)
    ZQ8_PNG_RESOURCE (comButUp)
    ZQ8_PNG_RESOURCE (comButDn)

private:
    int clamped (int v) const noexcept;
    void report (int callType, int v);
    /** The next value of a click-stepping type: one up, the minimum past the maximum. */
    void stepUp();
    void loadImages();
    int sc (float measure) const { return (int) (measure * scale); }
    void drawText (juce::Graphics& g, const juce::String& text, juce::uint32 colour, float size, int x, int y, int w, int h,
                   juce::Justification justification = juce::Justification::centred);
    void drawImage (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

    void Draw_Label (juce::Graphics& g);
    void Draw_LED_H (juce::Graphics& g);
    void Draw_LED_V (juce::Graphics& g);
    void Draw_Knob (juce::Graphics& g);
    /** The knob's shadow and filmstrip frame, placed as Draw_Knob places them. */
    void drawKnobPicture (juce::Graphics& g);
    /** What paint() starts with: the background or, for an unscaled knob painted a second time
        with the same frame, the background with the knob drawn on it, kept (every layer lands on
        whole pixels, so drawing them once onto the background gives the pixels drawing them onto
        the page gives). Sets dressedShown when it is the kept picture. */
    const juce::Image& backdropPicture();
    void Draw_Slider (juce::Graphics& g);
    void Draw_Slider_VU (juce::Graphics& g);
    void Draw_VQ5Button (juce::Graphics& g);
    void Draw_ZQ8Button (juce::Graphics& g);
    void Draw_DrawBar (juce::Graphics& g);
    void Draw_Mixer_Out (juce::Graphics& g);
    void Draw_Mixer_PP (juce::Graphics& g);
    void Draw_MixerFX (juce::Graphics& g);
    void Draw_MultiState (juce::Graphics& g);
    /** The lit segments of the slider's LED ladder. */
    void paint_Indicators_ON (juce::Graphics& g, int sx, int c, int v);

    juce::Image dressedKnob;  ///< backdropPicture()'s kept picture; dropped when the background, type or scale changes
    int dressedKey = -1, paintedKey = -1;  ///< frame * 2 + pan of the kept picture and of the last paint
    bool dressedShown = false;             ///< this paint started with the kept picture

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NrvCont)
};
