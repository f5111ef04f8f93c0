/*
 * Packs five bytes into a list, keeping their order.
 */
#include "QPN_Config.h"

juce::Array<juce::uint8> QPN_Config::qpnMess (juce::uint8 a, juce::uint8 b, juce::uint8 c, juce::uint8 d, juce::uint8 e) const
{
    return {a, b, c, d, e};
}
