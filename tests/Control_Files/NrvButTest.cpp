/*
 * Checks a button that draws itself by a style number and reports its id to registered listeners.
 * Plain tests call its methods directly, compare fields and bounds, and render it into images
 * whose pixels are measured; fixture tests press it with a simulated mouse and need a display. Two
 * listeners serve both kinds: one writes what it hears to a shared log, the other destroys the
 * button from inside the call. Styles 130, 135 and 140 hold a child text button, whose clicks have
 * to arrive at the same listeners.
 */
#include "NrvBut.h"
#include "EmbeddedImages.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include <cstdlib>
#include <cstring>

namespace
{
    /** Records every press it hears, with the name it was given. */
    struct RecordingListener : public nrvbutListener
    {
        // The log is kept by reference, so several listeners can write to one log and show the
        // order in which they were called. The log must outlive them.
        RecordingListener (std::vector<std::string>& logToUse, std::string nameToUse) : log (logToUse), name (nameToUse) {}

        void Action_Button (NrvBut* button, int id) override
        {
            log.push_back (name + ":" + std::to_string (id));
            lastButton = button;
        }

        std::vector<std::string>& log;
        std::string name;
        // Only compared with an address, never followed, because the button may be gone by then.
        NrvBut* lastButton = nullptr;
    };

    /** Deletes the button it hears, as a dialog's owner does on CLOSE. */
    struct DeletingListener : public nrvbutListener
    {
        // The button is destroyed while its own call is still running, so nothing after the
        // listener call may touch the button. The counter belongs to the listener and stays valid.
        void Action_Button (NrvBut*, int) override
        {
            ++calls;
            button.reset();
        }

        std::unique_ptr<NrvBut> button;
        int calls = 0;
    };

    // Accepts the pure green which the tests set as text colour and, through the loose limits, its
    // softened edges as well.
    bool isGreen (juce::Colour c) { return c.getAlpha() > 60 && c.getGreen() > 120 && c.getRed() < 90 && c.getBlue() < 90; }
}

TEST (NrvBut, CallsListenersLastRegisteredFirstAndOnlyOnce)
{
    std::vector<std::string> log;
    RecordingListener a (log, "A"), b (log, "B");
    NrvBut button ("GO", 42, 7, false, 12.0f);

    button.addListener (&a);
    button.addListener (&b);
    // Adding a listener twice is ignored and does not move it to the end. Otherwise A would be
    // called before B below.
    button.addListener (&a);
    EXPECT_EQ (button.listeners.size(), 2);

    button.Action();
    EXPECT_EQ (log, (std::vector<std::string> { "B:42", "A:42" }));
    EXPECT_EQ (a.lastButton, &button);

    // owners may change the id later; the new one is reported
    log.clear();
    button.id = 7;
    button.Action();
    EXPECT_EQ (log, (std::vector<std::string> { "B:7", "A:7" }));
}

TEST (NrvBut, StopsWhenAListenerDeletesTheButton)
{
    // The earlier listener is the one that would be called second. Its empty log shows that the
    // round of calls ends as soon as the button is gone.
    std::vector<std::string> log;
    RecordingListener earlier (log, "earlier");
    DeletingListener owner;

    owner.button = std::make_unique<NrvBut> ("CLOSE", 1111, 6, false, 12.0f);
    owner.button->addListener (&earlier);
    owner.button->addListener (&owner);

    owner.button->Action(); // the owner, registered last, deletes the button first

    EXPECT_EQ (owner.calls, 1);
    EXPECT_EQ (owner.button, nullptr);
    EXPECT_TRUE (log.empty()); // nobody hears a button that no longer exists
}

TEST (NrvBut, TextButtonStylesActThroughTheirChild)
{
    std::vector<std::string> log;
    RecordingListener listener (log, "L");

    // The child is taller than the 30 px button and starts above it: 3 px above and 36 px high for
    // styles 130 and 135, 5 px above and 33 px high for style 140.
    struct Case
    {
        int style;
        juce::uint32 body, on, text;
        juce::Rectangle<int> childBounds;
    };

    const Case cases[] = {
        { 130, 0xffc87003, 0xff8b4916, 0xff000000, { 0, -3, 90, 36 } },
        { 135, 0xffc87003, 0xff8b4916, 0xff000000, { 0, -3, 90, 36 } },
        { 140, 0xff5a6163, 0xff000000, 0xffffffff, { 0, -5, 90, 33 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        log.clear();
        NrvBut button ("START", 999, c.style, false, 16.0f);
        button.addListener (&listener);
        button.setPosition (580, 340, 90, 30);

        ASSERT_NE (button.childButton, nullptr);
        // The child carries no text of its own; the colour for the caption is kept in the outer
        // button.
        EXPECT_EQ (button.childButton->getButtonText(), "");
        EXPECT_EQ (button.childButton->findColour (juce::TextButton::buttonColourId), juce::Colour (c.body));
        EXPECT_EQ (button.childButton->findColour (juce::TextButton::buttonOnColourId), juce::Colour (c.on));
        EXPECT_EQ (button.textColour, c.text);
        EXPECT_TRUE (button.childButton->isVisible());
        EXPECT_EQ (button.childButton->getBounds(), c.childBounds);
        EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (580, 340, 90, 30));

        // triggerClick only posts the click, so the log stays empty until the messages are
        // dispatched.
        button.childButton->triggerClick();
        testsupport::dispatchPending();
        EXPECT_EQ (log, (std::vector<std::string> { "L:999" }));
    }

    EXPECT_EQ (NrvBut ("X", 1, 7, false, 12.0f).childButton, nullptr);
}

TEST (NrvBut, ATextButtonDeletedFromItsOwnClickLeavesNothingBehind)
{
    // Here the click starts in the child. Destroying the outer button also destroys the child
    // whose click is still being delivered.
    DeletingListener owner;
    owner.button = std::make_unique<NrvBut> ("OK", 1111, 140, false, 12.0f);
    owner.button->addListener (&owner);
    owner.button->setPosition (0, 0, 50, 18);

    owner.button->childButton->triggerClick();
    testsupport::dispatchPending();

    EXPECT_EQ (owner.calls, 1);
    EXPECT_EQ (owner.button, nullptr);
}

TEST (NrvBut, PlacesItselfFromItsDesignRectangleAndLayoutOrigins)
{
    NrvBut button ("B", 1, 7, false, 12.0f);
    button.setPosition (10, 20, 80, 30);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (10, 20, 80, 30));

    // MoveMe shifts by an offset, so 10 + 5 and 20 - 5 give (15, 15), while Place sets absolute
    // coordinates. Neither changes the size.
    button.MoveMe (5, -5);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (15, 15, 80, 30));

    button.Place (100, 200);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (100, 200, 80, 30));

    // There are two layout origins, one for each Move method. The arguments are added to the
    // origin and not to the current place: Move_H gives 300 + 2 and 40 + 3, and Move_V then gives
    // 12 + 2 and 500 + 3. The design position follows the move.
    button.layoutXH = 300;
    button.layoutYH = 40;
    button.layoutXV = 12;
    button.layoutYV = 500;
    button.Move_H (2, 3);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (302, 43, 80, 30));
    button.Move_V (2, 3);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (14, 503, 80, 30));
    EXPECT_EQ (button.designX, 14);
    EXPECT_EQ (button.designY, 503);
}

TEST (NrvBut, SetValueIsIgnoredByStyle130Only)
{
    for (int style : { 1, 6, 7, 10, 135, 140 })
    {
        NrvBut button ("B", 1, style, false, 12.0f);
        button.SetValue (true);
        EXPECT_TRUE (button.value) << style;
    }

    // Style 135 has the same colours and child bounds as 130 but does keep the value, so the two
    // cannot be swapped freely.
    NrvBut orange ("B", 1, 130, false, 12.0f);
    orange.SetValue (true);
    EXPECT_FALSE (orange.value);
}

TEST (NrvBut, StylesSetTheirLampFlag)
{
    for (int style : { 6, 7, 9 })
        EXPECT_TRUE (NrvBut ("B", 1, style, false, 12.0f).ledFlag) << style;
    for (int style : { 1, 2, 5, 10, 140, 33 })
        EXPECT_FALSE (NrvBut ("B", 1, style, false, 12.0f).ledFlag) << style;
}

// The shadow is drawn in the parent's coordinates around the bar, not around the whole button.
// Style 7 with dy 4 starts at 10 + 5 + 1 + 4 = 20, while style 6 stands at 10 + 30 - 20 + 1 = 21
// whatever dy is.
TEST (NrvBut, DropShadowFollowsTheStylesBar)
{
    struct Case
    {
        int style, dy, expectedTop, expectedHeight;
    };

    // design rectangle (10, 10, 80, 30), grow 2: height 21, left edge 11, width 81
    const Case cases[] = {
        { 7, 0, 16, 21 },  // 10 + (30 - 20) / 2 + 1
        { 7, 4, 20, 21 },  // dy counts for style 7
        { 9, 0, 14, 25 },  // 10 + (30 - 24) / 2 + 1, height 24 + 2 - 1
        { 6, 4, 21, 21 },  // other styles: design y + h - 20 + 1, dy ignored
        { 10, 9, 21, 21 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        NrvBut button ("B", 1, c.style, false, 12.0f);
        button.setPosition (10, 10, 80, 30);
        button.setVisible (true);

        juce::Image image (juce::Image::ARGB, 120, 80, true);
        {
            juce::Graphics g (image);
            button.DropShadow (g, 0, c.dy, 2.0f, 3.0f);
        }

        const int height = c.expectedHeight;
        const auto rows = testsupport::rowsWhere (image, 50, 50, [] (juce::Colour p) { return p.getAlpha() > 0x40; });
        EXPECT_EQ (rows.getStart(), c.expectedTop);
        EXPECT_EQ (rows.getEnd(), c.expectedTop + height);
        EXPECT_EQ (image.getPixelAt (50, c.expectedTop + 5).getAlpha(), 0x6c);
        // The shadow spans columns 11 to 91. Columns 10 and 93 must be empty; 12 and 90 are tested
        // with a looser limit, because the edge need not have the full strength of the middle.
        EXPECT_EQ (image.getPixelAt (10, c.expectedTop + 5).getAlpha(), 0);
        EXPECT_GT (image.getPixelAt (12, c.expectedTop + 5).getAlpha(), 0x40);
        EXPECT_GT (image.getPixelAt (90, c.expectedTop + 5).getAlpha(), 0x40);
        EXPECT_EQ (image.getPixelAt (93, c.expectedTop + 5).getAlpha(), 0);
    }

    NrvBut hidden ("B", 1, 7, false, 12.0f);
    hidden.setPosition (10, 10, 80, 30);
    // An invisible button must leave the image untouched, hence the search over the full width for
    // the faintest pixel.
    hidden.setVisible (false);
    juce::Image image (juce::Image::ARGB, 120, 80, true);
    {
        juce::Graphics g (image);
        hidden.DropShadow (g, 0, 0, 2.0f, 3.0f);
    }
    EXPECT_TRUE (testsupport::rowsWhere (image, 0, 119, [] (juce::Colour p) { return p.getAlpha() > 0; }).isEmpty());
}

TEST (NrvBut, Style6PutsItsCaptionAboveTheBarOnlyWhenTallEnough)
{
    for (int height : { 30, 40 })
    {
        SCOPED_TRACE (height);
        NrvBut button ("MMMM", 1, 6, false, 12.0f);
        button.textColour = 0xff00ff00;
        button.setPosition (0, 0, 120, height);

        const auto image = testsupport::renderComponent (button);
        const auto text = testsupport::rowsWhere (image, 30, 90, isGreen);
        ASSERT_FALSE (text.isEmpty());

        // The last limit tells the two layouts apart: a caption on the bar reaches below row 16,
        // while one above the bar has to end by row 14.
        if (height == 30) // on the bar: band y 10, height 20
        {
            EXPECT_GE (text.getStart(), 10);
            EXPECT_LE (text.getEnd(), 30);
            EXPECT_GT (text.getEnd(), 16);
        }
        else // above the bar: band y 0, height 14
        {
            EXPECT_LE (text.getEnd(), 14);
        }
    }
}

TEST (NrvBut, AnEmptyCaptionDrawsNoText)
{
    for (int style : { 6, 7, 9, 10, 2 })
    {
        NrvBut button ("", 1, style, false, 12.0f);
        button.textColour = 0xff00ff00;
        // The lamp is switched off, which leaves the caption as the thing to be measured.
        button.ledFlag = false;
        button.setPosition (0, 0, 120, 40);

        const auto image = testsupport::renderComponent (button);
        EXPECT_TRUE (testsupport::rowsWhere (image, 0, 119, isGreen).isEmpty()) << style;

        // The same search must succeed once there is a caption. Without this step a wrong colour
        // or column range would make the empty result above meaningless.
        button.SetCaption ("MMMM");
        EXPECT_FALSE (testsupport::rowsWhere (testsupport::renderComponent (button), 0, 119, isGreen).isEmpty()) << style;
    }
}

TEST (NrvBut, Style130UnderlinesItsCaption)
{
    NrvBut button ("START", 999, 130, false, 16.0f);
    button.setPosition (0, 0, 90, 30);
    // The body's red is 200, far above the limit of 40 used below, so a dark pixel in columns 20
    // to 70 cannot come from the body. Column 5 lies left of the searched caption area.
    const auto image = testsupport::renderComponent (button);
    // the child paints the orange body; the caption is drawn over it in black
    EXPECT_TRUE (testsupport::pixelNear (image, 5, 15, juce::Colour (0xffc87003), 40));
    EXPECT_FALSE (testsupport::rowsWhere (image, 20, 70, [] (juce::Colour p) {
                      return p.getAlpha() == 255 && p.getRed() < 40 && p.getGreen() < 40;
                  }).isEmpty());
}

// ---- gestures (need a display) ----

namespace
{
    // Opens a window and makes buttons that report to one log. The listener is declared after the
    // log because it is built from it. Buttons belong to the test, so they are destroyed before
    // the listener they point to.
    struct GestureFixture : public ::testing::Test
    {
        void SetUp() override
        {
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<testsupport::TestWindow> (300, 200);
        }

        // The caller owns the button, and the window merely shows it. The fixture's listener is
        // registered first and is therefore called last if a test adds another.
        std::unique_ptr<NrvBut> makeButton (int style, bool release)
        {
            auto button = std::make_unique<NrvBut> ("B", 5, style, release, 12.0f);
            button->addListener (&listener);
            button->setPosition (50, 50, 100, 30);
            window->addAndMakeVisible (*button);
            return button;
        }

        std::unique_ptr<testsupport::TestWindow> window;
        std::vector<std::string> log;
        RecordingListener listener { log, "L" };
    };
}

TEST_F (GestureFixture, PressActsUnlessTheReleaseFlagIsSet)
{
    auto button = makeButton (7, false);
    testsupport::mouseMove (*button, { 10, 10 });
    testsupport::mousePress (*button, { 10, 10 });
    EXPECT_EQ (log.size(), 1u); // on the press, before any release
    testsupport::mouseRelease (*button, { 10, 10 });
    EXPECT_EQ (log.size(), 1u);
}

TEST_F (GestureFixture, WithTheReleaseFlagOnlyAReleaseInsideActs)
{
    // The button is 100 x 30. The accepted area runs from -1 to 99 across and from -1 to 29 down,
    // so it is one pixel wider at the left and top: -1 still acts, -2 does not, and 100 or 30 is
    // outside.
    struct Case
    {
        juce::Point<int> release;
        size_t expected;
    };

    const Case cases[] = {
        { { 10, 10 }, 1 }, { { -1, -1 }, 1 }, { { 99, 29 }, 1 },  { { -2, 10 }, 0 },
        { { 10, -2 }, 0 }, { { 100, 10 }, 0 }, { { 10, 30 }, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.release.x << "," << c.release.y);
        log.clear();
        auto button = makeButton (6, true);
        testsupport::mouseMove (*button, { 10, 10 });
        testsupport::mousePress (*button, { 10, 10 });
        // With the flag set the press alone must stay silent, so the count after the release comes
        // from the release.
        EXPECT_TRUE (log.empty());
        testsupport::mouseRelease (*button, c.release);
        EXPECT_EQ (log.size(), c.expected);
    }
}

TEST_F (GestureFixture, CheckBoxTogglesAndRubberKeyHoldsWhilePressed)
{
    // Style 1 flips its value with every click and keeps it. Style 10 is pressed only while the
    // mouse is held, so it is checked between press and release.
    auto check = makeButton (1, false);
    testsupport::mouseClick (*check, { 5, 5 });
    EXPECT_TRUE (check->value);
    testsupport::mouseClick (*check, { 5, 5 });
    EXPECT_FALSE (check->value);

    auto key = makeButton (10, true);
    testsupport::mouseMove (*key, { 5, 5 });
    testsupport::mousePress (*key, { 5, 5 });
    EXPECT_TRUE (key->pressed);
    testsupport::mouseRelease (*key, { 5, 5 });
    EXPECT_FALSE (key->pressed);
}

TEST_F (GestureFixture, AClickOnATextButtonReachesTheListeners)
{
    auto button = makeButton (140, false);
    // The point lies on the child, which covers the button. The logged id 5 is that of the outer
    // button.
    testsupport::mouseClick (*button, { 20, 15 });
    EXPECT_EQ (log, (std::vector<std::string> { "L:5" }));
}

TEST_F (GestureFixture, AButtonDeletedByItsOwnPressIsNotTouchedAgain)
{
    // Without the release flag, style 7 is destroyed on the press, and the rest of the click
    // arrives when the button is gone; with the flag this happens on the release. Style 140 takes
    // the way through its child.
    for (int style : { 7, 140 })
    {
        for (bool release : { false, true })
        {
            SCOPED_TRACE (testing::Message() << style << " " << release);
            DeletingListener owner;
            owner.button = makeButton (style, release);
            // Registered after the fixture's listener, so the owner is called first and the log
            // must stay empty.
            owner.button->addListener (&owner);

            testsupport::mouseClick (*owner.button, { 20, 15 });
            testsupport::dispatchPending();

            EXPECT_EQ (owner.calls, 1);
            EXPECT_EQ (owner.button, nullptr);
            EXPECT_TRUE (log.empty());
        }
    }
}

TEST (NrvBut, DrawsEveryStyleFromItsPictures)
{
    struct Case
    {
        int style, w, h;
        bool lit;
        const char* caption;
    };

    const Case cases[] = {
        { 1, 120, 20, true, "Check" },  { 2, 120, 30, false, "Caption" }, { 6, 120, 30, false, "BANK 1" },
        { 6, 120, 40, true, "BANK 2" }, { 7, 100, 30, false, "CLOSE" },   { 7, 100, 30, true, "INFO" },
        { 9, 120, 30, true, "ARP" },    { 10, 100, 30, false, "PROGRAM" }, { 10, 100, 40, true, "MULTI" },
        { 130, 90, 30, false, "START" }, { 135, 90, 30, false, "START" },  { 140, 90, 30, false, "CANCEL" },
    };

    juce::Image sheet (juce::Image::ARGB, 4 * 140, 3 * 60, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff191919));

    for (int i = 0; i < (int) std::size (cases); ++i)
    {
        const auto& c = cases[i];
        NrvBut button (c.caption, i, c.style, false, 12.0f);
        button.setPosition (0, 0, c.w, c.h);
        button.SetValue (c.lit);
        const auto image = testsupport::renderComponent (button);
        // Four buttons go in a row, in cells of 140 x 60 with a margin of 10. Case 5 lands in
        // column 1 of row 1, at (150, 70). The sheet is saved for viewing; the checks follow
        // below.
        g.drawImageAt (image, 10 + (i % 4) * 140, 10 + (i / 4) * 60);
    }

    testsupport::saveRender (sheet, "NrvBut_styles");

    // Without a caption, the bar, key or box of each style is exactly its own picture, drawn where
    // the style puts it; drawn with any other picture of the table the same place looks different.
    struct PictureCase
    {
        int style, h;
        bool lit;
        const char* picture;
        juce::Rectangle<int> drawn, source;  // an empty source means the whole picture
    };
    // The rectangles follow the layout rules: in 30 px of height a 20 px bar is centred at row 5,
    // a 24 px bar at row 3 and a 25 px key at row 2, since 2.5 is cut off. The keys compare an
    // unscaled 80 x 25 part of their picture.
    const PictureCase pictures[] = {
        { 1, 20, false, "iledR0", { 2, 5, 15, 11 }, {} },
        { 1, 20, true, "iledR1", { 2, 5, 15, 11 }, {} },
        { 6, 30, false, "button_up_l", { 0, 10, 100, 20 }, {} },
        { 7, 30, false, "button_up_l", { 0, 5, 100, 20 }, {} },
        { 9, 30, false, "lumar_button_up_l_noShadow_i", { 0, 3, 100, 24 }, {} },
        { 10, 30, false, "zq8_rub_0", { 0, 2, 80, 25 }, { 0, 0, 80, 25 } },
        { 10, 30, true, "zq8_rub_1", { 0, 2, 80, 25 }, { 0, 0, 80, 25 } },
    };

    // Draws the named picture into the place of the given case, without using the button. With
    // another name it shows what a wrong picture would look like in the same place.
    const auto drawnWith = [] (const PictureCase& c, const char* picture)
    {
        const auto* entry = EmbeddedImages::find ("NrvBut", picture);
        const auto image = EmbeddedImages::decode (*entry);
        const auto source = c.source.isEmpty() ? image.getBounds() : c.source;
        juce::Image expected (juce::Image::ARGB, 100, c.h, true);
        juce::Graphics eg (expected);
        eg.drawImage (image, c.drawn.getX(), c.drawn.getY(), c.drawn.getWidth(), c.drawn.getHeight(), source.getX(),
                      source.getY(), source.getWidth(), source.getHeight());
        return expected;
    };

    // The largest difference of one channel between the two images inside the rectangle, left of the
    // lamp and the bar's right end.
    const auto largestDifference = [] (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        // The maximum is taken rather than a sum, so a single wrong pixel is enough to show a
        // difference.
        int largest = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < juce::jmin (area.getRight(), 80); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                for (const auto d : { p.getAlpha() - q.getAlpha(), p.getRed() - q.getRed(), p.getGreen() - q.getGreen(),
                                      p.getBlue() - q.getBlue() })
                    largest = juce::jmax (largest, std::abs (d));
            }
        return largest;
    };

    for (const auto& c : pictures)
    {
        SCOPED_TRACE (testing::Message() << "style " << c.style << (c.lit ? " lit" : ""));
        NrvBut button ("", 1, c.style, false, 12.0f);
        button.setPosition (0, 0, 100, c.h);
        button.SetValue (c.lit);
        const auto rendered = testsupport::renderComponent (button);

        // A difference of 2 leaves room for rounding, while each other picture must differ by more
        // than 24. Names are compared instead of indices because styles 6 and 7 share one picture,
        // which would differ from itself by nothing.
        EXPECT_LE (largestDifference (rendered, drawnWith (c, c.picture), c.drawn), 2);
        for (const auto& other : pictures)
            if (std::strcmp (other.picture, c.picture) != 0)
                EXPECT_GT (largestDifference (rendered, drawnWith (c, other.picture), c.drawn), 24) << other.picture;
    }
}

TEST (NrvBut, BarsAndKeysSitWhereTheirStyleSays)
{
    struct Case
    {
        int style, h, column, top, bottom; // rows [top, bottom) where the picture is drawn in the column
    };

    // Column 50 crosses the bars and keys in the middle, and column 9 crosses the check box, which
    // covers columns 2 to 16. Captions are empty, so the visible rows come from the picture. A 40
    // px key button passes the limit of 36, which puts its key at 40 - 25 = 15.
    const Case cases[] = {
        { 6, 40, 50, 20, 40 },  // bar at h - 20
        { 6, 30, 50, 10, 30 },
        { 7, 30, 50, 5, 25 },   // 20-high bar centred
        { 9, 30, 50, 3, 27 },   // 24-high bar centred
        { 10, 30, 50, 2, 27 },  // key centred when below 36: (30 - 25) / 2
        { 10, 40, 50, 15, 40 }, // else at h - 25
        { 1, 20, 9, 5, 16 },    // check box at (2, 5, 15, 11)
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "style " << c.style << " h " << c.h);
        NrvBut button ("", 1, c.style, false, 12.0f);
        button.setPosition (0, 0, 100, c.h);
        const auto image = testsupport::renderComponent (button);
        const auto rows = testsupport::rowsWhere (image, c.column, c.column, [] (juce::Colour p) { return p.getAlpha() > 0; });
        // the pictures may keep a row or two of transparent margin
        EXPECT_GE (rows.getStart(), c.top);
        EXPECT_LE (rows.getStart(), c.top + 2);
        EXPECT_LE (rows.getEnd(), c.bottom);
        EXPECT_GE (rows.getEnd(), c.bottom - 2);
    }
}

TEST (NrvBut, LampShowsTheValue)
{
    NrvBut button ("", 1, 7, false, 12.0f);
    button.setPosition (0, 0, 100, 30);

    // lit: 12 x 8 at (w - 16, mid - 4); dark: 9 x 6 at (w - 13, mid - 3), faint
    button.SetValue (true);
    const auto lit = testsupport::renderComponent (button);
    button.SetValue (false);
    const auto dark = testsupport::renderComponent (button);

    auto brightness = [] (const juce::Image& image) {
        float sum = 0;
        // For a 100 x 30 button the lit lamp covers columns 84 to 95 and rows 11 to 18, exactly
        // the area summed here. The smaller dark lamp at (87, 12) lies inside it.
        for (int y = 11; y < 19; ++y)
            for (int x = 84; x < 96; ++x)
                sum += image.getPixelAt (x, y).getBrightness();
        return sum;
    };

    // The margin of 5 is spread over 96 pixels, so the lit lamp has to be clearly brighter and not
    // merely different.
    EXPECT_GT (brightness (lit), brightness (dark) + 5.0f);

    // With the flag off a set value must not light the lamp, so the same area is darker than
    // before.
    button.ledFlag = false;
    button.SetValue (true);
    const auto noLamp = testsupport::renderComponent (button);
    EXPECT_LT (brightness (noLamp), brightness (lit));
}
