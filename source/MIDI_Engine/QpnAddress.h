#pragma once

#include <juce_core/juce_core.h>

/** The wire address of one instrument parameter.

    Domains: 1 program, 2 program layer, 4 master, 5 setup, 6 setup FX, 12 and 15 global addresses of
    parameter-table rows; 0 sends nothing. The data section travels with a control but is never sent.
*/
struct QpnAddress
{
    juce::uint8 domain = 0;
    juce::uint16 dataSection = 0;
    juce::uint8 channel = 0;
    juce::uint8 zone = 0;  ///< zone or layer
    juce::uint8 section = 0;
    juce::uint8 index = 0;
    juce::uint8 param = 0;
};
