#include "ChannelCntrClass.h"

#include "ImagePieces.h"
#include "KitText.h"
#include "KnobFrames.h"

namespace
{
    /** The knobs are drawn at this factor whatever the view's scale. */
    constexpr float knobScale = 0.4f;

    int knobColumnX (int knob)
    {
        return 72 + 32 * (knob % 4);
    }

    bool upperRow (int knob)
    {
        return knob < 4;
    }
} // namespace

ChannelCntrClass::ChannelCntrClass (int channelNumber) : channel (channelNumber)
{
    values[pitchPlace] = 64;
    panelImage = ImagePieces::decode (controlsPanelsmall_png, controlsPanelsmall_pngSize);
    wheelThumb = ImagePieces::decode (wheel_thumb_png, wheel_thumb_pngSize);
    setOpaque (true);
}

ChannelCntrClass::~ChannelCntrClass() = default;

void ChannelCntrClass::SetPosition (float factor, int newX, int newY)
{
    scale = factor * 0.5f;
    x = newX;
    y = newY;
    width = ImagePieces::scaled (460.0f, scale);
    height = ImagePieces::scaled (160.0f, scale);
    setBounds (x, y, width, height);
}

int ChannelCntrClass::GetValueK (int knob) const
{
    if (knob < 0 || knob >= valueCount)
        return 0;

    return KnobFrames::frameFor (values[(size_t) knob], 0, 127);
}

juce::Rectangle<int> ChannelCntrClass::knobBounds (int knob)
{
    // Design points (180 + 80 column, 20 or 50); x follows the knob factor, y only its offset.
    const auto designX = 180 + 80 * (knob % 4);
    const auto designY = upperRow (knob) ? 20 : 50;
    const auto size = ImagePieces::scaled (46.0f, knobScale);
    return { ImagePieces::scaled ((float) designX, knobScale), designY - ImagePieces::scaled (14.0f, knobScale), size, size };
}

juce::Rectangle<int> ChannelCntrClass::knobTextBounds (int knob)
{
    return { knobColumnX (knob), upperRow (knob) ? 32 : 64, 18, 10 };
}

juce::Rectangle<int> ChannelCntrClass::thumbBounds (int place, int value) const
{
    const auto s = scale;
    const auto left = (place == pitchPlace ? 31.0f : 60.0f) * s;
    const auto top = 121.0f * s - (60.0f * s / 127.0f) * (float) value;
    return { (int) left, (int) top, (int) (13.0f * s), (int) (17.0f * s) };
}

void ChannelCntrClass::ChanCnt_Change (int control, int value)
{
    const bool knob = control >= 0 && control < knobCount;

    if (! knob && control != pitchPlace && control != modPlace)
        return;

    values[(size_t) control] = (juce::int8) (juce::uint8) (value & 0xff);

    if (knob)
        repaint (knobBounds (control).getUnion (knobTextBounds (control)).expanded (1));
    else
        repaint (thumbBounds (control, 127).getUnion (thumbBounds (control, 0)).expanded (1));
}

void ChannelCntrClass::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void ChannelCntrClass::paint (juce::Graphics& g)
{
    const auto s = scale;
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, panelImage, 0, 0, width, height, 0, 0, 230, 80);

    g.setColour (juce::Colour (0xffcccccc));
    const juce::Font numberFont ("Arial", 24.0f * s, juce::Font::plain);
    g.setFont (numberFont);
    // The number is centred on its box's line; the box grows to the font's height around it.
    const juce::Rectangle<int> numberBox (ImagePieces::scaled (12.0f, s), ImagePieces::scaled (20.0f, s), 20,
                                          ImagePieces::scaled (16.0f, s));
    KitText::draw (g, juce::String (channel + 1), KitText::asHighAsFont (numberBox.toFloat(), numberFont),
                   juce::Justification::centredLeft);

    for (int k = 0; k < knobCount; ++k)
    {
        g.setColour (juce::Colours::black);
        images.Draw_SmKnobs (g, 180 + 80 * (k % 4), upperRow (k) ? 20 : 50, GetValueK (k), false, knobScale);

        g.setColour (juce::Colours::white);
        // The smallest legible height: the knob's value box is 10 pixels high.
        g.setFont (juce::Font ("Arial", KitText::minimumHeight, juce::Font::plain));
        KitText::draw (g, juce::String ((int) values[(size_t) k]), knobTextBounds (k), juce::Justification::centred);
    }

    g.setColour (juce::Colours::black);

    for (auto place : { pitchPlace, modPlace })
    {
        const auto thumb = thumbBounds (place, values[(size_t) place]);
        ImagePieces::draw (g, wheelThumb, thumb.getX(), thumb.getY(), thumb.getWidth(), thumb.getHeight(), 0, 0, 13, 17);
    }
}
