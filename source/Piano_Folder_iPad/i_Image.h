#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A decorative panel of the keyboard drawer: type 1 the top strip with the bevel under the octave
    strip (placed at placement item 1), type 2 the dark side panel behind the wheels. Its owner sets
    its bounds; its change broadcaster never sends. */
class i_Image : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** One placement: only x and y are read (of item 1, by the top strip). */
    struct Item
    {
        unsigned int id = 0;
        bool flag = false;
        int x = 0, y = 0;
        int a = 0, b = 0;
        bool visible = true;
    };

    /** A panel of type 1 or 2 with the type's pictures. */
    explicit i_Image (int type);
    ~i_Image() override;

    /** Appends a visible placement item. */
    void Initialize (unsigned int id, bool flag, int x, int y, int a, int b);

    void paint (juce::Graphics& g) override;
    void resized() override {}

    const int type;
    juce::Image first, second;
    std::vector<Item> items;

    /** Built-in pictures. */
    ZQ8_PNG_RESOURCE (topSide)
    ZQ8_PNG_RESOURCE (pianoCompbevDown)
    ZQ8_PNG_RESOURCE (Screenshadow)
    ZQ8_PNG_RESOURCE (wheelShadow_bevel)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Image)
};
