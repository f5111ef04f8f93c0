/*
 * Drives a FavBut through its press handlers, its timer callback, its display's change messages
 * and real mouse clicks, and compares the event codes that a listener collects. A press gives 501
 * and starts a timer; if the timer runs out before the release, 504 follows once. The display
 * inside the button sends 507 and 506, which the button treats as its own press and release.
 * Further tests cover how a slot's data reaches the display, the selection frame and the placement
 * by scale and layout origins. Change messages have to be dispatched before the collected codes
 * are compared.
 */
#include "FavBut.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** Keeps the event code of every change message, as the favourites overlay reads it. */
    struct FavouriteOwner : public juce::ChangeListener
    {
        // Listens for its whole life and keeps a reference to the button, so it has to be
        // destroyed first. The tests declare it after the button for that reason.
        explicit FavouriteOwner (FavBut& buttonToHear) : button (buttonToHear) { button.addChangeListener (this); }
        ~FavouriteOwner() override { button.removeChangeListener (this); }
        // The message itself carries no code, so the code is read from the button on delivery. Two
        // events without a dispatch between them could both be read as the later code.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (button.eventCode); }

        FavBut& button;
        std::vector<int> codes;
    };

    bool isCyan (juce::Colour c)
    {
        // Loose limits, so that a slightly blended cyan still passes; the low red limit keeps
        // white and light grey out.
        return c.getGreen() > 150 && c.getBlue() > 150 && c.getRed() < 60;
    }
}

TEST (FavBut, BuildsItsDisplayAsOneButton)
{
    FavBut button;
    EXPECT_EQ (button.getWidth(), 214);
    EXPECT_EQ (button.getHeight(), 105);
    ASSERT_NE (button.display, nullptr);
    EXPECT_EQ (button.display->getParentComponent(), &button);
    // The display leaves one pixel free on every side for the frame: 214 - 2 = 212 and 105 - 2 =
    // 103.
    EXPECT_EQ (button.display->getBounds(), juce::Rectangle<int> (1, 1, 212, 103));
    EXPECT_EQ (button.display->type, 0);
    EXPECT_TRUE (button.display->buttonMode);
    EXPECT_TRUE (button.display->isVisible());
}

TEST (FavBut, APressReportsAtOnceAndAHeldPressOnceMore)
{
    struct Case
    {
        const char* what;
        std::function<void (FavBut&)> gesture;
        // The codes the owner must have heard, in order; an empty list means that no message may
        // arrive.
        std::vector<int> codes;
    };

    const Case cases[] = {
        { "press, then the timer",
          [] (FavBut& b)
          {
              b.mouseDown_ACT();
              // Delivers the 501 before the timer callback puts 504 in its place; otherwise the
              // owner would miss the first code.
              testsupport::dispatchPending();
              b.timerCallback();
          },
          { 501, 504 } },
        { "press, release, no timer",
          [] (FavBut& b)
          {
              b.mouseDown_ACT();
              testsupport::dispatchPending();
              b.mouseUp_ACT();
              EXPECT_FALSE (b.isTimerRunning());
          },
          { 501 } },
        { "the display's press and release",
          [] (FavBut& b)
          {
              // The code is set by hand and the callback called directly, which stands in for a
              // message from the display: 507 starts the timer, 506 stops it.
              b.display->mouseCode = 507;
              b.changeListenerCallback (b.display.get());
              testsupport::dispatchPending();
              EXPECT_TRUE (b.isTimerRunning());
              b.display->mouseCode = 506;
              b.changeListenerCallback (b.display.get());
              EXPECT_FALSE (b.isTimerRunning());
          },
          { 501 } },
        { "other display codes do nothing",
          [] (FavBut& b)
          {
              // These are the area codes a display sends outside button mode; here they must
              // neither start the timer nor reach the owner.
              for (int code : { 501, 502, 503 })
              {
                  b.display->mouseCode = code;
                  b.changeListenerCallback (b.display.get());
              }
              EXPECT_FALSE (b.isTimerRunning());
          },
          {} },
        { "messages of another broadcaster do nothing",
          [] (FavBut& b)
          {
              juce::ChangeBroadcaster stranger;
              // The display holds a valid press code, so only the comparison of the broadcaster
              // keeps this from counting as a press.
              b.display->mouseCode = 507;
              b.changeListenerCallback (&stranger);
          },
          {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case gets a new button and owner, so no running timer or collected code passes from
        // one case to the next.
        FavBut button;
        FavouriteOwner owner (button);
        c.gesture (button);
        testsupport::dispatchPending();
        EXPECT_EQ (owner.codes, c.codes);
        EXPECT_FALSE (button.isTimerRunning()) << "the timer fires once at most";
    }
}

TEST (FavBut, HoldingForASecondReportsTheLongPressOnce)
{
    FavBut button;
    FavouriteOwner owner (button);
    button.mouseDown_ACT();
    EXPECT_TRUE (button.pressed);

    EXPECT_TRUE (testsupport::waitFor ([&] { return owner.codes.size() >= 2; }, 20000));
    // The wait is longer than the one second hold, so a timer that kept repeating would add
    // another 504 here.
    testsupport::dispatchPending (1200); // held on: nothing more
    EXPECT_EQ (owner.codes, (std::vector<int>{ 501, 504 }));
    EXPECT_TRUE (button.pressed);

    button.mouseUp_ACT();
    EXPECT_FALSE (button.pressed);
}

TEST (FavBut, ShowsTheSlotsObjectOrHidesTheDisplay)
{
    struct Case
    {
        // The display is visible when the number is above 0: 12 shows it, 0 and -3 hide it. The
        // type is taken over even when the display is hidden, as with { 0, 1 }, while -1 and 5
        // leave it at the initial 0.
        int number, type;
        bool visible;
        int typeAfter;
    };

    // the display keeps its picture and padding: only the picture layouts 0, 1 and 2 can be chosen
    const Case cases[] = { { 12, 0, true, 0 },  { 1025, 1, true, 1 }, { 40, 2, true, 2 }, { 0, 1, false, 1 },
                           { -3, 0, false, 0 }, { 7, -1, true, 0 },   { 7, 5, true, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.number) + " type " + juce::String (c.type));
        FavBut button;
        button.Set_LCD (c.number, 5, "Warm Pad", "STRINGS / PADS", c.type, "ZOLT");
        EXPECT_EQ (button.display->isVisible(), c.visible);
        EXPECT_EQ (button.display->type, c.typeAfter);
        EXPECT_EQ (button.display->number, c.number);
        EXPECT_EQ (button.display->mainCategory, 5);
        EXPECT_EQ (button.display->subCategory, 0);
        EXPECT_EQ (button.display->name, "Warm Pad");
        EXPECT_EQ (button.display->line2, "STRINGS / PADS");
        EXPECT_EQ (button.display->line3, "");
        EXPECT_EQ (button.display->line4, "ZOLT");
    }

    FavBut button;
    // Both calls go to the same button: a new one starts with a visible display and would not
    // prove that a hidden one comes back.
    button.Set_LCD (0, 0, "", "", 0, "");
    button.Set_LCD (3, 1, "Grand", "PIANO", 0, "");
    EXPECT_TRUE (button.display->isVisible()) << "shown again once it has an object";
}

TEST (FavBut, RendersSelectedAndNotSelected)
{
    // Three buttons side by side with gaps of 10 pixels, which puts them at x 0, 224 and 448 and
    // makes the sheet 662 wide.
    juce::Image sheet (juce::Image::ARGB, 214 * 3 + 20, 105, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff191919));

    FavBut plain, chosen, empty;
    plain.Set_LCD (7, 1, "Concert Grand", "PIANO", 0, "ZOLT");
    chosen.Set_LCD (1025, 5, "Warm Strings", "STRINGS / PADS", 0, "HW7");
    chosen.SetSelected (true);
    empty.Set_LCD (0, 0, "", "", 0, "");

    const auto plainImage = testsupport::renderComponent (plain);
    const auto chosenImage = testsupport::renderComponent (chosen);
    const auto emptyImage = testsupport::renderComponent (empty);
    g.drawImageAt (plainImage, 0, 0);
    g.drawImageAt (chosenImage, 224, 0);
    g.drawImageAt (emptyImage, 448, 0);
    testsupport::saveRender (sheet, "FavBut_plain_selected_empty");

    // the frame: cyan when selected, dark otherwise; the display covers the rest
    for (auto [x, y] : { std::pair{ 0, 50 }, std::pair{ 100, 0 }, std::pair{ 213, 50 }, std::pair{ 100, 104 } })
    {
        // The four points lie on the outermost left, top, right and bottom pixels of the 214 x 105
        // button, one for each side of the frame.
        EXPECT_TRUE (isCyan (chosenImage.getPixelAt (x, y))) << x << "," << y;
        EXPECT_FALSE (isCyan (plainImage.getPixelAt (x, y))) << x << "," << y;
    }

    // an empty slot is a black button with its frame
    EXPECT_TRUE (testsupport::pixelNear (emptyImage, 100, 50, juce::Colours::black, 2));
    // The filled button shows its picture at this height, so the black of the empty one is not
    // just the normal background.
    EXPECT_FALSE (testsupport::pixelNear (plainImage, 100, 80, juce::Colours::black, 2));

    chosen.SetSelected (false);
    EXPECT_FALSE (isCyan (testsupport::renderComponent (chosen).getPixelAt (0, 50)));
}

TEST (FavBut, PlacesItselfByScaleAndLayoutOrigins)
{
    FavBut button;
    button.ScaleMe (20, 30, 1.0f);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (20, 30, 214, 105));
    // The move is relative to the current origin: 20 - 5 = 15 and 30 + 5 = 35.
    button.MoveMe (-5, 5);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (15, 35, 214, 105));

    // The H pair and the V pair are stored side by side, and Move_H or Move_V picks one. Different
    // values in all four fields reveal a mix-up.
    button.layoutXH = 300;
    button.layoutYH = 40;
    button.layoutXV = 12;
    button.layoutYV = 600;
    button.Move_H();
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (300, 40, 214, 105));
    button.Move_V();
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (12, 600, 214, 105));
    // Move_V also updates the design origin, not only the bounds on screen.
    EXPECT_EQ (button.designX, 12);

    // Half of 105 is 52.5, which ends up as 52.
    button.ScaleMe (0, 0, 0.5f);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 0, 107, 52));
}

TEST (FavBut, ClicksOnTheDisplayAndOnTheFrameActAlike)
{
    ZQ8_REQUIRE_DISPLAY();
    // Declared before the button, so the button is destroyed first and leaves the window while the
    // window still exists.
    testsupport::TestWindow window;
    FavBut button;
    window.addAndMakeVisible (button);
    button.ScaleMe (50, 50, 1.0f);
    button.Set_LCD (7, 1, "Concert Grand", "PIANO", 0, "");
    FavouriteOwner owner (button);

    // a quick click on the display: its 507 presses the button, its 506 releases it
    testsupport::mouseClick (button, { 100, 50 });
    testsupport::dispatchPending();
    EXPECT_EQ (owner.codes, (std::vector<int>{ 501 }));
    EXPECT_FALSE (button.pressed);
    EXPECT_FALSE (button.isTimerRunning());

    // a click on the frame (the display starts at (1, 1))
    owner.codes.clear();
    // This point misses the display, so the press reaches the button's own mouse handling instead
    // of coming in as 507.
    testsupport::mouseClick (button, { 0, 0 });
    testsupport::dispatchPending();
    EXPECT_EQ (owner.codes, (std::vector<int>{ 501 }));
    EXPECT_FALSE (button.isTimerRunning());

    // held on the display: 501, then 504 a second later
    owner.codes.clear();
    testsupport::mousePress (button, { 100, 50 });
    EXPECT_TRUE (button.pressed);
    EXPECT_TRUE (testsupport::waitFor ([&] { return owner.codes.size() >= 2; }, 20000));
    EXPECT_EQ (owner.codes, (std::vector<int>{ 501, 504 }));
    testsupport::mouseRelease (button, { 100, 50 });
    EXPECT_FALSE (button.pressed);
}
