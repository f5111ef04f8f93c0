/*
 * Compares three keys and the picture's validity; if make returns an invalid picture, the next get
 * calls it again.
 */
#include "KeptBackdrop.h"

const juce::Image& KeptBackdrop::get (int width, int height, int contents, const std::function<juce::Image()>& make)
{
    if (!picture.isValid() || width != keptWidth || height != keptHeight || contents != keptContents)
    {
        picture = make();
        keptWidth = width;
        keptHeight = height;
        keptContents = contents;
    }
    return picture;
}

void KeptBackdrop::invalidate()
{
    picture = {};
}
