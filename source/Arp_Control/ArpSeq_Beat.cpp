/*
 * Supplies the beat row's range, bar and centred indicator to the shared row code.
 */
#include "ArpSeq_Beat.h"

ArpSeq_Beat::ArpSeq_Beat (MidiCntrState& engineToUse) : ArpSeqRow (engineToUse, {1, 64, 37, 2, 12.0f}) {}

ArpSeq_Beat::~ArpSeq_Beat() = default;

int ArpSeq_Beat::indicatorWidth (int v)
{
    // The inner limit stops values 0 and 1 dividing by zero: 1 gives 54, 16 gives 6.
    return juce::jmax (1, columnWidth / juce::jmax (1, v / 2));
}

void ArpSeq_Beat::drawGraph (juce::Graphics& g, int height, int v) const
{
    drawBar (g, height, 40, v, family.minimum, family.maximum);
}

void ArpSeq_Beat::drawIndicator (juce::Graphics& g, int height, int v) const
{
    const auto w = indicatorWidth (v);
    filledBox (g, {(columnWidth - w) / 2, height - 35, w, 6}, 0xff00496c, 0xff0080c0);
}
