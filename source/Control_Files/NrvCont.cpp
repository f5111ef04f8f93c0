/*
 * Draws and operates one panel control whose number, type, selects its pictures, its mouse
 * handling and its painter. InitializeMe comes first, since range, pictures and slider scale are
 * all set there; scaling, backgrounds and listeners follow. Mouse handlers work out a candidate
 * from the shown value and pass it to the listeners through Value_Changed, leaving the shown value
 * untouched. The owner answers through ValueHasChanged, which stores the value with the knob frame
 * or thumb position that painting reads. An ignored gesture therefore leaves the old value on
 * display.
 */
#include "NrvCont.h"

#include "ControlPieces.h"
#include "EditrixAudioProcessor.h"
#include "FontPieces.h"
#include "ImagePieces.h"
#include "KitText.h"
#include "KnobFrames.h"
#include "NrvBut.h"
#include "NrvResor.h"

#include <cmath>
#include <map>

namespace
{
    struct Picture
    {
        // Points into the embedded image data and owns nothing; an entry written as {} has a null
        // pointer and size 0.
        const char* data;
        int size;
    };

    /** The pictures each type loads into its slots. */
    const std::map<int, std::vector<Picture>>& picturesByType()
    {
        // Built on the first call and shared by all controls. The position inside each list is the
        // slot number the painters use, so reordering a list changes what is drawn. The {} at the
        // head of type 4 keeps slot 0 without built-in data, so that the thumb stays in slot 1 and
        // the ladder pictures in 2 and 3.
        static const std::map<int, std::vector<Picture>> table {
            { 0, { { NrvResor::labelBoxL_png, NrvResor::labelBoxL_pngSize }, { NrvResor::labelBoxR_png, NrvResor::labelBoxR_pngSize },
                   { NrvResor::lableGlass_png, NrvResor::lableGlass_pngSize } } },
            { 1, { { NrvBut::iLed_round_off_png, NrvBut::iLed_round_off_pngSize }, { NrvBut::iLed_round_white_png, NrvBut::iLed_round_white_pngSize } } },
            { 4, { {}, { NrvResor::suv_thumb_png, NrvResor::suv_thumb_pngSize }, { NrvCont::slider_led_off_png, NrvCont::slider_led_off_pngSize },
                   { NrvCont::slider_ind_on_png, NrvCont::slider_ind_on_pngSize } } },
            { 11, { { NrvBut::button_up_l_png, NrvBut::button_up_l_pngSize }, { NrvBut::button_up_r_png, NrvBut::button_up_r_pngSize },
                    { NrvBut::iledR1_png, NrvBut::iledR1_pngSize }, { NrvBut::button_dn_l_png, NrvBut::button_dn_l_pngSize },
                    { NrvBut::button_dn_r_png, NrvBut::button_dn_r_pngSize } } },
            { 12, { { NrvBut::zq8_rub_0_png, NrvBut::zq8_rub_0_pngSize }, { NrvBut::zq8_rub_1_png, NrvBut::zq8_rub_1_pngSize } } },
            { 200, { { NrvCont::mixerOutmup_png, NrvCont::mixerOutmup_pngSize }, { NrvCont::mixerOutsup_png, NrvCont::mixerOutsup_pngSize },
                     { NrvCont::mixerOutmdn_png, NrvCont::mixerOutmdn_pngSize }, { NrvCont::mixerOutsdn_png, NrvCont::mixerOutsdn_pngSize } } },
            { 201, { { NrvCont::mixerOutp0_png, NrvCont::mixerOutp0_pngSize }, { NrvCont::mixerOutp1_png, NrvCont::mixerOutp1_pngSize },
                     { NrvCont::mixerOutp2_png, NrvCont::mixerOutp2_pngSize } } },
            { 202, { { NrvCont::fxslotSm_png, NrvCont::fxslotSm_pngSize } } },
            { 203, { { NrvCont::comButUp_png, NrvCont::comButUp_pngSize }, { NrvCont::comButDn_png, NrvCont::comButDn_pngSize } } },
        };
        return table;
    }

    /** Types that share another type's pictures. */
    int pictureType (int type)
    {
        static const std::map<int, int> sameAs { { 8, 0 }, { 101, 1 }, { 10, 4 } };
        const auto it = sameAs.find (type);
        return it == sameAs.end() ? type : it->second;
    }

    // Type 5 also switches but is left out here: it has no painter, so mouseDown handles it apart,
    // without arming or repainting.
    constexpr bool isSwitch (int type) { return type == 1 || type == 11 || type == 12 || type == 101; }
    constexpr bool isSlider (int type) { return type == 4 || type == 10 || type == 77; }

    /** Rows below which a value box arms and reports. */
    constexpr int armBelow = 10, reportBelow = 13;

    /** A knob with a small range moves one step per this many pixels. */
    constexpr int smallKnobPixels = 15;
    // Track length in design pixels; with the 41-pixel thumb, 150 - 41 = 109 pixels of travel
    // remain for the whole range.
    constexpr int sliderTrack = 150;

    /** Bar offsets of a nine-step drawbar (maximum 8). */
    constexpr float drawbarSteps[] = { -3, -14, -25, -36, -46, -55, -67, -78, -91 };

    /** LED ladder: the scaled value must exceed these for 10, 9, ... 1 lit segments above the lowest. */
    constexpr int ladderThresholds[] = { 126, 112, 98, 84, 70, 56, 42, 28, 14, 1 };
}

// The processor is not owned and may be null. Painting tests it before use: without it a knob
// shows only its background, and a type 4 slider lacks its thumb.
NrvCont::NrvCont (EditrixAudioProcessor* processorToUse) : processor (processorToUse) {}

NrvCont::~NrvCont() = default;

//==================================================================================================
// Set-up

void NrvCont::InitializeMe (int id, juce::String newCaption, int x, int y, int w, int h, int min, int max, int newType)
{
    index = id;
    caption = newCaption;
    width = w;
    height = h;
    designX = (float) x;
    designY = (float) y;
    designW = (float) w;
    designH = (float) h;
    minimum = min;
    maximum = max;
    // One below the range means "nothing shown yet". As report() compares the clamped candidate
    // with this, even a first drag or wheel step that lands on the minimum is reported.
    value = minimum - 1;

    // Centres a 28-pixel slider in the control: a width of 60 gives 16.
    thumbX = (w - 28) / 2;
    hasCaption = caption.isNotEmpty();
    posX = x;
    posY = y;

    // The type has to be stored before SetTheme, which passes it on to choose the default colours,
    // and before loadImages, which looks the pictures up by it.
    type = newType;
    dressedKnob = {};
    SetTheme (99);
    // These bounds are the unscaled design rectangle whatever scale holds, so ScaleMe belongs
    // after this call.
    setBounds (x, y, w, h);

    if (type == 3)
    {
        knobFrame = 0;
        sliderScale = (float) (maximum - minimum);
    }
    else if (type == 9)
    {
        knobFrame = 2;
    }
    else if (isSlider (type))
    {
        thumbLength = 41;
        // Value units per pixel of thumb travel. A range of 0 to 109 gives exactly 1, a drawbar of
        // 0 to 8 about 0.073. MoveSlider divides by this and GetValueV multiplies, so it must be
        // set before the thumb is placed on the next line.
        sliderScale = (float) (maximum - minimum) / (float) (sliderTrack - thumbLength);
        thumbPosition = MoveSlider (minimum);
    }

    loadImages();
}

void NrvCont::loadImages()
{
    const auto& table = picturesByType();
    const auto found = table.find (pictureType (type));
    // Types without an entry, such as 77, leave the slots as they are, so a bar picture the owner
    // put into slot 0 survives.
    if (found == table.end())
        return;

    // The second bound keeps a longer list from writing past the fixed array of six. Slots beyond
    // the end of the list keep their former content.
    for (size_t slot = 0; slot < found->second.size() && slot < images.size(); ++slot)
        images[slot] = ImagePieces::decode (found->second[slot].data, found->second[slot].size);
}

void NrvCont::addListener (NrvContListener* listener)
{
    const juce::ScopedLock lock (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void NrvCont::setDomainParam (int newIndex, int newEdit, int newChannel)
{
    // Replaces the id given to InitializeMe, so a call made before InitializeMe would lose its
    // index again.
    index = newIndex;
    edit = newEdit;
    channel = newChannel;
}

void NrvCont::SetTheme (int theme)
{
    const auto colours = ControlPieces::themed (theme, type, { captionColour, valueColour });
    captionColour = colours.caption;
    valueColour = colours.value;
}

void NrvCont::ScaleMe (float s)
{
    scale = s;
    dressedKnob = {};
    // Always computed from the design rectangle, never from the current bounds, so repeated calls
    // do not build up rounding errors: 1.5 followed by 1.0 restores the original place. It also
    // undoes a MoveMeBy. The background is not cut anew here and keeps its old size.
    setBounds ((int) (designX * s), (int) (designY * s), (int) (designW * s), (int) (designH * s));
}

void NrvCont::MoveMeBy (int dx, int dy)
{
    // The offset is in design pixels and is not stored, so a second call replaces the first rather
    // than adding to it. With designX 100, dx 10 and scale 1.5, x becomes 165.
    setBounds ((int) ((designX + (float) dx) * scale), (int) ((designY + (float) dy) * scale), (int) (designW * scale),
               (int) (designH * scale));
}

void NrvCont::SetBackground (juce::Image& panel)
{
    if (getWidth() < 1 || getHeight() < 1)
        return;

    backgroundFlag = true;
    // An opaque component promises JUCE that it fills its whole area, and what lies behind it is
    // not painted. That holds only while the background covers the control, hence the early return
    // for an empty one and the need to position and scale the control before this call, which cuts
    // by getBounds().
    setOpaque (true);
    background = ControlPieces::backgroundUnder (panel, getBounds());
    dressedKnob = {};
}

void NrvCont::ShareBackground (const juce::Image& picture)
{
    if (! picture.isValid())
        return;

    backgroundFlag = true;
    setOpaque (true);
    background = picture;
    // The kept knob picture contains the old background and would go on showing it if it were not
    // dropped.
    dressedKnob = {};
}

//==================================================================================================
// Values

int NrvCont::clamped (int v) const noexcept
{
    // An inverted range yields the minimum, because jlimit requires its lower limit not to exceed
    // the upper one.
    return maximum < minimum ? minimum : juce::jlimit (minimum, maximum, v);
}

void NrvCont::ValueChanging (int v, juce::String text)
{
    // The painters read the derived frame or thumb position, not the value alone. Writing value
    // directly would leave a knob or a type 4 slider drawn at its old position.
    value = clamped (v);
    if (type == 3)
        knobFrame = GetValueK (value);
    else if (type == 4)
        thumbPosition = MoveSlider (value);
    valueText = text;
}

void NrvCont::ValueHasChanged (int v, juce::String text)
{
    ValueChanging (v, text);
    if (repaintOnUpdate)
        repaint();
    else
        repaintDue = true;
}

int NrvCont::GetValueK (int v) const
{
    return KnobFrames::frameFor (v, minimum, maximum);
}

int NrvCont::MoveSlider (int v) const
{
    // A slider without a range keeps its thumb at the top.
    if (sliderScale == 0.0f)
        return 1;
    // The maximum sits at the top. With a range of 0 to 109 the scale is 1, so 109 gives offset 1
    // and 0 gives offset 110.
    return (int) ((float) (maximum - v) / sliderScale + 1.0f);
}

int NrvCont::GetValueV (int y) const
{
    // Takes the pointer as the middle of the thumb, 41 / 2 = 20 pixels below its top. With a range
    // of 0 to 109, y = 20 gives 109 and y = 129 gives 0. Above the track the result passes the
    // maximum (y = 0 gives 129), so callers rely on report() to clamp it.
    return maximum - (int) ((float) (y - thumbLength / 2) * sliderScale);
}

int NrvCont::litSegments (int v) const
{
    const auto span = maximum - minimum;
    auto r = v - minimum;
    // Ranges with a span other than 127 are stretched to 0 to 128 so that the same thresholds
    // serve them all. For 0 to 10, value 5 becomes 64, which first exceeds 56, the sixth
    // threshold, and gives 5; value 10 becomes 128 and gives 10. A span of 0 is caught before the
    // division.
    if (span != 127)
        r = span == 0 ? 0 : r * 128 / span;

    for (int i = 0; i < (int) std::size (ladderThresholds); ++i)
        if (r > ladderThresholds[i])
            return 10 - i;
    return 0;
}

float NrvCont::drawbarOffset (int v) const
{
    // The table has entries for 0 to 8 only. Other values, including the -1 shown before the
    // owner's first update of a bar starting at 0, fall through to the straight line, where 100
    // gives -75.
    if (maximum == 8 && juce::isPositiveAndBelow (v, (int) std::size (drawbarSteps)))
        return drawbarSteps[v];
    return -(3.0f + 0.72f * (float) v);
}

//==================================================================================================
// Reports

void NrvCont::Value_Changed (int callType, int v)
{
    // Packs the control's address fields and the value into one word. It is built once, so all
    // listeners receive the same word even if one of them changes the control during its call.
    const auto word = makeStateMessage64 (callType, index, edit, channel, v);

    juce::Array<NrvContListener*> toCall;
    {
        const juce::ScopedLock lock (listenerLock);
        // The listeners are called from a copy, after the lock is released, so a callback may
        // register another listener without disturbing this loop; the new one is first called at
        // the next report. The copy holds plain pointers, so each listener must stay alive as long
        // as the control can report.
        toCall = listeners;
    }

    for (int i = toCall.size(); --i >= 0;)
        toCall.getUnchecked (i)->Value_Changed (this, word);
}

void NrvCont::report (int callType, int v)
{
    // Clamping before the comparison is what silences gestures at the ends of the range: with 127
    // shown as the maximum, a wheel step to 128 becomes 127 and nothing is sent. pendingValue is
    // updated even then. As value is not changed here, a candidate the owner did not accept is
    // reported again on the next movement.
    v = clamped (v);
    pendingValue = v;
    if (v != value)
        Value_Changed (callType, v);
}

void NrvCont::Send_Change (int v) { report (NrvContListener::dragged, v); }

void NrvCont::Send_Wheel (int v) { report (NrvContListener::stepped, v); }

void NrvCont::Send_autoChange (int v) { report (NrvContListener::autoChanged, v); }

void NrvCont::SwitchGesture()
{
    int newValue;
    // Before the owner's first value, a control starting at 0 shows -1, and both branches then
    // choose 0. The result goes out directly, without the clamping and comparison in report().
    if (type == 11 || type == 12)
        newValue = value == minimum ? maximum : minimum;
    else
        newValue = value == 0 ? 1 : 0;

    pendingValue = newValue;
    Value_Changed (NrvContListener::switched, newValue);
}

void NrvCont::stepUp()
{
    // Wraps where the wheel stops: in a range of 0 to 2, a shown 2 steps to 0. From the initial
    // minimum - 1 the first step lands on the minimum.
    auto newValue = value + 1;
    if (newValue > maximum)
        newValue = minimum;
    pendingValue = newValue;
    Value_Changed (NrvContListener::stepped, newValue);
}

//==================================================================================================
// Gestures

void NrvCont::mouseEnter (const juce::MouseEvent&)
{
    if (hoverReport)
        Value_Changed (NrvContListener::entered, 0);
}

void NrvCont::mouseExit (const juce::MouseEvent&)
{
    if (hoverReport)
        Value_Changed (NrvContListener::left, 0);
}

void NrvCont::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.x;
    pressY = e.y;

    if (type == 0)
    {
        // A press on the caption, above y = 10, does not arm the box. The release is tested
        // against 13, so pressing and releasing at y = 11 arms it but reports nothing.
        armed = e.y >= armBelow;
    }
    else if (type == 8)
    {
        if (e.y >= armBelow)
        {
            armed = true;
            repaint();
        }
    }
    else if (type == 203)
    {
        armed = true;
        repaint();
    }
    else if (type == 3 || type == 9 || isSlider (type))
    {
        dragging = true;
        // A knob drag is measured from this value and the press point, not from the previous
        // movement, so updates from the owner during the drag do not add up with it. Sliders
        // ignore it and read the pointer's height directly.
        dragStartValue = value;
        if (isSlider (type))
            repaint();
    }
    else if (type == 5)
    {
        SwitchGesture();
    }
    else if (isSwitch (type))
    {
        // Switches report on the press, not on the release; armed only controls the pressed look
        // until the button is let go.
        SwitchGesture();
        armed = true;
        repaint();
    }
}

void NrvCont::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    const auto dx = e.x - pressX;
    const auto dy = e.y - pressY;

    if (type == 3)
    {
        // Passes the whole offset since the press. A maximum below 15 uses 15 pixels per step in
        // place of dragStep, since a few steps would otherwise rush past within a short movement.
        Send_Change (ControlPieces::knobDragValue (dragStartValue, { dx, dy }, maximum < smallKnobPixels ? (float) smallKnobPixels : dragStep));
    }
    else if (type == 4)
    {
        // A captioned slider is drawn 14 pixels lower; the pointer is read against the track.
        Send_Change (GetValueV (hasCaption ? e.y - 14 : e.y));
    }
    else if (type == 10 || type == 77)
    {
        Send_Change (GetValueV (e.y));
    }
}

void NrvCont::mouseUp (const juce::MouseEvent& e)
{
    if (type == 0)
    {
        // Type 0 reports the value it already shows and leaves the response to the owner, whereas
        // type 8 steps to the next value itself.
        if (armed && e.y >= reportBelow)
            Value_Changed (NrvContListener::clicked, value);
    }
    else if (isSwitch (type))
    {
        if (armed)
        {
            armed = false;
            repaint();
        }
    }
    else if (type == 8)
    {
        if (armed)
        {
            // Disarmed before stepUp, because the listeners run inside that call and would
            // otherwise still find the control pressed.
            armed = false;
            if (e.y >= reportBelow)
                stepUp();
            repaint();
        }
    }
    else if (type == 203)
    {
        if (armed)
        {
            armed = false;
            stepUp();
            repaint();
        }
    }

    // Cleared for every type, so that no later movement is taken for a drag and a value box of
    // type 0 does not stay armed.
    dragging = false;
    armed = false;
}

void NrvCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the direction counts, so each wheel event moves one step however large its delta; a
    // purely horizontal movement has deltaY 0 and sends nothing.
    if (wheel.deltaY > 0)
        Send_Wheel (value + 1);
    else if (wheel.deltaY < 0)
        Send_Wheel (value - 1);
}

//==================================================================================================
// Painting

void NrvCont::drawText (juce::Graphics& g, const juce::String& text, juce::uint32 colour, float size, int x, int y, int w, int h,
                        juce::Justification justification)
{
    g.setColour (juce::Colour (colour));
    g.setFont (FontPieces::arial (size * scale));
    // A box that runs past the control's top or bottom is moved inside it: the control would cut the text.
    const juce::Rectangle<int> box (sc ((float) x), sc ((float) y), sc ((float) w), sc ((float) h));
    // Only y and height are limited, while x and width stay. In a control 60 pixels high, a
    // 14-pixel box at y = 50 moves up to 46.
    KitText::draw (g, text, box.constrainedWithin (box.withY (0).withHeight (getHeight())), justification);
}

void NrvCont::drawImage (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh)
{
    ImagePieces::draw (g, image, sc ((float) dx), sc ((float) dy), sc ((float) dw), sc ((float) dh), sx, sy, sw, sh);
}

void NrvCont::paint (juce::Graphics& g)
{
    using Painter = void (NrvCont::*) (juce::Graphics&);
    static const std::map<int, Painter> painters {
        { 0, &NrvCont::Draw_Label },       { 8, &NrvCont::Draw_Label },      { 1, &NrvCont::Draw_LED_H },
        { 101, &NrvCont::Draw_LED_V },     { 3, &NrvCont::Draw_Knob },       { 4, &NrvCont::Draw_Slider },
        { 10, &NrvCont::Draw_Slider_VU },  { 11, &NrvCont::Draw_VQ5Button }, { 12, &NrvCont::Draw_ZQ8Button },
        { 77, &NrvCont::Draw_DrawBar },    { 200, &NrvCont::Draw_Mixer_Out }, { 201, &NrvCont::Draw_Mixer_PP },
        { 202, &NrvCont::Draw_MixerFX },   { 203, &NrvCont::Draw_MultiState },
    };

    // Reset on every paint, before backdropPicture() may set it. Draw_Knob reads it to decide
    // whether the knob is already on the page; a stale true would leave the knob out.
    dressedShown = false;
    if (backgroundFlag)
        g.drawImageAt (backdropPicture(), 0, 0);

    const auto painter = painters.find (type);
    // Types 5 and 9 have no painter and show just the background, if there is one.
    if (painter != painters.end())
        (this->*(painter->second)) (g);
}

void NrvCont::Draw_Label (juce::Graphics& g)
{
    // The order builds the box: the long left part runs on beneath, the 14-pixel right end covers
    // its tail, and the glass is stretched to the control's width over both.
    drawImage (g, images[0], 0, 16, 200, 16, 0, 0, 200, 18);
    drawImage (g, images[1], width - 14, 16, 14, 16, 0, 0, 14, 18);
    drawImage (g, images[2], 0, 16, width, 18, 0, 0, 100, 18);
    drawText (g, caption, captionColour, 12.0f, 0, 0, width, 12);
    drawText (g, valueText, valueColour, 12.0f, 0, 16, width, 16);
}

void NrvCont::Draw_LED_H (juce::Graphics& g)
{
    const auto lit = value != 0;
    // The opacity also applies to images, which is how the lamp is dimmed; it is set back to 1
    // afterwards so that later drawing is not dimmed too.
    g.setOpacity (lit ? 0.9f : 0.4f);
    drawImage (g, images[lit ? 1 : 0], (width - 19) / 2, (height - 12) / 2, 19, 12, 0, 0, 19, 12);
    g.setOpacity (1.0f);
    if (hasCaption)
        drawText (g, caption, captionColour, 12.0f, 36, 0, width, height, juce::Justification::centredLeft);
}

void NrvCont::Draw_LED_V (juce::Graphics& g)
{
    const auto lit = value != 0;
    g.setOpacity (lit ? 0.9f : 0.4f);
    drawImage (g, images[lit ? 1 : 0], (width - 19) / 2, 0, width < 19 ? width : 19, 12, 0, 0, 19, 12);
    g.setOpacity (1.0f);
    if (hasCaption)
        drawText (g, caption, captionColour, 12.0f, 0, 10, width, 16);
}

void NrvCont::Draw_Knob (juce::Graphics& g)
{
    if (processor == nullptr)
        return;

    if (! dressedShown)
        drawKnobPicture (g);

    if (! hasCaption)
    {
        // Without a caption the knob is drawn 16 pixels higher (14 instead of 30), so the value
        // text moves up as well, from 64 to 46.
        drawText (g, valueText, valueColour, 11.0f, 0, 46, width, 14);
        return;
    }

    drawText (g, caption, captionColour, 12.0f, 0, 0, width, 14);
    drawText (g, valueText, valueColour, 11.0f, 0, 64, width, 14);
}

void NrvCont::drawKnobPicture (juce::Graphics& g)
{
    // Uses the processor without a test; Draw_Knob and backdropPicture() both check it before they
    // call this.
    processor->engine.Resor.Draw_Knobs (g, sc ((float) ((width - 46) / 2)), hasCaption ? 30 : 14, knobFrame, panKnob, scale);
}

const juce::Image& NrvCont::backdropPicture()
{
    if (type != 3 || scale != 1.0f || processor == nullptr)
        return background;

    // One number for both things that choose the knob's picture: frame 10 gives 20, or 21 as a pan
    // knob. Anything else that alters the picture must clear dressedKnob, as the setters for
    // background and scale do.
    const auto shownKey = knobFrame * 2 + (panKnob ? 1 : 0);
    if (! dressedKnob.isValid() || dressedKey != shownKey)
    {
        // Made when a frame is painted a second time: a knob painted once costs no more than before.
        if (paintedKey != shownKey)
        {
            // The first paint of a frame only notes its key and lets Draw_Knob draw the knob live.
            // During a drag through changing frames, no copy is therefore made for frames painted
            // just once.
            paintedKey = shownKey;
            return background;
        }
        // A real copy is needed: juce::Image objects share their pixels when assigned, so drawing
        // into the background itself would also mark the picture handed to ShareBackground. The
        // texts are not included, as Draw_Knob draws them on every paint.
        dressedKnob = background.createCopy();
        juce::Graphics g (dressedKnob);
        drawKnobPicture (g);
        dressedKey = shownKey;
    }
    dressedShown = true;
    return dressedKnob;
}

void NrvCont::Draw_Slider (juce::Graphics& g)
{
    const auto sx = thumbX;
    // A caption moves the whole slider down 14 pixels; mouseDrag takes the same 14 off the
    // pointer, so the two must change together.
    const auto c = hasCaption ? 14 : 0;

    drawImage (g, images[2], sx + 25, 10 + c, 10, 130, 17, 0, 10, 130);

    ControlPieces::paintGroove (g, (float) (sx + 7), (float) (12 + c), scale);

    if (processor != nullptr)
        processor->engine.Resor.Draw_Sliders (g, sc ((float) sx), thumbPosition + c, dragging, scale);

    drawText (g, caption, captionColour, 12.0f, sx - 5, 0, width, 12);
    drawText (g, valueText, valueColour, 11.0f, sx - 5, 158 + c, width, 12);
    // Comes after the unlit strip drawn at the start, because the lit segments are laid over it.
    paint_Indicators_ON (g, sx, c, value);
}

void NrvCont::paint_Indicators_ON (juce::Graphics& g, int sx, int c, int v)
{
    const auto n = litSegments (v);
    // Counts up to and including n, so the lowest segment is lit even at the minimum and a full
    // ladder has 11. Segments are 12 pixels high and 11 apart, each overlapping its neighbour by
    // one pixel.
    for (int j = 0; j <= n; ++j)
        drawImage (g, images[3], sx + 27, 124 + c - 11 * j, 6, 12, 0, 0, 6, 12);
}

void NrvCont::Draw_Slider_VU (juce::Graphics& g)
{
    const auto sx = thumbX;
    const auto c = hasCaption ? 14 : 0;
    drawImage (g, images[0], sx, c, 28, 154, 0, 0, 28, 154);
    drawImage (g, images[1], sx + 4, thumbPosition + c, 19, 41, 0, 0, 19, 41);
    drawText (g, caption, captionColour, 12.0f, sx - 5, 0, width, 12);
    drawText (g, valueText, valueColour, 11.0f, sx - 5, 158 + c, width, 12);
}

void NrvCont::Draw_VQ5Button (juce::Graphics& g)
{
    const auto top = height - 20;
    // The pressed look follows the mouse through armed, while the lamp below follows the value, so
    // the lamp changes only once the owner has accepted the switch.
    drawImage (g, images[armed ? 3 : 0], 0, top, width - 10, 20, 0, 0, 200, 40);
    drawImage (g, images[armed ? 4 : 1], width - 10, top, 10, 20, 0, 0, 10, 40);

    g.setColour (juce::Colour (value >= 1 ? 0xfffe0000 : 0xff888181));
    g.fillRect (sc ((float) (width - 14 - 6)), sc ((float) (top + 7)), sc (6.0f), sc (6.0f));
    drawText (g, caption, 0xffffffff, 12.0f, 0, top, width - 20, 20);
}

void NrvCont::Draw_ZQ8Button (juce::Graphics& g)
{
    const auto& image = images[value == 0 ? 0 : 1];
    // Both parts are taken pixel for pixel, without stretching: at width 80, 60 pixels come from
    // the left of the picture and 20 from x = 100, and the stretch between them is left out.
    ImagePieces::draw (g, image, 0, 24, width - 20, 25, 0, 0, width - 20, 25);
    ImagePieces::draw (g, image, width - 20, 24, 20, 25, 100, 0, 20, 25);

    if (hasCaption)
    {
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        KitText::draw (g, caption, 0, 0, width, height < 22 ? 20 : 14, juce::Justification::centred);
    }
}

void NrvCont::Draw_DrawBar (juce::Graphics& g)
{
    const auto bx = sc ((float) ((width - 32) / 2));
    // The offset is negative, so a higher value pushes the bar further out over the top edge,
    // where the control cuts it. At scale 1, value 8 puts the 151-pixel bar from -91 to 60.
    const auto o = (int) (drawbarOffset (value) * scale);

    g.setColour (juce::Colour (0x44000000));
    g.fillRect (bx + sc (5.0f), o + sc (101.0f), sc (32.0f), sc (54.0f));
    g.fillRect (bx + sc (26.0f), o, sc (8.0f), sc (100.0f));

    // The translucent shadow colour set above would otherwise carry over to the bar, since JUCE
    // draws images with the current opacity.
    g.setOpacity (1.0f);
    ImagePieces::draw (g, images[0], bx, o, sc (32.0f), sc (151.0f), 0, 0, 32, 151);

    drawText (g, valueText, valueColour, 11.0f, 0, 150, width, 12);

    g.setColour (juce::Colour (0x44000000));
    // Drawn after the bar so that the shade falls on it: three strips of 7, 2 and 1 pixels, each
    // fainter than the one above.
    g.fillRect (bx, 0, sc (32.0f), sc (7.0f));
    g.setColour (juce::Colour (0x33000000));
    g.fillRect (bx, sc (7.0f), sc (32.0f), sc (2.0f));
    g.setColour (juce::Colour (0x22000000));
    g.fillRect (bx, sc (9.0f), sc (32.0f), sc (1.0f));
}

void NrvCont::Draw_Mixer_Out (juce::Graphics& g)
{
    const auto on = value != 0;
    // Slots 0 and 1 hold the released look for off and on, slots 2 and 3 the pressed look in the
    // same order.
    drawImage (g, images[armed ? (on ? 3 : 2) : (on ? 1 : 0)], 0, 0, 17, 11, 0, 0, 17, 11);
}

void NrvCont::Draw_Mixer_PP (juce::Graphics& g)
{
    drawImage (g, images[armed ? 2 : (value != 0 ? 1 : 0)], 0, 0, 17, 11, 0, 0, 17, 11);
}

void NrvCont::Draw_MixerFX (juce::Graphics& g)
{
    drawImage (g, images[0], (width - 54) / 2, height - 13, 54, 13, 0, 0, 54, 13);
    drawText (g, caption, captionColour, 12.0f, 0, 0, width, 12);

    g.setColour (juce::Colour (valueColour));
    g.setFont (juce::Font ("Arial", 9.0f, juce::Font::plain));
    KitText::draw (g, valueText, 0, sc ((float) (height - 13)), 54, 13, juce::Justification::centred);
}

void NrvCont::Draw_MultiState (juce::Graphics& g)
{
    // A value without a name, such as the -1 shown before the owner's first update of a range
    // starting at 0, gives an empty text.
    const auto text = juce::isPositiveAndBelow (value, stateNames.size()) ? stateNames[value] : juce::String();
    if (armed)
    {
        drawImage (g, images[1], 0, 0, 34, 11, 0, 0, 34, 11);
        drawText (g, text, captionColour, 10.0f, 0, 0, 34, 11);
    }
    else
    {
        drawImage (g, images[0], 0, 0, 34, 11, 0, 0, 34, 11);
        drawText (g, text, valueColour, 9.0f, 0, 1, 34, 11);
    }
}
