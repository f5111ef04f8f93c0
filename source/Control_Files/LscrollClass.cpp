/*
 * Turns presses, drags and wheel turns on a bar into an integer value or a low..high band, and
 * paints the result. InitBounds has to run first, because the mode, design size and picture
 * lengths it stores drive both hit testing and drawing. mouseDown either moves the value at once
 * or records a base for mouseDrag, which converts pixels to units through unitsIn and calls the
 * setter of its mode. The setters store limited values before they call Changed, so a listener
 * reads finished state.
 */
#include "LscrollClass.h"
#include "ImagePieces.h"

namespace
{
    /** Whole units in a distance of pixels, truncated toward zero; none when a unit has no
        length (a bar without range or without size). */
    int unitsIn (float pixels, float pixelsPerUnit)
    {
        // Written as a negated comparison so that a NaN length is turned away along with zero and
        // negative ones, before the division.
        if (! (pixelsPerUnit > 0.0f))
            return 0;

        // The limit comes before the cast because converting a float outside int's range is
        // undefined. For example, 50 pixels at 2.5 per unit give 20, and -4 pixels give -1.
        return (int) juce::jlimit (-1.0e9f, 1.0e9f, pixels / pixelsPerUnit);
    }

} // namespace

LscrollClass::LscrollClass()
{
    // Opaque tells JUCE not to paint what lies behind, so paint must cover the whole area in each
    // mode.
    setOpaque (true);
}

LscrollClass::~LscrollClass() = default;

void LscrollClass::InitBounds (int x, int y, int w, int h, int newMode, int isHorizontal)
{
    mode = newMode;
    horizontal = isHorizontal;
    designX = (float) x;
    designY = (float) y;
    designW = (float) w;
    designH = (float) h;

    if (mode == 0)
    {
        if (horizontal == 1)
        {
            capA = ImagePieces::decode (right_hor_png, right_hor_pngSize);
            capB = ImagePieces::decode (left_hor_png, left_hor_pngSize);
            thumb = ImagePieces::decode (thumb_hor_png, thumb_hor_pngSize);
            // One length serves both ends, so the two cap pictures of an orientation need the same
            // length along the bar.
            capLength = capB.getWidth();
            thumbLength = thumb.getWidth();
        }
        else
        {
            capA = ImagePieces::decode (top_ver_png, top_ver_pngSize);
            capB = ImagePieces::decode (bottom_ver_png, bottom_ver_pngSize);
            thumb = ImagePieces::decode (thumb_ver_png, thumb_ver_pngSize);
            capLength = capB.getHeight();
            thumbLength = thumb.getHeight();
        }
    }
    else if (mode == 1)
    {
        capLength = 0;
        fillColour = 0xff000000;
        frameColour = 0x88555555;
        bandColour = 0x55cccccc;
        minimum = 0;
        maximum = 127;
    }

    setBounds (x, y, w, h);
}

void LscrollClass::setVelScroll (int newLow, int newHigh)
{
    low = newLow;
    high = newHigh;

    if (mode != 2)
        repaint();
}

void LscrollClass::SetPosition (int value)
{
    if (value == position)
        return;

    // Limiting can bring the value back to where it was: at 100 of 100, a request for 120 passes
    // the first test, becomes 100 and stops at the second without a message.
    value = juce::jlimit (0, juce::jmax (0, maximum), value);

    if (value == position)
        return;

    position = value;

    if (mode != 2)
        repaint();

    Changed();
}

void LscrollClass::Increase (int step)
{
    SetPosition (juce::jlimit (0, juce::jmax (0, maximum), position + step));
}

void LscrollClass::SetTouchValue (int value)
{
    if (value == position)
        return;

    // No repaint is needed, as the strip's picture in paint does not depend on the value.
    position = juce::jlimit (minimum, juce::jmax (minimum, maximum), value);
    Changed();
}

void LscrollClass::SetVelScrollPosition (int newHigh)
{
    if (newHigh == high)
        return;

    // The top may not go below the band's width, which keeps low from falling under 0. With low 20
    // and high 60, a request for 30 becomes 40 and the band ends up at 0..40.
    const auto width = high - low;
    newHigh = juce::jmin (juce::jmax (newHigh, width), maximum);
    high = newHigh;
    low = high - width;
    Changed();
}

float LscrollClass::barLength() const
{
    return horizontal == 1 ? designW : designH;
}

float LscrollClass::travel() const
{
    // What the thumb can move: a bar of 240 with a thumb of 20 and caps of 10 leaves 200 pixels.
    return barLength() - (float) thumbLength - 2.0f * (float) capLength;
}

int LscrollClass::CalculateTop() const
{
    if (maximum <= 0)
        return capLength;

    // With 200 pixels of travel, maximum 100 and caps of 10, position 20 puts the thumb at 20 * 2
    // + 10 = 50.
    return (int) ((float) position * (travel() / (float) maximum) + (float) capLength);
}

void LscrollClass::Changed()
{
    // JUCE delivers this later on the message loop and merges messages still pending, so a
    // listener sees the latest position and gesture code, not each step between.
    sendChangeMessage();
}

//==================================================================================================
// Gestures

void LscrollClass::mouseDown (const juce::MouseEvent& e)
{
    dragging = false;
    pressX = e.x;
    pressY = e.y;

    if (mode == 1)
    {
        // In this mode position only holds the band's top at the press, the base from which
        // mouseDrag measures.
        position = high;
        dragging = true;
        return;
    }

    if (mode == 2)
    {
        // Here the roles are swapped: high keeps the value at the press while position changes
        // during the drag.
        high = position;
        dragging = true;
        return;
    }

    gestureCode = gestureMove;
    const auto top = CalculateTop();

    // Vertical caps page like the track; horizontal caps step by one.
    const auto along = horizontal == 1 ? e.x : e.y;
    // The end zones are as long as the bar is thick, whatever capLength says. They are tested
    // first, so they win over track and thumb.
    const auto across = horizontal == 1 ? designH : designW;
    const auto capStep = horizontal == 1 ? 1 : pageStep;

    if ((float) along < across)
        Increase (-capStep);
    else if ((float) along > barLength() - across)
        Increase (capStep);
    else if (along < top)
        Increase (-pageStep);
    else if (along > top + thumbLength)
        Increase (pageStep);
    else
        dragging = true;
}

void LscrollClass::mouseDrag (const juce::MouseEvent& e)
{
    // A press on a cap or the track has already moved the value and leaves dragging false, so
    // moving on does not pull the thumb along.
    if (! dragging)
        return;

    gestureCode = gestureMove;
    const auto perUnit = [this] (float length) { return maximum > 0 ? length / (float) maximum : 0.0f; };

    if (mode == 1)
    {
        // y grows downward, so dragging down lowers the band. At a height of 254 and maximum 127 a
        // unit is 2 pixels, and 20 pixels down lower the top by 10.
        SetVelScrollPosition (position - unitsIn ((float) (e.y - pressY), perUnit (designH)));
    }
    else if (mode == 2)
    {
        const auto along = horizontal == 1 ? e.x : e.y;
        const auto pressAlong = horizontal == 1 ? pressX : pressY;

        // Past the strip's start each drag event takes one more step down, instead of measuring
        // from the press.
        if (along < 0)
            SetTouchValue (position - 1);
        else
            SetTouchValue (high - unitsIn ((float) (pressAlong - along), perUnit (horizontal == 1 ? designW : designH)));
    }
    else
    {
        const auto along = horizontal == 1 ? e.x : e.y;
        // Centres the thumb on the pointer: at 60, with a thumb of 20 and a cap of 10, the offset
        // is 40, which at 2 pixels per unit is position 20.
        SetPosition (unitsIn ((float) (along - thumbLength / 2 - capLength), perUnit (travel())));
    }
}

void LscrollClass::mouseUp (const juce::MouseEvent&)
{
    // The message goes out even when the value did not move, so the owner learns that the gesture
    // has ended.
    gestureCode = gestureRelease;
    Changed();
}

void LscrollClass::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    gestureCode = gestureMove;

    // Only the sign counts; a purely sideways turn has deltaY 0 and moves nothing.
    if (wheel.deltaY > 0.0f)
        Increase (wheelStep);
    else if (wheel.deltaY < 0.0f)
        Increase (-wheelStep);
}

//==================================================================================================
// Painting

void LscrollClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));

    if (mode == 0)
    {
        paintImageBar (g);
    }
    else if (mode == 1)
    {
        paintVelocityWindow (g);
    }
    else if (mode == 2)
    {
        const auto area = getLocalBounds().toFloat();
        g.setColour (juce::Colour (0x22000000));
        g.fillRoundedRectangle (area, 10.0f);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (area, 10.0f, 1.0f);
    }
}

void LscrollClass::paintImageBar (juce::Graphics& g)
{
    const auto trackLength = (int) (barLength() - 2.0f * (float) capLength);
    // Offset from the track's start, without the cap that CalculateTop includes; the test keeps a
    // maximum of 0 from dividing.
    const auto along = maximum > 0 ? (int) ((float) position * ((float) (trackLength - thumbLength) / (float) maximum)) : 0;
    g.setColour (juce::Colours::black);

    if (horizontal == 1)
    {
        // The pictures swap ends with the orientation: capB comes first here, while the vertical
        // bar starts with capA.
        ImagePieces::draw (g, capB, 0, 0, capLength, capB.getHeight(), 0, 0, capLength, capB.getHeight());
        ImagePieces::draw (g, capA, (int) designW - capLength, 0, capLength, capA.getHeight(), 0, 0, capLength, capA.getHeight());

        g.setColour (juce::Colour (0xff808080));
        g.fillRect (capLength, 0, trackLength, thumb.getHeight());
        g.setColour (juce::Colours::black);
        g.drawImageAt (thumb, capLength + along, 0);
        return;
    }

    ImagePieces::draw (g, capA, 0, 0, getWidth(), capLength, 0, 0, capA.getWidth(), capLength);
    ImagePieces::draw (g, capB, 0, (int) designH - capLength, getWidth(), capLength, 0, 0, capB.getWidth(), capLength);

    const juce::Rectangle<int> track (0, capLength, thumb.getWidth(), trackLength);
    g.setColour (juce::Colour (0x55555555));
    g.fillRect (track);
    // JUCE draws images with the current colour's opacity, so the translucent track colour has to
    // be replaced before the thumb is drawn.
    g.setColour (juce::Colours::black);
    g.drawRect (track, 1);
    g.drawImageAt (thumb, 0, capLength + along);
}

void LscrollClass::paintVelocityWindow (juce::Graphics& g)
{
    const auto perUnit = designH / 127.0f;
    // Values count from the bottom, pixels from the top. At height 254 and maximum 127, a band of
    // 20..60 runs from pixel 134 to 214.
    const auto top = (int) ((float) (maximum - high) * perUnit);
    const auto bottom = (int) ((float) (maximum - low) * perUnit);
    const auto w = (int) designW, h = (int) designH;

    g.setColour (juce::Colour (fillColour));
    g.fillRect (0, 0, w, h);
    g.setColour (juce::Colour (frameColour));
    g.drawRect (0, 0, w, h, 2);
    g.setColour (juce::Colour (bandColour));
    g.fillRect (0, top, w, bottom - top);
}
