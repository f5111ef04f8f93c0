#include "HelloWorldWindow.h"
#include "AboutPanel.h"
#include "ImagePieces.h"
#include "MainComp.h"

#include <future>
#include <limits>

HelloWorldWindow::HelloWorldWindow()
    : juce::DocumentWindow (applicationName, juce::Colour (backgroundColour), 0, true)
{
    // The start-up splash's picture, the largest one, is decoded on a worker while the engine
    // starts; the splash then takes it from the picture cache.
    auto splashDecode = std::async (std::launch::async, [] { return ImagePieces::decode (AboutPanel::splash_png, AboutPanel::splash_pngSize); });
    processor = std::make_unique<EditrixAudioProcessor>();
    const auto splash = splashDecode.get();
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
