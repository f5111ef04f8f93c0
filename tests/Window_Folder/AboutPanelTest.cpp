/*
 * Checks AboutPanel in its two uses: built with 0 it runs no timer, and built with a time in
 * milliseconds it is a splash that tells its change listeners when it ends. Clicks and change
 * messages travel through the message queue, so dispatchPending has to run before the results are
 * checked.
 */
#include "AboutPanel.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"
#include "UrlOpener.h"

namespace
{
    struct ChangeCount : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };
}

TEST (AboutPanel, ShowsTheSoftwareVersionAndTheLink)
{
    AboutPanel panel (0);
    panel.setBounds (0, 0, 1024, 768);
    EXPECT_EQ (panel.versionLabel.getText(), "Version: 1.0.4");
    EXPECT_EQ (panel.versionLabel.getBounds(), juce::Rectangle<int> (50, 32, 150, 24));
    EXPECT_EQ (panel.webLink.getButtonText(), "Visit Webpage");
    EXPECT_EQ (panel.webLink.getBounds(), juce::Rectangle<int> (50, 50, 150, 30));
    EXPECT_FALSE (panel.isTimerRunning());

    std::vector<juce::URL> opened;
    UrlOpener::setHandler ([&] (const juce::URL& url) { opened.push_back (url); });
    ChangeCount changes;
    panel.addChangeListener (&changes);
    panel.webLink.triggerClick();
    testsupport::dispatchPending();
    // The handler refers to the local list, so it is removed before an ASSERT can leave the test
    // and destroy that list.
    UrlOpener::setHandler ({});

    ASSERT_EQ (opened.size(), 1u);
    EXPECT_EQ (opened[0].toString (false), AboutPanel::productPage().toString (false));
    EXPECT_EQ (changes.count, 0);  // the link does not close the panel
    testsupport::saveRender (testsupport::renderComponent (panel), "AboutPanel");
    panel.removeChangeListener (&changes);
}

TEST (AboutPanel, TheSplashReportsOnceWhenItsTimeRunsOutOrAtOnceOnAClick)
{
    AboutPanel splash (1000);
    ChangeCount changes;
    splash.addChangeListener (&changes);
    EXPECT_TRUE (splash.timerRunning);
    EXPECT_EQ (splash.getTimerInterval(), 1000);

    // Calling the callback directly stands in for the timer running out, without the wait.
    splash.timerCallback();
    testsupport::dispatchPending();
    EXPECT_EQ (changes.count, 1);
    EXPECT_FALSE (splash.isTimerRunning());

    AboutPanel clicked (1000);
    clicked.addChangeListener (&changes);
    clicked.mouseDown (testsupport::mouseEventAt (clicked, { 500, 400 }, { 500, 400 }));
    // The click has already closed the panel, so this second close must add no report: the count
    // shared by both panels goes from 1 to 2.
    clicked.CloseMe();
    testsupport::dispatchPending();
    EXPECT_EQ (changes.count, 2);
    EXPECT_FALSE (clicked.isTimerRunning());
    EXPECT_FALSE (clicked.isVisible());
    // The listener is destroyed before splash, which was declared earlier, so it has to be taken
    // off first.
    splash.removeChangeListener (&changes);
    clicked.removeChangeListener (&changes);
}
