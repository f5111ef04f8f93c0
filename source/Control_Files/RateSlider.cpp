/*
 * Draws a millisecond slider and turns presses on its arrow ends or its track into value changes.
 * A press on an arrow starts the timer, whose ticks step the value; a press on the track arms
 * dragging instead. Both routes end in ValueChanging, which limits, repaints and notifies, while
 * SetValue shares the same limiting but stays silent.
 */
#include "RateSlider.h"

#include "ImagePieces.h"
#include "KitText.h"

RateSlider::RateSlider()
{
    upImage = ImagePieces::decode (rateSlider_up_png, rateSlider_up_pngSize);
    downImage = ImagePieces::decode (rateSlider_dn_png, rateSlider_dn_pngSize);
    setSize (200, 18);
}

RateSlider::~RateSlider()
{
    stopTimer();
}

void RateSlider::show (int v)
{
    value = juce::jlimit (0.0f, maximum, (float) v);
    repaint();
}

void RateSlider::SetValue (int v)
{
    show (v);
}

void RateSlider::ValueChanging (int v)
{
    show (v);
    sendChangeMessage();
}

void RateSlider::EngageTimer (int step)
{
    repeatStep = step;
    startTimer (repeatMs);
}

void RateSlider::mouseDown (const juce::MouseEvent& e)
{
    leftHeld = rightHeld = dragging = false;

    if (e.x < arrowWidth)
    {
        leftHeld = true;
        // The first step comes with the first tick, 100 ms after the press.
        EngageTimer (-1);
    }
    else if (e.x > 200 - arrowWidth)
    {
        rightHeld = true;
        EngageTimer (1);
    }
    else
    {
        dragStartX = e.x;
        dragging = true;
    }
}

void RateSlider::mouseDrag (const juce::MouseEvent& e)
{
    // At x = 101 this gives 83 / 0.164, so 506 ms; a pointer outside the track gives values that
    // show limits to the ends.
    if (dragging)
        ValueChanging ((int) ((float) (e.x - arrowWidth) / pixelsPerUnit));
}

void RateSlider::mouseUp (const juce::MouseEvent&)
{
    leftHeld = rightHeld = false;
    stopTimer();
    repaint();
}

void RateSlider::timerCallback()
{
    ValueChanging ((int) (value + (float) repeatStep));
}

void RateSlider::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, upImage, 0, 0, 200, 18, 0, 0, 200, 18);

    if (leftHeld)
        ImagePieces::draw (g, downImage, 0, 0, arrowWidth, 18, 0, 0, arrowWidth, 18);
    if (rightHeld)
        ImagePieces::draw (g, downImage, 200 - arrowWidth, 0, arrowWidth, 18, 200 - arrowWidth, 0, arrowWidth, 18);

    // the uncovered part of the track shows the picture's fill up to the value
    const auto covered = (int) (value * pixelsPerUnit);
    // At 300 ms covered is 49, so black hides the 115 track pixels from x = 67 on.
    g.fillRect (arrowWidth + covered, 1, trackLength - covered, 16);

    g.setColour (juce::Colour (0xfffff2ff));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    KitText::draw (g, juce::String ((int) value) + " ms", 28, 0, 140, 18, juce::Justification::centred);
}
