#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A thin vertical level meter: raised by levels (lower ones are ignored), it falls by 8 every
    60 ms and goes out below 5. The lit part grows from the bottom; the unlit part shows the meter
    picture dimmed. */
class Vu_Meter : public juce::Component, public juce::Timer
{
public:
    /** The fall per tick, the tick and the level below which the meter goes out. */
    static constexpr int fallPerTick = 8, tickMs = 60, lowestLevel = 5;

    /** An unlit meter. */
    Vu_Meter();
    ~Vu_Meter() override;

    /** Places and shows the meter. */
    void setPosition (int x, int y, int w, int h);
    /** Raises the level to v (a lower v changes nothing) and starts the fall. */
    void setValue (int v);
    /** Sets the drawing scale. */
    void ScaleMe (float newScale);

    void paint (juce::Graphics& g) override;
    /** One step of the fall. */
    void timerCallback() override;

    /** The level shown, 0..127. */
    int level = 0;
    /** The drawing scale. */
    float scale = 1.0f;
    /** The meter picture. */
    juce::Image meterImage;
    /** Where the meter was placed and its design width. */
    int designX = 0, designY = 0, designWidth = 5;

    /** Built-in picture. */
    ZQ8_PNG_RESOURCE (vuind)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};
