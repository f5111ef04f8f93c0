#include "HelloWorldWindow.h"
#include "JUCEHelloWorldApplication.h"
#include "TestSupport.h"

TEST (HelloWorldWindow, OpensWithTheProgramsWindowProperties)
{
    ZQ8_REQUIRE_DISPLAY();

    HelloWorldWindow window;
    testsupport::dispatchPending();

    EXPECT_EQ (window.getName(), "Quintrel ZQ8");
    EXPECT_EQ (window.getBackgroundColour(), juce::Colour (0xff191919));
    EXPECT_EQ (window.getTitleBarHeight(), 0);
    EXPECT_TRUE (window.isResizable());
    EXPECT_EQ (window.getCloseButton(), nullptr);
    EXPECT_EQ (window.getMinimiseButton(), nullptr);
    EXPECT_EQ (window.getMaximiseButton(), nullptr);
    EXPECT_TRUE (window.isOnDesktop());
    EXPECT_TRUE (window.isVisible());
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (100, 0, 1024, 768));
    ASSERT_NE (window.getContentComponent(), nullptr);
    EXPECT_EQ (window.getContentComponent()->getBounds().getWidth(), 1016);
    EXPECT_EQ (window.getContentComponent()->getBounds().getHeight(), 760);

    window.closeButtonPressed(); // does nothing
    EXPECT_TRUE (window.isVisible());
}

TEST (JUCEHelloWorldApplication, NamesTheProgram)
{
    JUCEHelloWorldApplication application;
    EXPECT_EQ (application.getApplicationName(), "Quintrel ZQ8");
    EXPECT_EQ (application.getApplicationVersion(), "1.0.9");
    EXPECT_TRUE (application.moreThanOneInstanceAllowed());
}
