/*
 * Turns drags and mouse-wheel steps into a whole number within a range and shows it as one
 * filmstrip frame. The gestures all go through SetValue, which limits the number, drops repeats,
 * has show pick the frame, and notifies on request. Passing false lets an owner follow an outside
 * change without a message coming back.
 */
#include "WheelCnt.h"
#include "ImagePieces.h"

WheelCnt::WheelCnt (int minimum, int maximum, int start, bool springsBack)
    : min ((float) minimum), max ((float) maximum), springBack (springsBack)
{
    setOpaque (true);
    // A wheel without range stays on its first frame.
    frameStep = maximum != 0 ? (float) (frameCount - 1) / (float) maximum : 0.0f;
    show (juce::jlimit (minimum, juce::jmax (minimum, maximum), start));
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

WheelCnt::~WheelCnt() = default;

void WheelCnt::show (int v)
{
    value = (float) v;
    // For the range 0..127 a step is 34 / 127, so value 64 gives 17.13 and shows frame 17.
    frame = juce::jlimit (0, frameCount - 1, (int) (frameStep * value));
}

void WheelCnt::SetValue (int v, bool notify)
{
    if (v < (int) min)
        v = (int) min;
    if (v > (int) max)
        v = (int) max;

    if ((float) v == value)
        return;

    show (v);

    if (notify)
        sendChangeMessage();

    repaint();
}

void WheelCnt::setPosition (int x, int y, int w, int h)
{
    designX = (float) x;
    designY = (float) y;
    designW = (float) w;
    designH = (float) h;
    drawnWidth = w;
    drawnHeight = h;
    setBounds (x, y, w, h);
}

void WheelCnt::ScaleMe (float newScale)
{
    // Each scaling starts from the design rectangle, so rounding does not add up; setPosition has
    // to come first, or the size is zero.
    scale = newScale;
    drawnWidth = ImagePieces::scaled (designW, scale);
    drawnHeight = ImagePieces::scaled (designH, scale);
    setBounds (ImagePieces::scaled (designX, scale), ImagePieces::scaled (designY, scale), drawnWidth, drawnHeight);
}

void WheelCnt::mouseDown (const juce::MouseEvent& e)
{
    dragStartY = e.y;
    dragStartValue = (int) value;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& e)
{
    // Counted from the press, not from the last event: pressed at y 100 with value 64, a pointer
    // at y 90 gives 74.
    const auto next = dragStartValue + (dragStartY - e.y);

    if ((float) next != value)
        SetValue (next, true);
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    // The centre comes from max alone: (127 + 1) / 2 = 64.
    if (springBack)
        SetValue (((int) max + 1) / 2, true);
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        SetValue ((int) value + 1, true);
    else if (wheel.deltaY < 0.0f)
        SetValue ((int) value - 1, true);
}

void WheelCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0e0d0d));
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, filmstrip.get(), 0, 0, drawnWidth, drawnHeight, framePitch * frame + frameOffset, 0, frameWidth,
                       frameHeight);
}
