/*
 * Keeps four controller lists per MIDI channel in flat arrays, all filled through one add that
 * also writes the caption and value into the caller's parameter table. Clearing a channel resets
 * its counts alone and leaves the old controller numbers in place, so readers must stop at the
 * count.
 */
#include "VP_HolderClass.h"

int VP_HolderClass::entry (const List& list, int channel, int i)
{
    if (! juce::isPositiveAndBelow (channel, 16) || ! juce::isPositiveAndBelow (i, perChannel))
        return 0;
    // Entry 5 of channel 2 is at 2 * 128 + 5 = 261. The channel's count is not consulted here.
    return list[(size_t) (channel * perChannel + i)];
}

void VP_HolderClass::add (Counts& counts, List& list, int channel, int controller, int value, const juce::String& caption,
                          ParamColumns& table, int base)
{
    if (! juce::isPositiveAndBelow (channel, 16) || ! juce::isPositiveAndBelow (controller, 128))
        return;

    auto& count = counts[(size_t) channel];
    // A signed byte counts to 127 at most, so a channel takes 127 entries and its 128th place
    // stays unused. When the list is full, the table row is left untouched too.
    if (! juce::isPositiveAndBelow ((int) count, perChannel - 1))
        return;

    list[(size_t) (channel * perChannel + count)] = (juce::int8) controller;
    table.setCaption (base + controller, caption);
    table.setValue (base + controller, value);
    ++count;
}

void VP_HolderClass::add_vpPRG (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base)
{
    add (cnt_vpPRG, vpPRG, channel, controller, value, caption, table, base);
}

void VP_HolderClass::add_vpINS (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base)
{
    add (cnt_vpINS, vpINS, channel, controller, value, caption, table, base);
}

void VP_HolderClass::add_vpAX1 (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base)
{
    add (cnt_vpAX1, vpAX1, channel, controller, value, caption, table, base);
}

void VP_HolderClass::add_vpAX2 (int channel, int controller, int value, const juce::String& caption, ParamColumns& table, int base)
{
    add (cnt_vpAX2, vpAX2, channel, controller, value, caption, table, base);
}

void VP_HolderClass::clearChannel (int channel)
{
    if (! juce::isPositiveAndBelow (channel, 16))
        return;
    for (auto* counts : { &cnt_vpPRG, &cnt_vpINS, &cnt_vpAX1, &cnt_vpAX2 })
        (*counts)[(size_t) channel] = 0;
}
