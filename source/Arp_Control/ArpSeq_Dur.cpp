/*
 * Supplies the duration row's range, bar and ellipse to the shared row code.
 */
#include "ArpSeq_Dur.h"

namespace
{
    constexpr int durationMax = 100;
}

ArpSeq_Dur::ArpSeq_Dur (MidiCntrState& engineToUse) : ArpSeqRow (engineToUse, {0, durationMax, 36, 2, 12.0f}) {}

ArpSeq_Dur::~ArpSeq_Dur() = default;

int ArpSeq_Dur::ellipseWidth (int v)
{
    // Value 0 gives 2 and 50 gives 28; 100 would give 54 and is held to 50.
    return (int)juce::jlimit (2.0, 50.0, 54.0 - 52.0 / durationMax * (durationMax - v));
}

void ArpSeq_Dur::drawGraph (juce::Graphics& g, int height, int v) const
{
    // Sparing 41 leaves a bar one pixel high at value 0.
    drawBar (g, height, 41, v, family.minimum, family.maximum);
}

void ArpSeq_Dur::drawIndicator (juce::Graphics& g, int height, int v) const
{
    const juce::Rectangle<float> oval (2.0f, (float)(height - 37), (float)ellipseWidth (v), 9.0f);
    g.setColour (juce::Colour (0xff003e5b));
    g.fillEllipse (oval);
    g.setColour (juce::Colour (0xff006a9d));
    g.drawEllipse (oval, 1.0f);
}
