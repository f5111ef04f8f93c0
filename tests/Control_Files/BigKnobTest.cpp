/*
 * Drives the knob through its value, pointer geometry, painting, placement and mouse input.
 * Painting is judged by building a candidate picture for each of the 36 filmstrip frames and
 * taking the one nearest to the rendering, so no stored reference image is needed. Change messages
 * arrive through the message queue, so the tests that count them dispatch pending messages after a
 * change before they look at what the listener recorded.
 */
#include "BigKnob.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** Counts the knob's change messages and keeps the direction each one carried. */
    struct KnobOwner : public juce::ChangeListener
    {
        explicit KnobOwner (BigKnob& knobToHear) : knob (knobToHear) { knob.addChangeListener (this); }
        // Owners are declared after their knob and so are destroyed first; deregistering here
        // keeps the knob from holding a pointer to a dead listener.
        ~KnobOwner() override { knob.removeChangeListener (this); }
        // Reads the knob's fields at delivery, not at the moment of the change. Two changes before
        // one dispatch would both be recorded with the later state, or merged into one message.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { heard.push_back ({ knob.value, knob.direction }); }

        BigKnob& knob;
        std::vector<std::pair<int, int>> heard; // value, direction
    };

    const juce::Image& filmstrip()
    {
        static const auto image =
            juce::ImageCache::getFromMemory (BigKnob::knob_large_filmstrip_png, BigKnob::knob_large_filmstrip_pngSize);
        return image;
    }

    /** The knob as it should look with filmstrip frame f: the shadow disc, then the frame scaled to 100 x 100. */
    juce::Image expectedKnob (int f)
    {
        juce::Image image (juce::Image::ARGB, 120, 120, true);
        juce::Graphics g (image);
        g.setColour (juce::Colour (0xaa000000));
        g.fillEllipse (3.0f, 3.0f, 102.0f, 102.0f);
        // Frames are 200 pixels wide with a one-pixel gap, hence the stride of 201: frame 2 starts
        // at 402. The picture covers 100 x 100, and the shadow disc, drawn first, shows through
        // its transparent parts and past its edge.
        g.drawImage (filmstrip(), 0, 0, 100, 100, f * 201, 0, 200, 200);
        return image;
    }

    /** Summed colour difference over the knob picture's area. */
    int64_t difference (const juce::Image& a, const juce::Image& b)
    {
        int64_t sum = 0;
        // Only the 100 x 100 picture is summed, so the rim of the shadow disc beyond it has no
        // say. Alpha is left out; identical colours give 0.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                sum += std::abs (p.getRed() - q.getRed()) + std::abs (p.getGreen() - q.getGreen()) +
                       std::abs (p.getBlue() - q.getBlue());
            }
        return sum;
    }

    /** The filmstrip frame whose picture the rendered knob matches best. */
    int paintedFrame (BigKnob& knob)
    {
        const auto image = testsupport::renderComponent (knob);
        int best = -1;
        // Starting at the largest value lets frame 0 replace the -1 at once, so a real frame is
        // always returned. The strict comparison keeps the lower frame on a tie.
        int64_t bestDifference = std::numeric_limits<int64_t>::max();
        for (int f = 0; f < 36; ++f)
            if (const auto d = difference (image, expectedKnob (f)); d < bestDifference)
            {
                bestDifference = d;
                best = f;
            }
        return best;
    }
}

TEST (BigKnob, TakesNewValuesInRangeAndRecordsTheirDirection)
{
    BigKnob knob;
    KnobOwner owner (knob);
    EXPECT_EQ (knob.getWidth(), 120);
    EXPECT_EQ (knob.getHeight(), 120);

    struct Step
    {
        int set;
        int value, direction;
        bool heard;
    };

    // The rows run in order on one knob, so each starts from the state the row above left.
    // Out-of-range values are ignored, not limited: 36 after 3 leaves 3, not 35, and keeps the
    // direction. Setting the current value again sends nothing.
    const Step steps[] = {
        { 5, 5, 1, true },    { 5, 5, 1, false },  { 3, 3, -1, true }, { -1, 3, -1, false },
        { 36, 3, -1, false }, { 35, 35, 1, true }, { 0, 0, -1, true }, { 0, 0, -1, false },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.set);
        const auto before = owner.heard.size();
        knob.SetValue (step.set);
        testsupport::dispatchPending();
        EXPECT_EQ (knob.value, step.value);
        EXPECT_EQ (knob.direction, step.direction);
        // previousValue has already caught up with value when SetValue returns, so the way of the
        // last change can only be read from direction.
        EXPECT_EQ (knob.previousValue, step.value);
        EXPECT_EQ (owner.heard.size(), before + (step.heard ? 1u : 0u));
    }
}

TEST (BigKnob, MeasuresThePointersAngleClockwiseFromBelow)
{
    struct Case
    {
        float x, y, angle;
        int wholeDegrees, value;
    };

    // the value a drag to the point sets: trunc (angle x 35 / 360); the degree factor 57.295828 is a
    // little above 180 / pi, so the diagonals that subtract it land just below their whole degree
    const Case cases[] = {
        { 50, 100, 0, 0, 0 },       { 0, 50, 90, 90, 8 },           { 50, 0, 180, 180, 17 }, { 100, 50, 270, 270, 26 },
        { 50, 50, 0, 0, 0 },        { 0, 100, 45, 45, 4 },          { 0, 0, 135, 134, 13 },  { 100, 0, 225, 225, 21 },
        { 100, 100, 315, 314, 30 }, { 51, 100, 358.854f, 358, 34 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + "," + juce::String (c.y));
        BigKnob knob;
        const auto angle = knob.KnobImg_Turn (c.x, c.y);
        EXPECT_NEAR (angle, c.angle, 0.01f);
        EXPECT_EQ (knob.lastAngle, c.wholeDegrees);
        EXPECT_EQ ((int) (angle * knob.maximumF / 360.0f), c.value);
    }
}

TEST (BigKnob, PaintsTheFilmstripFrameOfItsValue)
{
    // 36 frames of 200 pixels and 35 gaps of one make 7235. Another width would put the stride in
    // expectedKnob out of step, so the test stops here.
    ASSERT_EQ (filmstrip().getWidth(), 7235);

    struct Case
    {
        int value, position, frame;
    };

    // position = trunc (angle / 10) limited to 35; painted frame = position - 16 above 16, else position + 19
    const Case cases[] = { { 0, 0, 19 },  { 35, 35, 19 }, { 17, 17, 1 },  { 16, 16, 35 },
                           { 18, 18, 2 }, { 1, 1, 20 },   { 34, 34, 18 }, { 9, 9, 28 } };

    juce::Image sheet (juce::Image::ARGB, 120 * (int) std::size (cases), 120, true);
    juce::Graphics sheetGraphics (sheet);
    sheetGraphics.fillAll (juce::Colour (0xff191919));
    int column = 0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        BigKnob knob;
        knob.SetValue (c.value);
        EXPECT_EQ (knob.filmstripFrameFor (c.value), c.frame);
        EXPECT_EQ (paintedFrame (knob), c.frame);
        // Checked after paintedFrame because that call renders the knob; the field holds the
        // position, not the filmstrip frame.
        EXPECT_EQ (knob.frame, c.position);
        sheetGraphics.drawImageAt (testsupport::renderComponent (knob), 120 * column++, 0);
    }

    testsupport::saveRender (sheet, "BigKnob_values_0_35_17_16_18_1_34_9");
}

TEST (BigKnob, ItsBackdropIsThePanelBehindIt)
{
    juce::Image panel (juce::Image::RGB, 200, 200, true);
    {
        juce::Graphics g (panel);
        g.fillAll (juce::Colours::blue);
        g.setColour (juce::Colours::orange);
        // The orange square has the knob's size. An unscaled copy is orange at all three corners
        // checked below only if it starts at exactly (20, 20); one pixel off brings in blue.
        g.fillRect (20, 20, 120, 120);
    }

    BigKnob knob;
    EXPECT_FALSE (knob.isOpaque());
    knob.SetBackDrop (panel);
    // An opaque component must cover all its pixels itself, which the knob can do only once it has
    // a backdrop.
    EXPECT_TRUE (knob.isOpaque());
    EXPECT_TRUE (knob.hasBackdrop);

    const auto image = testsupport::renderComponent (knob);
    // These corners lie outside both the picture and the shadow disc, so they show the bare
    // backdrop. The top left corner belongs to the picture's square and is left out.
    for (auto [x, y] : { std::pair{ 0, 119 }, std::pair{ 119, 0 }, std::pair{ 119, 119 } })
        EXPECT_TRUE (testsupport::pixelNear (image, x, y, juce::Colours::orange, 2)) << x << "," << y;
}

TEST (BigKnob, PlacesItselfFromItsDesignRectangleAndLayoutOrigins)
{
    BigKnob knob;
    knob.setPosition (10, 20, 120, 120);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (10, 20, 120, 120));
    knob.MoveMe (3, 4);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (13, 24, 120, 120));
    // MoveMe shifts the bounds by its arguments but leaves the design origin alone.
    EXPECT_EQ (knob.designX, 10);

    knob.layoutXH = 500;
    knob.layoutYH = 60;
    knob.layoutXV = 30;
    knob.layoutYV = 700;
    knob.Move_H (5, 6);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (505, 66, 120, 120));
    knob.Move_V();
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (30, 700, 120, 120));
    // Unlike MoveMe, this placement ends with the layout origin stored as the design origin.
    EXPECT_EQ (knob.designY, 700);
}

TEST (BigKnob, DragsRoundTheCentreSetTheValueOfTheAngle)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window;
    BigKnob knob;
    window.addAndMakeVisible (knob);
    knob.setPosition (100, 100, 120, 120);
    KnobOwner owner (knob);

    // press below the centre (a press alone changes nothing), then drag round: left, above, right, below
    testsupport::mousePress (knob, { 50, 100 });
    testsupport::dispatchPending();
    EXPECT_TRUE (owner.heard.empty());

    const std::pair<juce::Point<int>, std::pair<int, int>> steps[] = {
        { { 0, 50 }, { 8, 1 } },    // straight left
        { { 50, 0 }, { 17, 1 } },   // straight above
        { { 100, 50 }, { 26, 1 } }, // straight right
        { { 50, 110 }, { 0, -1 } }, // straight below
    };

    for (const auto& [point, expected] : steps)
    {
        SCOPED_TRACE (point.toString());
        // The button is still down from the first press, so these calls continue one gesture.
        // Straight left is 90 degrees, 90 x 35 / 360 = 8.75, so 8; the last point drops from 26 to
        // 0 and so records -1.
        testsupport::mousePress (knob, point);
        testsupport::dispatchPending();
        ASSERT_FALSE (owner.heard.empty());
        EXPECT_EQ (owner.heard.back(), expected);
    }

    testsupport::mouseRelease (knob, { 50, 110 });
    EXPECT_EQ (owner.heard.size(), 4u);
}

TEST (BigKnob, TheWheelStepsAndWrapsAtBothEnds)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window;
    BigKnob knob;
    window.addAndMakeVisible (knob);
    knob.setPosition (0, 0, 120, 120);
    KnobOwner owner (knob);

    struct Step
    {
        int start;
        float delta;
        int value, direction;
    };

    // the wrap from 35 to 0 records -1 and the one from 0 to 35 +1: the value's way, not the wheel's
    const Step steps[] = { { 10, 1.0f, 11, 1 }, { 10, -1.0f, 9, -1 }, { 35, 1.0f, 0, -1 }, { 0, -1.0f, 35, 1 } };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (juce::String (step.start) + " " + juce::String (step.delta));
        knob.SetValue (step.start);
        testsupport::dispatchPending();
        // Drops the message that setting the start value may have sent, so the count below belongs
        // to the wheel alone.
        owner.heard.clear();

        testsupport::mouseWheel (knob, { 60, 60 }, step.delta);
        testsupport::dispatchPending();
        ASSERT_EQ (owner.heard.size(), 1u);
        EXPECT_EQ (owner.heard.back(), std::make_pair (step.value, step.direction));
    }
}
