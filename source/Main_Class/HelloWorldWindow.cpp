#include "HelloWorldWindow.h"
#include "MainComp.h"

#include <limits>

HelloWorldWindow::HelloWorldWindow()
    : juce::DocumentWindow (applicationName, juce::Colour (backgroundColour), 0, true)
{
    processor = std::make_unique<EditrixAudioProcessor>();
    auto* view = new MainComp (processor.get());
    setContentOwned (view, true);
    view->window = this;

    setTitleBarHeight (0);
    setResizable (true, false);
    setResizeLimits (minimumWidth, minimumHeight, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
    setVisible (true);
    setBounds (100, 0, 1024, 768);
}

HelloWorldWindow::~HelloWorldWindow()
{
    clearContentComponent();
    processor.reset();
}

void HelloWorldWindow::closeButtonPressed() {}
