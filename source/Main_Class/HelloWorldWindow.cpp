#include "HelloWorldWindow.h"

HelloWorldWindow::HelloWorldWindow()
    : juce::DocumentWindow (applicationName, juce::Colour (backgroundColour), 0, true)
{
    auto content = std::make_unique<juce::Component>();
    content->setSize (1024, 768);
    setContentOwned (content.release(), true);

    setTitleBarHeight (0);
    setResizable (true, false);
    setVisible (true);
    setBounds (100, 0, 1024, 768);
}

HelloWorldWindow::~HelloWorldWindow()
{
    clearContentComponent();
}

void HelloWorldWindow::closeButtonPressed() {}
