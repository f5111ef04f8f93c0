#pragma once

#include "EmbeddedImages.h"
#include "QpnAddress.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

class MidiCntrState;
class ObjMultiClass;

/** The control bound to one instrument parameter: every edit page is built of these.

    It holds the parameter's address, range, value and value-text id, shows the value as text (and
    as a knob, slider, lamp or switch, by its type) and reacts to the gestures of its type. A change
    the user makes is clamped, stored and repainted, queued as a word with call type 17 for the page
    that owns the control, and sent to the instrument through the engine's EditParameter; values
    from the instrument, the edit buffers or the page come in through ValueChanged, which neither
    queues nor sends. A double click (and a tap on a touch box with five or more values) queues call
    type 19, the page's cue to open the touch value entry.

    Types: 0 touch box, 50 drag box, 55 value box, 53 value text, 54 object label, 8 label box,
    1 and 101 lamps, 3 knob, 4 vertical slider, 40 horizontal slider, 51 MAIN/SEC. and 52 PRE/POST
    switches; 5, 11 and 203 toggle unseen, 9 and others draw and do nothing. Themes: 99 (the
    default, applied by InitBounds), 1 (blue object box, bold white value) and 80.

    The owning page registers as the control's change listener, reads the queued words in order and
    empties the queue. Message thread only; the control never takes the engine's lock.
*/
class QvtCont : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** The engine outlives every page and so every control. */
    explicit QvtCont (MidiCntrState& engine);
    ~QvtCont() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    /** Only stops the timer (nothing starts it). */
    void timerCallback() override;

    //==============================================================================================
    // Address, value and sending

    /** Stores the data id, caption, range and display id; the value becomes the minimum without
        word, send or repaint. */
    void InitParams (int id, juce::String captionText, int min, int max, int displayIdToUse);
    /** Stores the parameter address (domain 0: the control sends nothing). */
    void setDomainQPN (juce::uint8 domain, juce::uint16 dataSection, juce::uint8 channel, juce::uint8 zone, juce::uint8 section,
                       juce::uint8 index, juce::uint8 paramNumber);
    /** Stores a new range; the held value stays as it is until the next ValueChanged. The drag
        step becomes 15 once the maximum is below 15; knob frame and slider thumb follow. */
    void setMinMax (int min, int max);

    /** An external update: clamps, and when the value differs stores and repaints it. */
    void ValueChanged (int v);
    /** ValueChanged, then a word with call type 17 when notify (also for an unchanged value), then
        the send when send. An edit to send that cannot reach the instrument changes nothing. */
    void setValue (int v, bool notify, bool send);
    /** The user's edit: clamps; an unchanged value does nothing, a new one is stored, posted (17)
        and sent. With an address and no MIDI output open the edit is refused: nothing changes and
        the footer says that edits are not sent. */
    void Send_Change (int v);
    /** Sends the current value to the instrument (nothing for domain 0), then the second send when
        the flag asks for it. */
    void UpdateSTATE();
    /** The second send: the same edit, with parameter number 1 for the section-3 indexes that
        need it, otherwise repeated as it was. */
    void MultiExceptions();

    /** Queues a word from the control's own fields (data id, data section, channel, value) and
        announces it. */
    void Format_Message (int callType);
    /** Queues a word from the given fields and announces it. */
    void Format_Mes (int callType, int kEdit, int kIndex, int kChannel, int v);
    /** Asks the page for the touch value entry of this control (call type 19); a locked control
        asks for nothing. */
    void setiPadCntr();
    /** Asks the page for the object pop-up of this control (call type 18). */
    void setPopObject();
    /** Shows the value menu of the range at the mouse (modal) and applies the value chosen as a
        user edit. */
    void setPopUpMenu();

    /** Reloads the value from a snapshot of the setup edit buffer (data section, zone, data id). */
    void GET_VALUE_MULTI (const ObjMultiClass& setup, int zoneIndex);
    /** Writes the value into the setup edit buffer (data section, zone, data id). */
    void SET_VALUE_MULTI (int zoneIndex);

    /** The text of the current value (empty: nothing is drawn). */
    juce::String ValCap() const;
    /** The list of the touch value entry: each value of the range with a non-empty text, and the
        text; display ids above 1999 list the texts of display id + 1 (the names alone). */
    void getDecriptions (juce::StringArray& names, juce::Array<int>& values) const;

    //==============================================================================================
    // Types, looks and gestures

    /** Stores the design rectangle and the type, applies theme 99 and the range, loads the type's
        images and places the control. Theme 1 must come after it. */
    void InitBounds (int x, int y, int w, int h, int typeToUse);
    /** Colours, fonts and (theme 1) the object box image. */
    void SetTheme (int theme);
    /** Loads the images of the control's type. */
    void InitializeMe();
    /** Places the control at its design rectangle times the scale. */
    void ScaleMe (float s);
    /** Makes the control opaque over a copy of the part of its page's panel image under it. */
    void SetBackground (juce::Image& panel);
    /** Draws the control's face by its type. */
    void PaintMe (juce::Graphics& g);
    /** Steps the value by one towards the end it is heading for, turning at either end. */
    void Toggle();
    /** True for a range of fewer than five values: presses step it instead of opening the entry. */
    bool beToggled() const;

    //==============================================================================================
    // Address, value and word queue (pages read these and set the members marked "page")

    MidiCntrState& engine;
    QpnAddress address;    ///< the parameter's address; pages write channel and zone
    int controlId = 0;     ///< the row's data id: K_INDEX of the words, parameter of setup reads
    int value = 0;         ///< the current value
    int packedCode = 0;    ///< packed-member code passed with every edit (0 plain value) (page)
    int minimum = 0;       ///< lowest value
    int maximum = 0;       ///< highest value
    juce::String caption;  ///< parameter name drawn above the value
    int displayId = 0;     ///< value-text id
    juce::Array<StateMessage64> messages;  ///< words waiting for the page, oldest first
    bool secondSend = false;               ///< every send is followed by MultiExceptions (page)

    //==============================================================================================
    // Look and gesture state

    float dragStep = 2.0f;        ///< pointer pixels per value step of a knob drag (page)
    bool toggleUp = true;         ///< direction of the next Toggle step
    int type = 0;                 ///< control type, set by InitBounds
    bool captionHidden = true;    ///< false: caption in the top 14 pixels, body from y 16 (page)
    juce::Rectangle<float> design;  ///< position in the page and size at scale 1
    juce::Point<int> position;      ///< x and y at the current scale
    float scale = 1.0f;
    juce::uint32 captionColour = 0xddffffff;  ///< (page)
    juce::uint32 valueColour = 0xffffffff;
    float captionFontSize = 13.0f;
    float valueFontSize = 13.0f;
    bool locked = false; ///< presses, drags, wheel and value entry change nothing; a press only announces (page)
    int dragStartValue = 0;
    int sliderOffset = 0;  ///< w - 150: where a horizontal slider's track begins
    bool dragging = false;
    int valueFontStyle = 0;  ///< 0 plain, 1 bold
    int knobFrame = 0;       ///< filmstrip frame 0-54 of a knob
    int pressY = 0, pressX = 0;
    int thumbPosition = 0;     ///< slider thumb offset in pixels
    float sliderScale = 0.0f;  ///< value units per pixel of slider travel
    int thumbLength = 41;
    std::array<juce::Image, 3> images;  ///< the type's images by slot
    int captionJustification = juce::Justification::centred;
    int valueJustification = juce::Justification::centred;
    bool hasBackground = false;
    juce::Image background;  ///< the part of the page's panel image under the control

    /** Built-in pictures of the touch box (middle, left and right cap) and the two small switches. */
    ZQ8_PNG_RESOURCE (newFace_m)
    ZQ8_PNG_RESOURCE (newFace_l)
    ZQ8_PNG_RESOURCE (newFace_r)
    ZQ8_PNG_RESOURCE (com_butUp)
    ZQ8_PNG_RESOURCE (com_butDn)

private:
    struct TypeRule;
    /** True when the control has an address and its edit cannot reach the instrument. */
    bool refused();
    /** The painter, press, drag and images of a control type (a rule that does nothing for types
        without one). */
    static const TypeRule& ruleOf (int type);

    /** The held value limited to the range (the maximum first, then the minimum). */
    int clamped (int v) const;
    /** Knob frame and slider thumb for the held value. */
    void updateIndicator();
    /** The top of the body: 0 with the caption hidden, 16 with it shown. */
    int top() const { return captionHidden ? 0 : 16; }
    /** A design measure at the current scale, truncated. */
    int scaled (float measure) const { return (int) (measure * scale); }

    /** Slider thumb length, value units per pixel and thumb position for the range. */
    void applySliderRange();

    // Painters of the types and their parts (design pixels, scaled when drawn).
    void drawTouchBox (juce::Graphics& g);
    void drawValueOnly (juce::Graphics& g);
    void drawObjectLabel (juce::Graphics& g);
    void drawLabelBox (juce::Graphics& g);
    void drawLampBeside (juce::Graphics& g);
    void drawLampBelow (juce::Graphics& g);
    void drawKnob (juce::Graphics& g);
    void drawSliderV (juce::Graphics& g);
    void drawSliderH (juce::Graphics& g);
    void drawMainSec (juce::Graphics& g);
    void drawPrePost (juce::Graphics& g);
    void drawSwitch (juce::Graphics& g, const char* atZero, const char* otherwise, juce::Justification justification);
    void drawLamp (juce::Graphics& g, float x, float y);
    void drawValueText (juce::Graphics& g, float x, float y, float w, float fontSize);
    void drawCaption (juce::Graphics& g, float x, float y);
    void drawText (juce::Graphics& g, const juce::String& text, float x, float y, float w, float h, juce::Justification j);
    /** Part of a slot's image (source rectangle) into a rectangle; nothing for an empty slot. */
    void drawImagePart (juce::Graphics& g, int slot, float x, float y, float w, float h, int sx, int sy, int sw, int sh);
    /** A slot's whole image into a rectangle. */
    void drawWhole (juce::Graphics& g, int slot, float x, float y, float w, float h);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QvtCont)
};

//==================================================================================================
/** One row of an edit page's control table: everything a page says about one parameter control,
    so that a page is a table and a call instead of code.

    A page makes its controls (hidden children, in its owned array), applies its table with
    applyTable, then registers as listener of every control, shows them and gives them their
    background.
*/
struct QvtContSpec
{
    int id = 0;                ///< data id
    const char* caption = "";  ///< parameter name
    int minimum = 0, maximum = 0;
    int displayId = 0;  ///< value-text id
    QpnAddress address;  ///< domain, data section, channel, zone, section, index, parameter (domain 0: no address)
    int packedCode = 0;  ///< packed-member code (0 plain value)
    int x = 0, y = 0, w = 0, h = 0;
    int type = 0;  ///< control type (-1: the control is not placed)

    // Look and behaviour after placing; the defaults leave the control as InitBounds made it.
    int theme = 99;                   ///< 99 as placed; 1 or 80 applied after placing
    bool showCaption = false;         ///< the control draws its own caption
    float dragStep = 0.0f;            ///< pixels per step of a knob drag; 0 keeps the control's
    bool locked = false;              ///< gestures change nothing
    juce::uint32 captionColour = 0;   ///< 0 keeps the theme's caption colour
    bool secondSend = false;          ///< every send is followed by the second send

    /** Applies row i to control i, row by row: InitParams, setDomainQPN, the packed-member code,
        InitBounds (not for type -1), then the theme and the other look and behaviour settings.
        Rows beyond the controls (and controls beyond the rows) are left alone. Pages write their
        rows as ControlRow and build these with ControlRowGroup. */
    static void applyTable (const std::vector<QvtContSpec>& rows, juce::OwnedArray<QvtCont>& controls);
};
