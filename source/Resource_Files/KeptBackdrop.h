#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** A page's backdrop picture, built once and kept for the size and contents it was built for: a page
    paints the kept picture, and a new one is built only when the page's size or what the page shows
    on it (a zone number, how many strips) has changed. */
class KeptBackdrop
{
public:
    /** The kept backdrop when it was built for this size and contents, else the one make builds now
        (and keeps). contents is any number that names what the backdrop shows besides its size. */
    const juce::Image& get (int width, int height, int contents, const std::function<juce::Image()>& make);

    /** Forgets the kept backdrop: the next get builds a new one. */
    void invalidate();

private:
    juce::Image picture;
    int keptWidth = -1, keptHeight = -1, keptContents = 0;
};
