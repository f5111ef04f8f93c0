#include "ContainerClass.h"

ContainerClass::ContainerClass (bool seeThrough, bool filled, unsigned int colour, bool withCloseButton)
    : fillColour (colour), isFilled (filled), hasCloseButton (withCloseButton)
{
    setOpaque (! seeThrough);

    if (hasCloseButton)
    {
        closeButton = std::make_unique<NrvBut> ("CLOSE", 0, 6, true, 12.0f);
        addChildComponent (*closeButton);
    }

    setVisible (true);
}

void ContainerClass::paint (juce::Graphics& g)
{
    if (isFilled)
        g.fillAll (juce::Colour (fillColour));
}

void ContainerClass::ShowMe (int x, int y, int w, int h, int buttonX, int buttonY)
{
    if (closeButton != nullptr)
    {
        closeButton->setPosition (buttonX, buttonY, 60, 20);
        closeButton->setVisible (true);
    }

    setBounds (x, y, w, h);
}
