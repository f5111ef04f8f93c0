// The slot list: 64 slots, selection by press, scroll limits, words and painting.
#include "ListWords.h"
#include "MouseGestures.h"
#include "Plugin_File.h"
#include "PresetBankFixture.h"
#include "RenderSupport.h"

namespace
{
    /** The slot list as the PRESET BANK page sets it up, in a list of the given height. */
    class SlotList : public testsupport::PresetBankFixture
    {
    protected:
        // The list may be a child of the window, which doesn't own it, so the list goes first,
        // then the window, then what the fixture holds.
        void TearDown() override
        {
            list.reset();
            window.reset();
            PresetBankFixture::TearDown();
        }

        // Builds a fresh list on each call, with no selection and no scroll position carried over;
        // references to the previous list end here.
        Plugin_File& make (int height)
        {
            list = std::make_unique<Plugin_File> (processor.get());
            list->Initialize ({50, 180, 0, 0});
            list->InitializeProp (0, 34, 2);
            list->LoadColorSet (0);
            list->backgroundColour = 0xff373535;
            list->setPosition (0, 0, 334, height);
            return *list;
        }

        // Down and up at the same point, so the gesture can't be taken for a drag.
        void press (juce::Point<int> at)
        {
            list->mouseDown (testsupport::mouseEventAt (*list, at, at));
            list->mouseUp (testsupport::mouseEventAt (*list, at, at));
        }

        std::unique_ptr<Plugin_File> list;
        std::unique_ptr<testsupport::TestWindow> window;
    };

    // 17 rows take 578 pixels. The other height is 2176 for all 64 rows and 10 more, which leaves
    // a strip below the last row to press on.
    constexpr int seventeenRows = 17 * 34, allRows = 64 * 34 + 10;
} // namespace

TEST_F (SlotList, HoldsTheSixtyFourSlotsAndSelectsByPress)
{
    make (seventeenRows);
    EXPECT_EQ (list->count, 64);
    EXPECT_EQ (list->getRow(), -1) << "nothing selected before the first press";
    EXPECT_EQ (list->listWidth, 302);

    // Scrolled so that the row under the pointer and the slot index differ: y 5 is in the first
    // row shown, which is index 10.
    list->SuV_Move (10);
    press ({50, 5});
    EXPECT_EQ (list->getRow(), 10) << "the first row shown is slot 11";
    EXPECT_EQ (testsupport::takeWords (*list), testsupport::wordsOf ({{7, 10}}));

    make (allRows);
    EXPECT_FALSE (list->hasScroll());
    // y 2184 is past the last row's end at 2176 and would count as index 64, so the choice has to
    // be limited to 63.
    press ({50, allRows - 2});
    EXPECT_EQ (list->getRow(), 63) << "below the last row: the last slot";
    EXPECT_EQ (testsupport::takeWords (*list), testsupport::wordsOf ({{7, 63}}));

    // Without a scroll bar the strip takes no press and the wheel does nothing.
    press ({320, 100});
    list->mouseWheelMove (testsupport::mouseEventAt (*list, {100, 100}, {100, 100}),
                          juce::MouseWheelDetails{0, -1.0f, false, false, false});
    EXPECT_EQ (list->getRow(), 63);
    EXPECT_EQ (list->firstRow, 0);
    // The words of the press before were already taken, so any word left here would come from the
    // strip or the wheel.
    EXPECT_TRUE (testsupport::takeWords (*list).empty());
}

TEST_F (SlotList, SeventeenRowsNeverScrollPastSlot48)
{
    struct Case
    {
        const char* what;
        std::function<void()> scroll;
    };

    // Each way of scrolling overshoots by far, so the limit has to stop it: 64 slots less 17
    // visible rows gives 47 as the highest first row. The lambdas look up the list when called, so
    // they work on the one made for their own case.
    const Case cases[] = {
        {"scroll bar move", [&] { list->SuV_Move (100); }},
        {"thumb drag to the bottom", [&] { list->SuV_Drag (10000); }},
        {"track repeat",
         [&]
         {
             // Direction 0 runs towards the end of the list, and each timer call stands for one
             // repeat of a held track press.
             list->repeatDirection = 0;
             for (int i = 0; i < 80; ++i)
                 list->timerCallback();
         }},
        {"wheel",
         [&]
         {
             for (int i = 0; i < 80; ++i)
                 list->mouseWheelMove (testsupport::mouseEventAt (*list, {5, 5}, {5, 5}),
                                       juce::MouseWheelDetails{0, -1.0f, false, false, false});
         }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        make (seventeenRows);
        c.scroll();
        EXPECT_EQ (list->firstRow, 47);
    }
}

TEST_F (SlotList, PopUpClicksPostTheirCodeAfterTheChoice)
{
    ZQ8_REQUIRE_DISPLAY();
    window = std::make_unique<testsupport::TestWindow>();
    window->addAndMakeVisible (make (seventeenRows));

    // The heights fall in rows 1, 3 and 2. For a pop-up click the x position decides the code that
    // follows the choice: 88 at x 200, 91 at x 100.
    testsupport::popUpClick (*list, {200, 34 + 10});
    testsupport::popUpClick (*list, {100, 3 * 34 + 10});
    // Two clicks on the same spot count as a double click: each posts its choice, and 72 and 13
    // follow only after the second.
    testsupport::mouseClick (*list, {100, 2 * 34 + 10});
    testsupport::mouseClick (*list, {100, 2 * 34 + 10});
    EXPECT_EQ (testsupport::takeWords (*list),
               testsupport::wordsOf ({{7, 1}, {88, 1}, {7, 3}, {91, 3}, {7, 2}, {7, 2}, {72, 2}, {13, 2}}));
}

TEST_F (SlotList, RowsShowTheSlotsAndTheSelectedOneIsLit)
{
    make (seventeenRows);
    list->Value_Changed (2, false);
    const auto image = testsupport::renderComponent (*list);
    testsupport::saveRender (image, "Plugin_File");

    // A column near the right end of the row boxes, x 290 for a list width of 302, sampled at
    // mid-row: 2 * 34 + 17 = 85 for the selected slot.
    const auto boxRight = list->listWidth - 12;
    EXPECT_TRUE (testsupport::pixelNear (image, boxRight, 2 * 34 + 17, juce::Colour (0xff7b7f95))) << "slot 3 selected";
    EXPECT_TRUE (testsupport::pixelNear (image, boxRight, 34 + 17, juce::Colour (0xff3b3b43)));
    EXPECT_TRUE (testsupport::pixelNear (image, boxRight, 2, juce::Colour (0xff373535))) << "the gap between rows";
    // The thumb's light face at the top of the strip, right of the rows; none when all rows fit.
    const auto strip = list->listWidth + 2 + 5;
    EXPECT_GT (image.getPixelAt (strip, 8).getBrightness(), image.getPixelAt (strip, 200).getBrightness() + 0.04f);
    // The new list replaces the old one, but strip keeps the x worked out while there was a scroll
    // bar, so the same spot must now show plain background.
    make (allRows);
    EXPECT_TRUE (testsupport::pixelNear (testsupport::renderComponent (*list), strip, 8, juce::Colour (0xff373535), 2));
}
