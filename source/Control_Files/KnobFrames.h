#pragma once

/** The knob filmstrips hold 55 frames (0-54); these helpers pick the frame that shows a value. */
namespace KnobFrames
{
    /** The frame of a knob whose range runs from minimum to maximum: the minimum gives frame 0,
        the maximum frame 54, and values outside the range stay at the ends. A range with no
        span (maximum not above minimum) shows frame 0. */
    int frameFor (int value, int minimum, int maximum);
} // namespace KnobFrames
