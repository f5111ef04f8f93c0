/*
 * Supplies the note row's range and block to the shared row code.
 */
#include "ArpSeq_Note.h"

ArpSeq_Note::ArpSeq_Note (MidiCntrState& engineToUse) : ArpSeqRow (engineToUse, {-127, 127, 34, 4, 14.0f}) {}

ArpSeq_Note::~ArpSeq_Note() = default;

void ArpSeq_Note::drawGraph (juce::Graphics& g, int height, int v) const
{
    // At -127 the block ends just above the value box.
    const auto y = (int)((double)(height - 32) / (family.maximum - family.minimum) * (family.maximum - v));
    filledBox (g, {5, y + 1, 46, 10}, 0xff003e5b, 0xff006a9d);
}
