#pragma once

#include "EmbeddedImages.h"

#include <juce_core/juce_core.h>

/** Holder of the small category icon sheet (21 columns x 5 rows of 50 x 25 cells) that the
    arrangement preview draws from; nothing builds it. */
class LCD_Cat_sm
{
public:
    /** Built-in picture, 1054 x 126. */
    ZQ8_PNG_RESOURCE (lcd_catSm)

private:
    JUCE_LEAK_DETECTOR (LCD_Cat_sm)
};
