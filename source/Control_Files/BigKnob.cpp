#include "BigKnob.h"
#include "ImagePieces.h"
#include "KitText.h"

#include <cmath>

namespace
{
    constexpr int knobSize = 120, framePitch = 201, frameSize = 200, centre = 50;
}

BigKnob::BigKnob()
{
    setSize (knobSize, knobSize);
}

BigKnob::~BigKnob() = default;

//==============================================================================
void BigKnob::SetValue (int newValue)
{
    if (newValue < 0 || newValue > maximum || newValue == value)
        return;

    value = newValue;
    direction = value > previousValue ? 1 : -1;
    previousValue = value;
    sendChangeMessage();
    repaint();
}

void BigKnob::SetBackDrop (const juce::Image& panel)
{
    setOpaque (true);
    backdrop = juce::Image (juce::Image::ARGB, knobSize, knobSize, true);
    {
        juce::Graphics g (backdrop);
        g.drawImageAt (panel, -20, -20);
    }
    hasBackdrop = true;
}

void BigKnob::setPosition (int x, int y, int w, int h)
{
    designX = x;
    designY = y;
    designW = w;
    designH = h;
    setBounds (x, y, w, h);
}

void BigKnob::MoveMe (int dx, int dy)
{
    setBounds (designX + dx, designY + dy, knobSize, knobSize);
}

void BigKnob::Move_H (int dx, int dy)
{
    designX = layoutXH + dx;
    designY = layoutYH + dy;
    setBounds (designX, designY, knobSize, knobSize);
}

void BigKnob::Move_V()
{
    designX = layoutXV;
    designY = layoutYV;
    setBounds (designX, designY, knobSize, knobSize);
}

//==============================================================================
float BigKnob::KnobImg_Turn (float x, float y)
{
    const auto c = (float) centre;
    float angle = 0.0f;

    if (x != c && y != c)
    {
        const auto a = std::atan ((x - c) / (y - c)) * 57.295828f;
        angle = y < c ? 180.0f - a : (x > c ? 360.0f - a : -a);
    }
    else if (x != c)
    {
        angle = x > c ? 270.0f : 90.0f; // level with the centre
    }
    else
    {
        angle = y < c ? 180.0f : 0.0f; // straight above or below, or the centre itself
    }

    angle = juce::jlimit (0.0f, 360.0f, angle);
    lastAngle = (int) angle;
    return angle;
}

void BigKnob::mouseDrag (const juce::MouseEvent& e)
{
    const auto angle = KnobImg_Turn ((float) e.x, (float) e.y);
    SetValue (juce::jlimit (0, maximum, (int) (angle * maximumF / 360.0f)));
}

void BigKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;

    auto next = value + (wheel.deltaY > 0.0f ? 1 : -1);
    if (next > maximum)
        next = 0;
    else if (next < 0)
        next = maximum;

    SetValue (next);
}

//==============================================================================
int BigKnob::positionFor (int forValue) const
{
    if (maximum <= 0)
        return 0;

    const auto angle = 360.0f - (float) (maximum - forValue) * (360.0f / (float) maximum);
    return juce::jlimit (0, maximum, (int) (angle / 10.0f));
}

int BigKnob::filmstripFrameFor (int forValue) const
{
    const auto position = positionFor (forValue);
    return position > 16 ? position - 16 : position + 19;
}

void BigKnob::PaintKnob (juce::Graphics& g)
{
    frame = positionFor (value);
    g.setColour (juce::Colour (0xaa000000));
    g.fillEllipse (3.0f, 3.0f, 102.0f, 102.0f);

    const auto shown = filmstripFrameFor (value);
    filmstrip.draw (g, 0, 0, 100, 100, shown * framePitch, 0, frameSize, frameSize);
}

void BigKnob::paint (juce::Graphics& g)
{
    if (hasBackdrop)
        ImagePieces::drawAt (g, backdrop, 0, 0);

    PaintKnob (g);

    g.setColour (juce::Colour (0xffeedcdc));
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::bold));
    KitText::draw (g, "_", 14, 99, 20, 20, juce::Justification::centred);
    // As high as the font: a 20-pixel box would run past the knob's bottom edge.
    KitText::draw (g, "+", 63, 105, 30, 15, juce::Justification::centred);
}
