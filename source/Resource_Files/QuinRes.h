#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Holder of ten button pictures (bar left parts and right ends, released and pressed, with an
    off, on, red or orange lamp). The CONTROLS and drawbar panels each hold one; nothing reads
    its pictures. */
class QuinRes : public juce::Component
{
public:
    /** Builds the component; nothing else. */
    QuinRes();
    ~QuinRes() override;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size). */
    ZQ8_PNG_RESOURCE (button_up_l)
    ZQ8_PNG_RESOURCE (button_down_l)
    ZQ8_PNG_RESOURCE (button_up_off_r)
    ZQ8_PNG_RESOURCE (button_up_on_r)
    ZQ8_PNG_RESOURCE (button_up_on_red_r)
    ZQ8_PNG_RESOURCE (button_up_on_orange_r)
    ZQ8_PNG_RESOURCE (button_down_off_r)
    ZQ8_PNG_RESOURCE (button_down_on_r)
    ZQ8_PNG_RESOURCE (button_down_on_red_r)
    ZQ8_PNG_RESOURCE (button_down_on_orange_r)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuinRes)
};
