/*
 * Turns one parameter edit into (channel, controller, data) byte triples, and such triples into
 * controller messages.
 */
#include "QpnRun.h"

juce::Array<juce::uint8> QpnRun::build (int channel, int domain, int zone, int section, int index, int param, int value)
{
    // Clamping first keeps the sum within 0-16383, so both halves fit 7 bits: value 100 gives
    // 8292, split into 64 and 100.
    const auto offsetValue = juce::jlimit (minValue, maxValue, value) + 8192;
    const int data[7] = { domain, zone, section, index, param, offsetValue / 128, offsetValue % 128 };

    juce::Array<juce::uint8> run;
    for (int i = 0; i < 7; ++i)
    {
        run.add ((juce::uint8) channel);
        run.add ((juce::uint8) controllers[i]);
        run.add ((juce::uint8) data[i]);
    }
    return run;
}

void QpnRun::addToBuffer (const juce::Array<juce::uint8>& triples, juce::MidiBuffer& buffer)
{
    // An incomplete triple at the end is left out.
    for (int i = 0; i + 2 < triples.size(); i += 3)
    {
        const auto channel = (int) triples[i];
        if (channel > 15)
            continue;
        buffer.addEvent (juce::MidiMessage::controllerEvent (channel + 1, triples[i + 1] & 127, triples[i + 2] & 127), 0);
    }
}
