#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A wood side cheek of the main window; the main view puts one along each side edge. Both sides
    draw the same edge picture, stretched over the whole cheek. */
class WoodSide : public juce::Component
{
public:
    /** An opaque cheek; rightSide tells which edge it stands on. */
    explicit WoodSide (bool rightSide);
    ~WoodSide() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::Image edgeImage;
    bool isRightSide;

private:
    JUCE_LEAK_DETECTOR (WoodSide)
};
