/*
 * Shows a level as an upright bar that jumps up at once and sinks by itself. setValue raises level
 * and starts the timer, timerCallback lowers it until the bar is out and then stops the timer, and
 * paint splits the picture into a dimmed upper and a full-strength lower part.
 */
#include "Vu_Meter.h"
#include "ImagePieces.h"

Vu_Meter::Vu_Meter()
{
    setOpaque (true);
    meterImage = ImagePieces::decode (vuind_png, vuind_pngSize);
}

Vu_Meter::~Vu_Meter()
{
    stopTimer();
}

void Vu_Meter::setPosition (int x, int y, int w, int h)
{
    designX = x;
    designY = y;
    designWidth = 5;
    setBounds (x, y, w, h);
    setVisible (true);
}

void Vu_Meter::setValue (int v)
{
    if (v < level)
        return;

    level = v;
    repaint();
    startTimer (tickMs);
}

void Vu_Meter::ScaleMe (float newScale)
{
    scale = newScale;
    repaint();
}

void Vu_Meter::timerCallback()
{
    level -= fallPerTick;

    // A level of 12 falls to 4, becomes 0, is painted once more as an empty bar, and the timer
    // stops.
    if (level < lowestLevel)
        level = 0;

    repaint();

    if (level < lowestLevel)
        stopTimer();
}

void Vu_Meter::paint (juce::Graphics& g)
{
    const auto s = scale;
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (0xff5a5058));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f * s, 109.0f * s, 2.0f * s, s);

    // 107 picture rows over levels 0..128
    const auto lit = (float) level * 0.8359375f;
    // At scale 1, level 64 lights 53.5 rows: top becomes 53, leaving 107 - 53 = 54 rows at full
    // strength.
    const auto top = (int) ((107.0f - lit) * s);
    const auto full = (int) (107.0f * s);
    const auto inset = (int) s;

    g.setColour (juce::Colours::black.withAlpha (0.14f));
    ImagePieces::draw (g, meterImage, inset, inset, 3, top, 0, 0, 3, top);
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, meterImage, inset, (int) (s + (float) top), 3, full - top, 0, top, 3, full - top);
}
