/*
 * Supplies the velocity row's range and two-way bar to the shared row code.
 */
#include "ArpSeq_Vel.h"

ArpSeq_Vel::ArpSeq_Vel (MidiCntrState& engineToUse) : ArpSeqRow (engineToUse, {-128, 127, 35, 2, 12.0f}) {}

ArpSeq_Vel::~ArpSeq_Vel() = default;

void ArpSeq_Vel::drawGraph (juce::Graphics& g, int height, int v) const
{
    const auto y = (int)((double)(height - 20) / (family.maximum - family.minimum) * (family.maximum - v));
    const auto middle = (height - 20) / 2;
    // Zero lies just above half the range, -1 just below, so neither height turns negative: at
    // height 275 both y and middle are 127 for value 0.
    const auto bar = v < 0 ? juce::Rectangle<int> (5, middle, 44, y - middle) : juce::Rectangle<int> (5, y, 44, middle - y);
    filledBox (g, bar, 0xff003e5b, 0xff006a9d);
    g.drawLine (3.0f, (float)middle, 50.0f, (float)middle, 1.0f);
}
