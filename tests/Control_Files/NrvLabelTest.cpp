/*
 * Checks a text label in three ways: by painting it off screen and reading pixels back, by reading
 * its public fields, and by clicking it. The painting tests go through renderOverBlue, whose blue
 * backdrop shows wherever the label leaves pixels untouched. The click test needs a display and a
 * real window, and it counts change messages only after the pending ones have been dispatched.
 */
#include "NrvLabel.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    // The click test resets count before each case, while lastSource keeps the sender of the
    // latest message for the check after the loop.
    struct NrvLabelCountingListener : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            ++count;
            lastSource = source;
        }

        int count = 0;
        juce::ChangeBroadcaster* lastSource = nullptr;
    };

    /** Renders the label over an opaque blue backdrop. */
    juce::Image renderOverBlue (NrvLabel& label)
    {
        juce::Image image (juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff0000ff));
        label.paintEntireComponent (g, true);
        return image;
    }
}

TEST (NrvLabel, StylesPaintTextFillAndOutline)
{
    struct Case
    {
        int style;
        juce::uint32 corner, inside;
    };

    const Case cases[] = {
        { 0, 0xff0000ff, 0xff0000ff }, // only the text: the backdrop stays
        { 1, 0xff000000, 0xff000000 }, // filled box, no outline
        { 2, 0xff9f9f9f, 0xff000000 }, // filled box with a grey one-pixel frame
        { 5, 0xff9f9f9f, 0xff000000 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        NrvLabel label;
        label.setSize (200, 30);
        label.InitializeMe ("Hello", "Arial", 16.0f, 0xffffffff, 0, 36);
        label.SetStyle (c.style, 0xff000000, 0xff9f9f9f);

        const auto image = renderOverBlue (label);
        EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (c.corner));
        EXPECT_EQ (image.getPixelAt (199, 29), juce::Colour (c.corner));
        EXPECT_EQ (image.getPixelAt (3, 3), juce::Colour (c.inside));
        // the text is centred and white
        EXPECT_FALSE (testsupport::rowsWhere (image, 80, 120, [] (juce::Colour p) {
                          // Red and green must both exceed 200, which only the white text can
                          // satisfy: the backdrop has neither, black has neither, and the grey
                          // frame reaches just 0x9f, or 159.
                          return p.getRed() > 200 && p.getGreen() > 200;
                      }).isEmpty());
    }
}

TEST (NrvLabel, KeepsTextAndAttributes)
{
    NrvLabel label;
    EXPECT_EQ (label.style, 0);
    EXPECT_TRUE (label.text.isEmpty());
    EXPECT_FALSE (label.background.isValid());

    label.InitializeMe ("------", "Arial", 24.0f, 0xffffffff, 1, 36);
    EXPECT_EQ (label.text, "------");
    EXPECT_EQ (label.typefaceName, "Arial");
    EXPECT_EQ (label.fontSize, 24.0f);
    EXPECT_EQ (label.fontStyleFlags, 1);
    EXPECT_EQ (label.justification, 36);

    label.Caption ("OFF-LINE");
    EXPECT_EQ (label.text, "OFF-LINE");
    label.setText ("QUINTREL ZQ8", false);
    EXPECT_EQ (label.text, "QUINTREL ZQ8");
}

TEST (NrvLabel, BackgroundIsThePanelPartUnderTheLabel)
{
    juce::Image panel (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (panel);
        g.fillAll (juce::Colour (0xff202020));
        g.setColour (juce::Colour (0xffff0000));
        // The square covers x 40 to 49, so in a label placed at x 40 and 30 wide, local x 0 to 9
        // is red and 10 to 29 is grey.
        g.fillRect (40, 20, 10, 10);
    }

    NrvLabel label;
    // The bounds are set before the background because the part cut from the panel has to match
    // the label's position and size.
    label.setBounds (40, 20, 30, 10);
    label.SetBackground (panel);

    EXPECT_EQ (label.style, -1);
    ASSERT_TRUE (label.background.isValid());
    EXPECT_EQ (label.background.getWidth(), 30);
    EXPECT_EQ (label.background.getPixelAt (5, 5), juce::Colour (0xffff0000));
    EXPECT_EQ (label.background.getPixelAt (15, 5), juce::Colour (0xff202020));

    const auto image = renderOverBlue (label);
    // Red instead of blue shows that the cut-out is really painted and not just stored.
    EXPECT_EQ (image.getPixelAt (1, 1), juce::Colour (0xffff0000));
}

TEST (NrvLabel, OnlyAPressStrictlyInsideSendsAChangeMessage)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window (200, 100);
    NrvLabel label;
    label.setBounds (20, 20, 100, 30);
    window.addAndMakeVisible (label);
    NrvLabelCountingListener listener;
    label.addChangeListener (&listener);

    struct Case
    {
        juce::Point<int> point;
        int expected;
    };

    // A coordinate of 0 on either axis does not count as inside, while (99, 29), the last pixel of
    // a 100 x 30 label, does.
    for (const auto& c : { Case { { 0, 10 }, 0 }, Case { { 10, 0 }, 0 }, Case { { 1, 1 }, 1 }, Case { { 99, 29 }, 1 } })
    {
        SCOPED_TRACE (testing::Message() << c.point.x << "," << c.point.y);
        listener.count = 0;
        testsupport::mouseClick (label, c.point);
        // Change messages are delivered asynchronously, so count would still be 0 without this
        // dispatch.
        testsupport::dispatchPending();
        EXPECT_EQ (listener.count, c.expected);
    }

    EXPECT_EQ (listener.lastSource, &label);
    // The listener is declared after the label and destroyed before it, so it must be unregistered
    // while both still exist.
    label.removeChangeListener (&listener);
}
