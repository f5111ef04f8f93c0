#pragma once

#include "NrvBut.h"

/** A rectangle that optionally fills itself with a colour and optionally carries a CLOSE button
    (style 6, id 0, acting on release); the owner listens to that button itself. */
class ContainerClass : public juce::Component
{
public:
    /** Unless see-through the container is opaque; with a CLOSE button that button starts hidden. */
    ContainerClass (bool seeThrough, bool filled, unsigned int colour, bool withCloseButton);
    ~ContainerClass() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Sets the bounds; with a CLOSE button also places it at (buttonX, buttonY, 60, 20) and shows it. */
    void ShowMe (int x, int y, int w, int h, int buttonX, int buttonY);

    std::unique_ptr<NrvBut> closeButton;
    juce::uint32 fillColour;
    bool isFilled;
    bool hasCloseButton;

private:
    JUCE_LEAK_DETECTOR (ContainerClass)
};
