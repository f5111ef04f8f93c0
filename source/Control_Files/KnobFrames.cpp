#include "KnobFrames.h"

#include <cmath>

int KnobFrames::frameFor (int value, int minimum, int maximum)
{
    const double span = (double) maximum - (double) minimum;

    if (span <= 0.0)
        return 0;

    // The travel is drawn over 300 units of which each frame covers 5.66; anything just past
    // frame 53 already shows the end stop.
    auto x = (300.0 - (span - ((double) value - (double) minimum)) * (300.0 / span)) / 5.66;

    if (x > 53.0)
        x = 54.0;
    if (x < 0.0)
        x = 0.0;

    return (int) std::lround (x);
}
