/*
 * Drives a parameter control from a rule table: the type number selects a painter, a press action,
 * a drag action and up to three images, and the paint and mouse handlers look the rule up at each
 * event. Gestures that change the value end in Send_Change, which clamps, checks that the edit can
 * go out, stores, queues a word and sends; values from elsewhere enter through ValueChanged, which
 * stops after the repaint. Both keep the derived knob frame or thumb position in step with the
 * value. InitParams has to come before InitBounds, and themes, drag step and colours after it, the
 * order applyTable follows.
 */
#include "QvtCont.h"
#include "ControlPieces.h"
#include "FontPieces.h"
#include "ImagePieces.h"
#include "KitText.h"
#include "KnobFrames.h"
#include "MidiCntrState.h"
#include "NrvBut.h"
#include "NrvResor.h"

namespace
{

    /** Pixels of slider travel: a vertical thumb runs from 1 (maximum) to 110 (minimum), a
        horizontal one from 10 (minimum) to 119 (maximum). */
    constexpr double sliderTravel = 109.0;
    constexpr int verticalThumbAtMaximum = 1;
    constexpr int horizontalThumbAtMinimum = 10;
    /** Half a slider thumb: the pointer holds the thumb by its middle. */
    constexpr int halfThumb = 20;
    /** Ranges with a maximum below this are dragged slowly (one step per 15 pixels). */
    constexpr int slowDragBelow = 15;
    constexpr float slowDragStep = 15.0f;
    /** Value menu items carry the value plus this offset; the menu answers it when dismissed. */
    constexpr int menuDismissed = -1000;

    /** The section-3 indexes whose second send goes to parameter 1. */
    constexpr int secondSendIndexes[] = { 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16 };

    // A view of an embedded picture that owns nothing. A default one marks an image slot the type
    // leaves empty, which the painters then skip.
    struct Png
    {
        const char* data = nullptr;
        int size = 0;
    };

    constexpr Png png (const char* data, int size) { return { data, size }; }

    juce::Image decode (Png png) { return ImagePieces::decode (png.data, png.size); }
}

/** What a control type draws, does on a press and on a drag, and which images it loads. */
struct QvtCont::TypeRule
{
    enum class Press
    {
        nothing,
        entryOrToggle,  ///< Toggle for a short range, else the touch value entry
        dragOrToggle,   ///< Toggle for a short range, else a knob drag
        toggle,
        knobDrag,
        verticalDrag,
        horizontalDrag,
        markDrag  ///< a drag that changes nothing
    };

    enum class Drag
    {
        none,
        knob,
        vertical,
        horizontal
    };

    int type;
    void (QvtCont::*paint) (juce::Graphics&);
    Press press;
    Drag drag;
    std::array<Png, 3> images;
};

// Searches the table from the top and falls back to the inert rule, so callers get a valid
// reference for any number. The painter in it may still be null, which PaintMe tests. A new type
// needs one row here and, if it is visible, a painter.
const QvtCont::TypeRule& QvtCont::ruleOf (int typeToFind)
{
    using P = TypeRule::Press;
    using D = TypeRule::Drag;
    using Images = std::array<Png, 3>;

    static const Images touchBox { png (QvtCont::newFace_m_png, QvtCont::newFace_m_pngSize),
                            png (QvtCont::newFace_l_png, QvtCont::newFace_l_pngSize),
                            png (QvtCont::newFace_r_png, QvtCont::newFace_r_pngSize) };
    static const Images labelBox { png (NrvResor::labelBoxL_png, NrvResor::labelBoxL_pngSize),
                            png (NrvResor::labelBoxR_png, NrvResor::labelBoxR_pngSize),
                            png (NrvResor::lableGlass_png, NrvResor::lableGlass_pngSize) };
    static const Images lamp { png (NrvBut::iLed_round_off_png, NrvBut::iLed_round_off_pngSize),
                        png (NrvBut::iLed_round_white_png, NrvBut::iLed_round_white_pngSize), Png {} };
    static const Images smallSwitch { png (QvtCont::com_butUp_png, QvtCont::com_butUp_pngSize),
                               png (QvtCont::com_butDn_png, QvtCont::com_butDn_pngSize), Png {} };
    static const Images knob { png (NrvResor::knob_zq8_46_filmstrip_png, NrvResor::knob_zq8_46_filmstrip_pngSize),
                        png (NrvResor::knob_tarsk_x4shadow_png, NrvResor::knob_tarsk_x4shadow_pngSize), Png {} };
    static const Images sliderV { Png {}, png (NrvResor::suv_thumb_png, NrvResor::suv_thumb_pngSize), Png {} };
    // The horizontal slider's track (slot 0) is loaded by no type: the slider shows no track.
    static const Images sliderH { Png {}, png (NrvResor::suv_thumb_h_png, NrvResor::suv_thumb_h_pngSize), Png {} };

    static const TypeRule rules[] = {
        { 0, &QvtCont::drawTouchBox, P::entryOrToggle, D::none, touchBox },
        { 55, &QvtCont::drawTouchBox, P::entryOrToggle, D::none, touchBox },
        { 50, &QvtCont::drawTouchBox, P::dragOrToggle, D::knob, touchBox },
        { 53, &QvtCont::drawValueOnly, P::entryOrToggle, D::none, {} },
        { 54, &QvtCont::drawObjectLabel, P::entryOrToggle, D::none, labelBox },
        { 8, &QvtCont::drawLabelBox, P::toggle, D::none, labelBox },
        { 1, &QvtCont::drawLampBeside, P::toggle, D::none, lamp },
        { 101, &QvtCont::drawLampBelow, P::toggle, D::none, lamp },
        { 3, &QvtCont::drawKnob, P::knobDrag, D::knob, knob },
        { 4, &QvtCont::drawSliderV, P::verticalDrag, D::vertical, sliderV },
        { 40, &QvtCont::drawSliderH, P::horizontalDrag, D::horizontal, sliderH },
        { 51, &QvtCont::drawMainSec, P::toggle, D::none, smallSwitch },
        { 52, &QvtCont::drawPrePost, P::toggle, D::none, smallSwitch },
        { 5, nullptr, P::toggle, D::none, {} },
        { 11, nullptr, P::toggle, D::none, {} },
        { 203, nullptr, P::toggle, D::none, {} },
        { 9, nullptr, P::markDrag, D::none, {} },
    };
    static const TypeRule inert { -1, nullptr, P::nothing, D::none, {} };

    // The tables are function statics, built at the first call and then shared by all controls, so
    // the reference handed out stays valid.
    for (const auto& rule : rules)
        if (rule.type == typeToFind)
            return rule;

    return inert;
}

//==================================================================================================
QvtCont::QvtCont (MidiCntrState& engineToUse) : engine (engineToUse) {}

QvtCont::~QvtCont() = default;

void QvtCont::timerCallback() { stopTimer(); }

//==================================================================================================
void QvtCont::InitParams (int id, juce::String captionText, int min, int max, int displayIdToUse)
{
    controlId = id;
    caption = captionText;
    minimum = min;
    maximum = max;
    displayId = displayIdToUse;
    // Set directly, so knob frame and thumb still belong to the old value here. InitBounds brings
    // them up to date through setMinMax.
    value = min;
}

void QvtCont::setDomainQPN (juce::uint8 domain, juce::uint16 dataSection, juce::uint8 channel, juce::uint8 zone,
                            juce::uint8 section, juce::uint8 index, juce::uint8 paramNumber)
{
    address = { domain, dataSection, channel, zone, section, index, paramNumber };
}

void QvtCont::setMinMax (int min, int max)
{
    minimum = min;
    maximum = max;

    // The value-per-pixel factor that mouseDrag uses depends on the range, so a slider has to work
    // it out again or drags would follow the old range.
    if (type == 4 || type == 40)
        applySliderRange();

    // The value colour of a drag box depends on whether its range is short enough to toggle. This
    // applies theme 99 over whatever theme was set, so another theme for type 50 must be set after
    // the range.
    if (type == 50)
        SetTheme (99);

    // Larger maximums leave the step as it stands. Since the step is written here, a page's own
    // step must be set after the range.
    if (max < slowDragBelow)
        dragStep = slowDragStep;

    updateIndicator();
}

// The minimum is tested last and so wins when the range is reversed: with minimum 5 and maximum 3,
// a 4 first becomes 3 and then 5.
int QvtCont::clamped (int v) const
{
    if (v > maximum)
        v = maximum;
    if (v < minimum)
        v = minimum;
    return v;
}

void QvtCont::updateIndicator()
{
    // The indicator shows the held value within the range, also while a new range excludes it;
    // a range without span shows the minimum.
    const double span = (double) maximum - (double) minimum;
    // jlimit needs its lower bound first, hence the jmin and jmax for a reversed range. Working in
    // double keeps the subtraction of extreme int limits from overflowing.
    const double shown = juce::jlimit ((double) juce::jmin (minimum, maximum), (double) juce::jmax (minimum, maximum), (double) value);

    // Worked example for the range 0 to 127 and the value 64: the vertical thumb gets 63 * 109 /
    // 127 = 54 after truncation, plus 1, so 55; the horizontal one gets 64 * 109 / 127 = 54, plus
    // 10, so 64.
    if (type == 3)
        knobFrame = KnobFrames::frameFor (value, minimum, maximum);
    else if (type == 4)
        thumbPosition = span > 0.0 ? (int) (((double) maximum - shown) * sliderTravel / span) + verticalThumbAtMaximum
                                   : (int) sliderTravel + verticalThumbAtMaximum;
    else if (type == 40)
        thumbPosition = span > 0.0 ? (int) ((shown - (double) minimum) * sliderTravel / span) + horizontalThumbAtMinimum
                                   : horizontalThumbAtMinimum;
}

// The comparison is made after clamping, so a value left outside a narrowed range is corrected
// here: holding 100 in a range of 0 to 50, a call with 100 stores 50 and repaints.
void QvtCont::ValueChanged (int v)
{
    v = clamped (v);
    if (v == value)
        return;

    value = v;
    updateIndicator();
    repaint();
}

void QvtCont::setValue (int v, bool notify, bool send)
{
    // Tested before anything is stored, so that a refused edit leaves value, queue and display
    // alone. Without send the engine is not asked, and the value changes even when no edit can go
    // out.
    if (send && refused())
        return;

    ValueChanged (v);
    if (notify)
        Format_Message (CallType::ControlEdit);
    if (send)
        UpdateSTATE();
}

void QvtCont::Send_Change (int v)
{
    // The unchanged case is tested first, so pushing against the end of the range does not ask the
    // engine and raises no footer notice.
    if (clamped (v) == value || refused())
        return;

    // The value must be stored before the next two calls, because both the queued word and the
    // edit sent read it from the member.
    ValueChanged (v);
    Format_Message (CallType::ControlEdit);
    UpdateSTATE();
}

bool QvtCont::refused()
{
    // Only the instrument keeps an addressed value: shown while nothing can reach the instrument,
    // it would be lost at the page's next refresh. The engine says why in the footer.
    return address.domain != 0 && !engine.canSendEdit();
}

void QvtCont::UpdateSTATE()
{
    if (address.domain == 0)
        return;

    // Sends the member value, not an argument, so a caller has to store the new value first. The
    // data section is narrowed to eight bits here, while the queued words are given the full
    // field.
    engine.EditParameter ((juce::uint8) packedCode, address.domain, (juce::uint8) address.dataSection, address.channel, address.zone,
                          address.section, address.index, address.param, value);

    if (secondSend)
        MultiExceptions();
}

void QvtCont::MultiExceptions()
{
    if (address.domain == 0)
        return;

    // With section 3, parameter 0 and index 5 the repeat goes to parameter 1. Index 9 is not in
    // the list, so it repeats the first edit exactly, as does any other section or parameter.
    const bool toParameterOne = address.section == 3 && address.param == 0
                                && std::find (std::begin (secondSendIndexes), std::end (secondSendIndexes), (int) address.index)
                                       != std::end (secondSendIndexes);

    engine.EditParameter ((juce::uint8) packedCode, address.domain, (juce::uint8) address.dataSection, address.channel, address.zone,
                          address.section, address.index, toParameterOne ? (juce::uint8) 1 : address.param, value);
}

void QvtCont::Format_Message (int callType)
{
    Format_Mes (callType, address.dataSection, controlId, address.channel, value);
}

void QvtCont::Format_Mes (int callType, int kEdit, int kIndex, int kChannel, int v)
{
    // The word takes the data id before the data section, the reverse of this method's own
    // parameter order. The word has to be queued before the announcement: JUCE delivers change
    // messages later and may merge several into one callback, so a listener can find more than one
    // word waiting.
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, v));
    sendChangeMessage();
}

void QvtCont::setiPadCntr()
{
    // A locked control takes no value, so it asks for no entry by any gesture.
    if (!locked)
        Format_Mes (CallType::ValueEntry, 0, controlId, address.channel, 0);
}

// The data section and value fields go out as 0; the data id and channel are what tell the page
// which control asks.
void QvtCont::setPopObject() { Format_Mes (CallType::ObjectPopUp, 0, controlId, address.channel, 0); }

void QvtCont::setPopUpMenu()
{
    const auto chosen = engine.VQ5.ParameterMenus (displayId, minimum, maximum);
    // A range must not contain -1000, since choosing that value would be taken for a dismissed
    // menu. The choice goes through the normal user edit, so it is clamped and can be refused.
    if (chosen != menuDismissed)
        Send_Change (chosen);
}

void QvtCont::GET_VALUE_MULTI (const ObjMultiClass& setup, int zoneIndex)
{
    // Loading goes through ValueChanged and not Send_Change; otherwise reading a setup would send
    // its values back to the instrument and queue words for the page.
    ValueChanged (setup.r_MULTI_PAR_VALUE (address.dataSection, zoneIndex, controlId));
}

void QvtCont::SET_VALUE_MULTI (int zoneIndex) { engine.writeSetupValue (address.dataSection, zoneIndex, controlId, value); }

juce::String QvtCont::ValCap() const { return engine.VQ5.GetParDes (displayId, value); }

// Both lists are emptied and then filled in parallel, so names[i] belongs to values[i]. Values
// without a text are left out, so a list position is not an offset from the minimum. Display id
// 2000, for instance, takes its texts from 2001.
void QvtCont::getDecriptions (juce::StringArray& names, juce::Array<int>& values) const
{
    names.clear();
    values.clear();

    // Object ids list the names alone, which the next display id gives.
    const auto id = displayId > 1999 ? displayId + 1 : displayId;

    // A 64-bit counter lets the loop end even when the maximum is the largest int; an int would
    // overflow on the last step.
    for (juce::int64 v = minimum; v <= maximum; ++v)
    {
        const auto text = engine.VQ5.GetParDes (id, (int) v);
        if (text.isNotEmpty())
        {
            names.add (text);
            values.add ((int) v);
        }
    }
}

//==================================================================================================
void QvtCont::InitBounds (int x, int y, int w, int h, int typeToUse)
{
    // The rectangle and type come first because the calls below read them: the theme and range
    // steps branch on the type, and InitializeMe takes the slider offset from the width. The range
    // is the one already stored, passed through setMinMax to derive what depends on it. The
    // control is placed at scale 1, so ScaleMe has to follow for another size.
    design = { (float) x, (float) y, (float) w, (float) h };
    type = typeToUse;
    position = { x, y };
    SetTheme (99);
    setMinMax (minimum, maximum);
    InitializeMe();
    setBounds (x, y, w, h);
}

void QvtCont::SetTheme (int theme)
{
    if (theme == 1)
    {
        // Replaces only slot 0, which drawObjectLabel draws 180 pixels wide. InitializeMe reloads
        // all slots, so running it later would remove this picture.
        images[0] = decode (png (NrvResor::boxBlue_obj_180_png, NrvResor::boxBlue_obj_180_pngSize));
        valueColour = 0xffffffff;
        valueJustification = juce::Justification::centred;
        valueFontStyle = 1;
    }
    else
    {
        const auto colours = ControlPieces::themed (theme, type, { captionColour, valueColour });
        captionColour = colours.caption;
        valueColour = colours.value;

        // The drag box shows a brighter value when presses step it than when they start a drag.
        if (theme != 80 && type == 50)
        {
            valueColour = beToggled() ? 0xffeeeeee : 0xffdadada;
        }
        else if (theme != 80 && type == 53)
        {
            valueColour = 0xffdddddd;
            valueJustification = juce::Justification::centredLeft;
            valueFontSize = 12.0f;
        }
    }

    repaint();
}

void QvtCont::InitializeMe()
{
    const auto& rule = ruleOf (type);
    // Every slot is assigned, the unused ones from an empty Png, so no picture of a former type
    // stays behind.
    for (size_t slot = 0; slot < images.size(); ++slot)
        images[slot] = decode (rule.images[slot]);

    if (type == 1)
        captionJustification = juce::Justification::left;

    // The track takes the right 150 pixels and the value text the space to its left: a width of
    // 200 gives an offset of 50.
    if (type == 40)
        sliderOffset = (int) design.getWidth() - 150;

    if (type == 4 || type == 40)
        applySliderRange();
}

void QvtCont::applySliderRange()
{
    thumbLength = 41;
    // The inverse of the thumb calculation in updateIndicator: a range of 0 to 127 gives 127 /
    // 109, about 1.165 values per pixel.
    sliderScale = (float) (((double) maximum - (double) minimum) / sliderTravel);
    updateIndicator();
}

// Always starts from the design rectangle, which stays unchanged, so repeated scaling does not
// build up rounding errors. The painters read the stored scale to fit their parts to the new size.
void QvtCont::ScaleMe (float s)
{
    position = { (int) (design.getX() * s), (int) (design.getY() * s) };
    scale = s;
    setBounds (position.x, position.y, (int) (design.getWidth() * s), (int) (design.getHeight() * s));
}

void QvtCont::SetBackground (juce::Image& panel)
{
    hasBackground = true;
    // An opaque component tells JUCE not to paint what lies behind it, so the copied background
    // has to cover the whole control. It is taken for the current bounds, so this must be called
    // again after the control is moved or scaled.
    setOpaque (true);

    background = ControlPieces::backgroundUnder (panel, getBounds());
}

void QvtCont::paint (juce::Graphics& g)
{
    if (hasBackground)
        g.drawImageAt (background, 0, 0);

    PaintMe (g);
}

void QvtCont::PaintMe (juce::Graphics& g)
{
    // Types without a painter stop here and show at most the background.
    if (const auto painter = ruleOf (type).paint)
        (this->*painter) (g);
}

// The difference is taken in 64 bits so that extreme limits cannot overflow. A range of 0 to 3 has
// four values and toggles; 0 to 4 has five and does not.
bool QvtCont::beToggled() const { return (juce::int64) maximum - (juce::int64) minimum < 4; }

// With the range 0 to 2, presses starting at 0 give 1, 2, 1, 0: the ends set the direction and the
// values between follow it. With two values it simply alternates. If minimum and maximum are
// equal, clamping turns the step into no change.
void QvtCont::Toggle()
{
    if (value == minimum)
    {
        Send_Change (value + 1);
        toggleUp = true;
    }
    else if (value == maximum)
    {
        Send_Change (value - 1);
        toggleUp = false;
    }
    else
    {
        Send_Change (toggleUp ? value + 1 : value - 1);
    }

    repaint();
}

//==================================================================================================
void QvtCont::mouseDown (const juce::MouseEvent& e)
{
    if (locked)
    {
        // Announces without queueing a word, so the listener must cope with a callback that finds
        // the queue empty.
        sendChangeMessage();
        return;
    }

    pressX = e.x;
    pressY = e.y;

    // Keeps the value at the press, so a knob drag is computed from the whole distance moved and
    // not from the last step; truncated fractions are then not lost along the way.
    const auto startDrag = [this]
    {
        dragging = true;
        dragStartValue = value;
    };

    using P = TypeRule::Press;
    switch (ruleOf (type).press)
    {
        case P::entryOrToggle:
            if (beToggled())
                Toggle();
            else
                setiPadCntr();
            break;
        case P::dragOrToggle:
            if (beToggled())
                Toggle();
            else
                startDrag();
            break;
        case P::toggle: Toggle(); break;
        case P::knobDrag:
        case P::markDrag: startDrag(); break;
        case P::verticalDrag:
            startDrag();
            // The thumb is drawn one pixel aside while held, so the press must repaint even though
            // the value has not changed.
            repaint();
            break;
        case P::horizontalDrag:
            pressX = e.x - sliderOffset;
            startDrag();
            break;
        case P::nothing: break;
    }
}

void QvtCont::mouseDrag (const juce::MouseEvent& e)
{
    // Presses that toggle or ask for the entry never set the dragging flag, so moving the pointer
    // after them does nothing.
    if (locked || ! dragging)
        return;

    using D = TypeRule::Drag;
    switch (ruleOf (type).drag)
    {
        case D::knob:
            // Up and to the right raise the value; the two directions add.
            Send_Change (ControlPieces::knobDragValue (dragStartValue, { e.x - pressX, e.y - pressY }, dragStep));
            break;
        // Both sliders follow the pointer's position and ignore the value at the press. For 0 to
        // 127, y 75 gives 55 * 1.165 = 64 truncated, so 127 - 64 = 63; horizontally, 75 pixels
        // into the track gives 64. Positions beyond the track give values outside the range, which
        // Send_Change clamps.
        case D::vertical: Send_Change (maximum - (int) ((float) (e.y - halfThumb) * sliderScale)); break;
        case D::horizontal: Send_Change ((int) ((float) (e.x - sliderOffset - halfThumb) * sliderScale + (float) minimum)); break;
        case D::none: break;
    }
}

void QvtCont::mouseUp (const juce::MouseEvent&)
{
    if (locked)
        return;

    dragging = false;
    // Draws a slider thumb back in its resting place.
    repaint();
}

// JUCE calls this in addition to mouseDown for both clicks, so a control that toggles has also
// stepped twice by then.
void QvtCont::mouseDoubleClick (const juce::MouseEvent&) { setiPadCntr(); }

// One step for each wheel event, however large its delta, and for any type, since the rule table
// is not asked. JUCE's default handler would pass the event to the parent; this override does not,
// even for a locked control or at the end of the range.
void QvtCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (locked)
        return;

    if (wheel.deltaY > 0.0f)
        Send_Change (value + 1);
    else if (wheel.deltaY < 0.0f)
        Send_Change (value - 1);
}

//==================================================================================================
// Painters. Measures are design pixels at scale 1.

void QvtCont::drawImagePart (juce::Graphics& g, int slot, float x, float y, float w, float h, int sx, int sy, int sw, int sh)
{
    const auto& image = images[(size_t) slot];
    // Only the target rectangle is scaled; the source rectangle stays in the picture's own pixels.
    if (image.isValid())
        g.drawImage (image, scaled (x), scaled (y), scaled (w), scaled (h), sx, sy, sw, sh);
}

void QvtCont::drawWhole (juce::Graphics& g, int slot, float x, float y, float w, float h)
{
    const auto& image = images[(size_t) slot];
    if (image.isValid())
        drawImagePart (g, slot, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
}

void QvtCont::drawText (juce::Graphics& g, const juce::String& text, float x, float y, float w, float h, juce::Justification j)
{
    if (text.isEmpty())
        return;

    // A box that runs past the control's top or bottom is moved inside it: the control would cut the text.
    const juce::Rectangle<int> box (scaled (x), scaled (y), scaled (w), scaled (h));
    // The limiting area keeps the box's own x and width, so only the height and vertical place can
    // change. At scale 1, a box at y 65 with height 14 in a control 70 high moves up to y 56.
    KitText::draw (g, text, box.constrainedWithin (box.withY (0).withHeight (getHeight())), j);
}

void QvtCont::drawValueText (juce::Graphics& g, float x, float y, float w, float fontSize)
{
    g.setColour (juce::Colour (valueColour));
    g.setFont (FontPieces::arial (fontSize * scale, valueFontStyle == 1));
    drawText (g, ValCap(), x, y, w, 14.0f, juce::Justification (valueJustification));
}

void QvtCont::drawCaption (juce::Graphics& g, float x, float y)
{
    if (captionHidden)
        return;

    g.setColour (juce::Colour (captionColour));
    g.setFont (FontPieces::arial (captionFontSize * scale, false));
    // The box is as wide as the control even when x is not 0. A lamp's caption at x 30 therefore
    // relies on the left justification set for type 1 to start right beside the lamp.
    drawText (g, caption, x, y, design.getWidth(), 14.0f, juce::Justification (captionJustification));
}

void QvtCont::drawTouchBox (juce::Graphics& g)
{
    const auto t = (float) top();
    const auto w = design.getWidth();
    // The middle picture is stretched over the full width first, and the two caps then cover its
    // ends; in another order it would hide them.
    drawImagePart (g, 0, 0.0f, t, w, 24.0f, 0, 0, 10, 24);
    drawImagePart (g, 1, 0.0f, t, 10.0f, 24.0f, 0, 0, 10, 24);
    drawImagePart (g, 2, w - 10.0f, t, 10.0f, 24.0f, 0, 0, 10, 24);
    drawValueText (g, 0.0f, t + 4.0f, w, valueFontSize);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawValueOnly (juce::Graphics& g) { drawValueText (g, 0.0f, 8.0f, design.getWidth(), valueFontSize); }

void QvtCont::drawObjectLabel (juce::Graphics& g)
{
    const auto t = (float) top();
    drawImagePart (g, 0, 0.0f, t, 180.0f, 24.0f, 0, 0, 180, 24);
    drawValueText (g, 0.0f, t + 5.0f, design.getWidth(), valueFontSize);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawLabelBox (juce::Graphics& g)
{
    const auto t = (float) top();
    const auto w = design.getWidth();
    drawWhole (g, 0, 0.0f, t, 200.0f, 22.0f);
    drawWhole (g, 1, w - 14.0f, t, 14.0f, 22.0f);
    // The glass picture is stretched over both box parts, so it has to be drawn after them and
    // before the text.
    drawImagePart (g, 2, 0.0f, t, w, 18.0f, 0, 0, 100, 22);
    drawValueText (g, 0.0f, t + 4.0f, w, valueFontSize);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawLamp (juce::Graphics& g, float x, float y)
{
    // Restores the graphics state on leaving, so the lamp's opacity does not carry over to what is
    // drawn next.
    const juce::Graphics::ScopedSaveState state (g);
    g.setOpacity (value != 0 ? 0.9f : 0.4f);
    drawWhole (g, value != 0 ? 1 : 0, x, y, 24.0f, 16.0f);
}

void QvtCont::drawLampBeside (juce::Graphics& g)
{
    const auto h = design.getHeight();
    drawLamp (g, 0.0f, (h - 16.0f) / 2.0f);
    drawCaption (g, 30.0f, (h - 14.0f) / 2.0f);
}

void QvtCont::drawLampBelow (juce::Graphics& g)
{
    drawLamp (g, (design.getWidth() - 24.0f) / 2.0f, captionHidden ? design.getHeight() - 4.0f : 16.0f);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawKnob (juce::Graphics& g)
{
    const auto kx = design.getWidth() / 2.0f - 23.0f;
    // The shadow goes under the knob and so comes first. Frames in the strip start 47 pixels apart
    // but only 46 are drawn: frame 10 starts at pixel 470.
    drawImagePart (g, 1, kx + 6.0f, 26.0f, 47.0f, 47.0f, 0, 0, 47, 47);
    drawImagePart (g, 0, kx, 16.0f, 46.0f, 46.0f, knobFrame * 47, 0, 46, 46);
    drawValueText (g, 0.0f, 65.0f, design.getWidth(), valueFontSize);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawSliderV (juce::Graphics& g)
{
    const auto sx = (design.getWidth() - 28.0f) / 2.0f;

    // The groove.
    ControlPieces::paintGroove (g, sx + 7.0f, 26.0f, scale);

    // The scale marks, at design pixels whatever the scale.
    g.setColour (juce::Colour (0xff999999));
    for (const auto y : { 31.0f, 85.0f, 139.0f })
        g.fillEllipse (sx + 25.0f, y, 4.0f, 5.0f);
    for (const auto y : { 46.0f, 59.0f, 72.0f, 100.0f, 113.0f, 126.0f })
        g.fillEllipse (sx + 26.0f, y, 2.5f, 3.0f);

    // The thumb and its shadow; the thumb moves a pixel right while it is held.
    const auto x = dragging ? sx + 1.0f : sx;
    // The thumb position of 1 to 110 puts the thumb's top between 13 and 122 design pixels. The
    // shadow is drawn before the thumb, which leaves only its lower right edge showing.
    const auto y = (float) thumbPosition + 12.0f;
    g.setColour (juce::Colour (0xaa070707));
    g.fillRoundedRectangle ((float) scaled (x + 3.0f), (float) scaled (y + 3.0f), (float) scaled (23.0f), (float) scaled (46.0f),
                            5.0f * scale);
    drawImagePart (g, 1, x, y, 19.0f, 41.0f, 0, 0, 19, 41);

    drawValueText (g, 0.0f, 170.0f, design.getWidth(), valueFontSize);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawSliderH (juce::Graphics& g)
{
    const auto offset = (float) sliderOffset;
    drawImagePart (g, 0, offset, 16.0f, 154.0f, 18.0f, 0, 0, 154, 18);
    drawImagePart (g, 1, (float) thumbPosition + offset, dragging ? 17.0f : 16.0f, 28.0f, 13.0f, 0, 0, 41, 19);
    // The value text is confined to the space left of the track, so a control only 150 wide leaves
    // it no room.
    drawValueText (g, 0.0f, 18.0f, offset, 12.0f);
    drawCaption (g, 0.0f, 0.0f);
}

void QvtCont::drawSwitch (juce::Graphics& g, const char* atZero, const char* otherwise, juce::Justification justification)
{
    drawWhole (g, 0, 0.0f, 0.0f, 34.0f, 11.0f);
    g.setColour (juce::Colour (0xffebebeb));
    g.setFont (FontPieces::arial (10.0f * scale, false));
    // The test is against 0 and not the minimum, so any other value shows the second text.
    drawText (g, value == 0 ? atZero : otherwise, 0.0f, 0.0f, 34.0f, 11.0f, justification);
}

void QvtCont::drawMainSec (juce::Graphics& g) { drawSwitch (g, "MAIN", "SEC.", juce::Justification::centred); }

void QvtCont::drawPrePost (juce::Graphics& g) { drawSwitch (g, "PRE", "POST", juce::Justification (valueJustification)); }

//==================================================================================================
// Control-table rows

void QvtContSpec::applyTable (const std::vector<QvtContSpec>& rows, juce::OwnedArray<QvtCont>& controls)
{
    jassert ((int) rows.size() == controls.size());

    // The assertion works only in debug builds; this limit keeps the loop inside both lists in
    // release builds too.
    const auto count = juce::jmin ((int) rows.size(), controls.size());

    for (int i = 0; i < count; ++i)
    {
        const auto& row = rows[(size_t) i];
        auto& control = *controls[i];
        const auto& a = row.address;

        // The range and caption must be in place before InitBounds, which derives colours, drag
        // step and thumb from the range. Nothing here queues or sends; the control holds its
        // minimum until a value is loaded.
        control.InitParams (row.id, row.caption, row.minimum, row.maximum, row.displayId);
        control.setDomainQPN (a.domain, a.dataSection, a.channel, a.zone, a.section, a.index, a.param);
        control.packedCode = row.packedCode;
        if (row.type >= 0)
            control.InitBounds (row.x, row.y, row.w, row.h, row.type);

        // Comes after placing, because InitBounds applies theme 99 and reloads the images.
        if (row.theme != 99)
            control.SetTheme (row.theme);
        if (row.showCaption)
            control.captionHidden = false;
        // Must follow InitBounds, whose range step may have set 15 for a small maximum; the row's
        // own step then wins.
        if (row.dragStep > 0.0f)
            control.dragStep = row.dragStep;
        control.locked = row.locked;
        // Set after the theme, since a theme can rewrite the caption colour. The 0 that means
        // "keep" cannot be used to ask for a fully transparent caption.
        if (row.captionColour != 0)
            control.captionColour = row.captionColour;
        control.secondSend = row.secondSend;
    }
}
