/*
 * Builds mixer strips on a processor and checks their controls, value handling, background, mouse
 * behaviour and painting. The fixture makes the processor for each test and supplies a painted
 * page from which a strip cuts its own column. A table of expected controls, indexed like the
 * strip's own list, gives bounds, ranges and types. Values go in through ValueHasChanged, and user
 * gestures come out as words to a listener once pending messages are dispatched. Controls start
 * hidden, so the tests that use the mouse on them or draw their values show them first.
 */
#include "Mixer_Channel.h"
#include "EditrixAudioProcessor.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** The mixer strips on a processor (no ports open). */
    class MixerChannelTest : public testsupport::TempHomeTest
    {
    protected:
        // The base set-up runs before the processor is made, and TearDown undoes the two in
        // reverse, so the processor lives wholly inside the base fixture's environment.
        void SetUp() override
        {
            TempHomeTest::SetUp();
            processor = testsupport::makeProcessorOnPorts (0, 0);
        }
        void TearDown() override
        {
            processor.reset();
            TempHomeTest::TearDown();
        }

        /** A page background whose band above the strips is white and whose strip columns each have
            their own colour; the gaps between strips are black. */
        static juce::Image pageBackground()
        {
            // 626 is the 62 pixel band plus the 564 pixels of a strip; the last strip column ends
            // at 61 * 15 + 58 = 973, inside the 976 pixel page.
            juce::Image page (juce::Image::RGB, 976, 626, true);
            juce::Graphics g (page);
            g.fillAll (juce::Colours::black);
            g.setColour (juce::Colours::white);
            g.fillRect (0, 0, 976, 62);
            for (int k = 0; k < 16; ++k)
            {
                g.setColour (stripColour (k));
                g.fillRect (61 * k, 62, 58, 564);
            }
            return page;
        }

        static juce::Colour stripColour (int k)
        {
            // Both moving parts stay within a byte for k from 0 to 15: red runs from 10 up to 235,
            // blue from 200 down to 50, so no two strips share a colour.
            return juce::Colour ((juce::uint8) (10 + 15 * k), 40, (juce::uint8) (200 - 10 * k));
        }

        // Keeps the words in order of arrival, so a test can tell silence from a report.
        struct Heard : NrvContListener
        {
            void Value_Changed (NrvCont*, StateMessage64 word) override { words.push_back (word); }
            std::vector<StateMessage64> words;
        };

        std::unique_ptr<EditrixAudioProcessor> processor;
    };

    /** One control as the strip must build it. */
    struct Expected
    {
        int x, y, w, h, min, max, type;
        const char* caption;
    };

    // Indexed by channel parameter.
    const Expected expected[Mixer_Channel::controlCount] = {
        {2, 6, 54, 26, 1, 2048, 202, "Insert"},  {-100, 44, 34, 11, 0, 1, 203, ""},  {-100, 68, 14, 8, 0, 1, 101, ""},
        {2, 48, 54, 26, 1, 2048, 202, "Aux 1"},  {2, 84, 54, 60, 0, 120, 3, ""},     {-100, 144, 34, 11, 0, 1, 203, ""},
        {2, 156, 54, 26, 1, 2048, 202, "Aux 2"}, {2, 192, 54, 60, 0, 120, 3, ""},    {-100, 252, 34, 11, 0, 1, 203, ""},
        {2, 264, 54, 76, -64, 64, 3, "Pan"},     {12, 370, 40, 180, -96, 24, 4, ""}, {-100, -100, 10, 10, 0, 2560, 0, ""},
        {-100, 334, 30, 14, 0, 1, 1, ""},        {-100, 354, 30, 14, 0, 1, 1, ""},
    };
} // namespace

TEST_F (MixerChannelTest, EveryChannelParameterHasItsControlAndHiddenOnesLieOutside)
{
    Mixer_Channel strip (processor.get(), 5, pageBackground);
    // Stops here on a wrong size, because the loop indexes the controls and the table together.
    ASSERT_EQ (strip.controls.size(), Mixer_Channel::controlCount);
    EXPECT_EQ (strip.count, 14);
    for (int k = 0; k < Mixer_Channel::controlCount; ++k)
    {
        const auto& c = *strip.controls[k];
        const auto& e = expected[k];
        EXPECT_EQ (c.index, k);
        EXPECT_EQ (c.getBounds(), juce::Rectangle<int> (e.x, e.y, e.w, e.h)) << k;
        EXPECT_EQ (c.minimum, e.min) << k;
        EXPECT_EQ (c.maximum, e.max) << k;
        EXPECT_EQ (c.type, e.type) << k;
        EXPECT_EQ (c.caption, juce::String (e.caption)) << k;
        EXPECT_EQ (c.captionColour, 0xffddddddu) << k;
        EXPECT_EQ (c.panKnob, k == 9) << k;
        EXPECT_FALSE (c.isVisible()) << k; // the page shows them
        EXPECT_EQ (c.getParentComponent(), &strip);
        // Controls with a negative x keep their size but stand left of the strip: the widest is 34
        // pixels, so its right edge is -100 + 34 = -66, and making it visible puts nothing on the
        // strip.
        if (e.x < 0)
            EXPECT_LE (c.getRight(), 0) << k;
    }
    EXPECT_TRUE (strip.meter.isVisible());
    EXPECT_EQ (strip.meter.getBounds(), juce::Rectangle<int> (8, 392, 5, 109));
    EXPECT_TRUE (strip.categoryTile.isVisible());
    EXPECT_EQ (strip.categoryTile.getBounds(), juce::Rectangle<int> (0, 547, 58, 16));
    EXPECT_EQ (strip.categoryTile.categoryText, "Piano");
    EXPECT_TRUE (strip.isOpaque());

    strip.SetPosition (1.0f, 9 + 61 * 5, 62, 58, 564);
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (9 + 305, 62, 58, 564));
}

TEST_F (MixerChannelTest, ControlsShowTableValuesClampedToTheirRanges)
{
    Mixer_Channel strip (processor.get(), 0, pageBackground);
    struct Case
    {
        int control, given, shown;
    };
    const Case cases[] = {
        {4, 127, 120},   {7, 200, 120}, {7, -3, 0},       {0, 0, 1}, {6, 4000, 2048}, {9, -70, -64}, {9, 70, 64},
        {10, -128, -96}, {10, 30, 24},  {11, 2560, 2560}, {1, 1, 1}, {13, 5, 1},      {12, -1, 0},
    };
    // The text handed over is the unclamped number; the stored value must still come out clamped,
    // such as 200 to 120 for control 7 and -70 to -64 for control 9.
    for (const auto& c : cases)
    {
        strip.controls[c.control]->ValueHasChanged (c.given, juce::String (c.given));
        EXPECT_EQ (strip.controls[c.control]->value, c.shown) << c.control << " " << c.given;
    }

    // The pan knob's ends show the ends of its filmstrip, its centre a middle frame.
    auto& pan = *strip.controls[9];
    pan.ValueHasChanged (-64, "L64");
    EXPECT_EQ (pan.knobFrame, 0);
    pan.ValueHasChanged (64, "R64");
    EXPECT_EQ (pan.knobFrame, 54);
    pan.ValueHasChanged (0, "C");
    // With frames from 0 to 54 the middle is 27; the two bounds accept 21 to 33, so the exact
    // rounding is left open.
    EXPECT_GT (pan.knobFrame, 20);
    EXPECT_LT (pan.knobFrame, 34);
}

TEST_F (MixerChannelTest, EachStripShowsItsOwnSliceOfThePageBackground)
{
    const auto page = pageBackground();
    for (const int k : {0, 7, 15})
    {
        Mixer_Channel strip (processor.get(), (unsigned char)k, [page] { return page; });
        EXPECT_EQ (strip.background().getWidth(), 58);
        EXPECT_EQ (strip.background().getHeight(), 564);
        // The four corners catch a slice that is off by a pixel: one step right of the strip is a
        // black column, one step up the white band.
        for (const auto point : {juce::Point<int> (0, 0), {57, 0}, {0, 563}, {57, 563}})
            EXPECT_EQ (strip.background().getPixelAt (point.x, point.y), stripColour (k)) << k << " " << point.toString();

        // Painted: the strip's empty areas show the slice.
        strip.setSize (58, 564);
        const auto image = testsupport::renderComponent (strip);
        // Row 360 lies between the pan control, which ends at 340, and the slider that starts at
        // 370, and column 0 is left of the controls at x 2.
        EXPECT_TRUE (testsupport::pixelNear (image, 0, 360, stripColour (k), 2)) << k;
    }
}

TEST_F (MixerChannelTest, ClicksOnTheCategoryTileOrEmptyAreasReportNothing)
{
    testsupport::TestWindow window (200, 600);
    Mixer_Channel strip (processor.get(), 2, pageBackground);
    window.addAndMakeVisible (strip);
    strip.SetPosition (1.0f, 0, 0, 58, 564);
    Heard heard;
    for (auto* control : strip.controls)
    {
        control->addListener (&heard);
        control->setVisible (true);
    }

    // Two of the points fall on the category tile (y 547 to 562) and two on bare strip at x 0 and
    // 1, left of the controls that lie inside the strip.
    for (const auto point : {juce::Point<int> (30, 555), {0, 360}, {1, 42}, {57, 560}})
        testsupport::mouseClick (strip, point);
    testsupport::dispatchPending();
    EXPECT_TRUE (heard.words.empty());
    EXPECT_TRUE (strip.messages.isEmpty());

    // The same gesture on the Aux 1 send does report: the clicks above did reach the strip.
    testsupport::mouseWheel (strip, {29, 110}, 0.5f);
    testsupport::dispatchPending();
    EXPECT_FALSE (heard.words.empty());
}

TEST_F (MixerChannelTest, RendersAStripWithItsValues)
{
    Mixer_Channel strip (processor.get(), 4, pageBackground);
    strip.SetPosition (1.0f, 0, 0, 58, 564);
    // One value per control, in index order and inside its range, so clamping alters none of them.
    const int values[] = {12, 0, 0, 200, 90, 0, 3, 60, 0, -20, 0, 7, 0, 0};
    for (int k = 0; k < Mixer_Channel::controlCount; ++k)
    {
        strip.controls[k]->setVisible (true);
        strip.controls[k]->ValueHasChanged (values[k], juce::String (values[k]));
    }
    strip.meter.setValue (100);
    strip.categoryTile.SetCatName ("PIANO");
    const auto image = testsupport::renderComponent (strip);
    EXPECT_TRUE (testsupport::saveRender (image, "Mixer_Channel_strip4").existsAsFile());

    // The level slider and the knobs draw over the background.
    int drawn = 0;
    // The scanned box is exactly the bounds of control 4, 54 by 60 = 3240 pixels, of which more
    // than 200 must differ from the plain strip colour.
    for (int y = 84; y < 144; ++y)
        for (int x = 2; x < 56; ++x)
            drawn += image.getPixelAt (x, y) != stripColour (4) ? 1 : 0;
    EXPECT_GT (drawn, 200);
}
