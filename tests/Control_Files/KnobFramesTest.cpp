#include "KnobFrames.h"

#include <gtest/gtest.h>

TEST (KnobFrames, PicksTheFrameOfAValueWithinItsRange)
{
    struct Case
    {
        int value, minimum, maximum, frame;
    };

    for (const auto& c : {
             Case { 0, 0, 127, 0 },     // the minimum
             Case { 64, 0, 127, 27 },   // 26.71
             Case { 126, 0, 127, 53 },  // 52.59
             Case { 127, 0, 127, 54 },  // 53.0035 is past 53: the end stop
             Case { 1, 0, 127, 0 },     // 0.42 rounds down
             Case { 2, 0, 127, 1 },     // 0.83 rounds up
             Case { -56, 0, 127, 0 },   // below the range
             Case { 200, 0, 127, 54 },  // above the range
             Case { -64, -64, 63, 0 },  // a signed range: its minimum,
             Case { 0, -64, 63, 27 },   // its middle (26.71)
             Case { 63, -64, 63, 54 },  // and its maximum
             Case { 50, 0, 100, 27 },   // 26.50 rounds up
             Case { 500, 0, 1000, 27 }, // the same place of a wider range
             Case { 5, 5, 5, 0 },       // no span
             Case { 5, 9, 1, 0 },       // maximum below minimum
         })
        EXPECT_EQ (KnobFrames::frameFor (c.value, c.minimum, c.maximum), c.frame)
            << c.value << " in " << c.minimum << ".." << c.maximum;
}
