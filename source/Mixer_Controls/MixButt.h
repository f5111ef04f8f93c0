#pragma once

#include "NameSlot.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The name row of the mixer: above each of the sixteen channel strips a "Chn. n" label and the
    channel's name tile. The page listens to the tiles and drains their word queues. Message thread only.
*/
class MixButt : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** The row's size as built, the distance between tiles and the tiles' top. */
    static constexpr int rowWidth = 944, rowHeight = 62, tilePitch = 61, tileTop = 18;

    /** Builds the sixteen tiles, 944 x 62. */
    MixButt();
    ~MixButt() override;

    /** Creates tile k for channel k (0-15) and places it. */
    void SetInitial();
    /** Keeps (0, 0, w, h) as the design rectangle and sets the bounds. */
    void SetPosition (int x, int y, int w, int h);

    /** Draws the lines and the channel labels. */
    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::OwnedArray<NameSlot> tiles; ///< tile k serves channel k
    juce::Rectangle<int> design;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixButt)
};
