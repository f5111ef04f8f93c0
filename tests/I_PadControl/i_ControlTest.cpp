/*
 * Drives the touch entry pop-up, i_Control, over a QvtCont: keys, list and slider all end as a
 * value in that control. open() ties the pop-up to a control and must come before any input. List
 * selections travel as queued words, so a value picked there reaches the control with
 * dispatchPending(), which press() calls itself. Most tests call the handlers directly; the last
 * one needs a display and uses mouse gestures in a window. One test builds the textInput box on
 * its own.
 */
#include "i_Control.h"
#include "LinkedEngineTest.h"
#include "MainComp.h"
#include "MouseGestures.h"
#include "QvtCont.h"
#include "RenderSupport.h"
#include "TestSupport.h"
#include "textInput.h"

namespace
{
    class TouchEntryTest : public testsupport::LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            LinkedEngineTest::SetUp();
            entry = std::make_unique<i_Control> (*engine);
        }

        std::unique_ptr<QvtCont> control (int min, int max, int value, int displayId = 0)
        {
            auto c = std::make_unique<QvtCont> (*engine);
            c->InitParams (1, "Level", min, max, displayId);
            c->setDomainQPN (1, 122, 2, 0, 1, 0, 22);
            c->InitBounds (0, 0, 60, 80, 3);
            c->ValueChanged (value);
            return c;
        }

        void open (QvtCont& c) { entry->ShowMe (0, 0, 1024, 768, &c); }

        // A caption that no key carries gives the mode button, so there is a reference to return
        // in any case; a typing slip in a test would then press that button.
        NrvBut& key (const juce::String& caption)
        {
            for (auto* k : entry->keys)
                if (k->caption == caption)
                    return *k;
            return entry->modeButton;
        }

        /** Presses the keys in order and lets the list's words arrive. */
        void press (std::initializer_list<const char*> captions)
        {
            for (const auto* caption : captions)
            {
                auto& button = key (caption);
                entry->Action_Button (&button, button.id);
            }
            testsupport::dispatchPending();
        }

        std::unique_ptr<i_Control> entry;
    };
}

TEST_F (TouchEntryTest, OpensOnTheControlsValueWithItsCaptionAndValueText)
{
    auto c = control (0, 127, 64);
    open (*c);
    ASSERT_EQ (entry->list.values.size(), 128);
    EXPECT_TRUE (entry->shown);
    // The row is looked up through values because row numbers and values differ as soon as the
    // range does not start at 0.
    EXPECT_EQ (entry->list.getRow(), entry->list.values.indexOf (64));
    EXPECT_EQ (entry->captionLabel.getText(), "Level");
    EXPECT_EQ (entry->valueLabel.getText(), c->ValCap());
    EXPECT_EQ (entry->slider.maximum, 127);
    EXPECT_EQ (entry->slider.getValue(), 64);
    testsupport::saveRender (testsupport::renderComponent (*entry), "i_Control_list");

    entry->ChangeMode();
    EXPECT_TRUE (entry->slider.isVisible());
    EXPECT_FALSE (entry->list.isVisible());
    EXPECT_EQ (entry->modeButton.caption, "LIST");
    testsupport::saveRender (testsupport::renderComponent (*entry), "i_Control_slider");

    // The mode survives the next opening.
    entry->HideMe();
    open (*c);
    EXPECT_EQ (entry->mode, 1);
    EXPECT_TRUE (entry->slider.isVisible());
}

TEST_F (TouchEntryTest, TypedNumbersSetTheControlAndSendIt)
{
    auto c = control (0, 127, 3);
    open (*c);

    const auto sent = sentBy ([&] { press ({ "1", "2", "7", "ENTER" }); });
    EXPECT_EQ (c->value, 127);
    // The value goes out with 8192 added, cut into two seven-bit halves: 8319 = 64 * 128 + 127.
    EXPECT_EQ (sent, testsupport::runOn (3, { 1, 0, 1, 0, 22 }, 64, 127));  // 127 + 8192
    EXPECT_EQ (entry->typedField.getText(), "");
    EXPECT_EQ (entry->valueLabel.getText(), c->ValCap());

    // Four digits at most for 128 rows; 0 then 5 leaves 5; a number no row holds changes nothing.
    press ({ "1", "2", "3", "4", "5" });
    EXPECT_EQ (entry->typedField.getText(), "1234");
    press ({ "C", "0", "5" });
    EXPECT_EQ (entry->typedField.getText(), "5");
    // ENTER clears the field even when it sets nothing, so 300 does not get in the way of the next
    // number.
    press ({ "C", "3", "0", "0", "ENTER" });
    EXPECT_EQ (c->value, 127);
    EXPECT_EQ (entry->typedField.getText(), "");

    // DEC on the first row and INC on the last change nothing; the mode button is not DEC.
    press ({ "INC" });
    EXPECT_EQ (c->value, 127);
    press ({ "DEC" });
    EXPECT_EQ (c->value, 126);
    entry->Action_Button (&entry->modeButton, 200);
    EXPECT_EQ (entry->mode, 1);
    EXPECT_EQ (c->value, 126);
}

TEST_F (TouchEntryTest, ANegativeNumberIsTypedDigitsFirst)
{
    auto c = control (-64, 64, 0);
    open (*c);
    // The minus key changes the sign of what is typed already, so it comes after the digits.
    press ({ "1", "0", "-", "ENTER" });
    EXPECT_EQ (c->value, -10);
}

TEST_F (TouchEntryTest, ListWordsCarryTheValueAndADoubleClickHides)
{
    auto c = control (-64, 64, 0);
    open (*c);

    entry->list.SelectItem (entry->list.values.indexOf (-10), true);
    ASSERT_EQ (entry->list.messages.size(), 1);
    // The low 16 bits carry the value, FFF6 for -10, and the top 16 the code 13. A selection alone
    // keeps the pop-up open; the word with 13 is what hides it.
    entry->list.Format_Message (13);
    EXPECT_EQ (entry->list.messages[1], 0x000D00000000FFF6ull);
    testsupport::dispatchPending();
    EXPECT_EQ (c->value, -10);
    EXPECT_FALSE (entry->shown);
    EXPECT_TRUE (entry->list.messages.isEmpty());
}

TEST_F (TouchEntryTest, TheListScrollsAsATable)
{
    auto c = control (0, 127, 0);
    open (*c);
    auto& list = entry->list;
    EXPECT_EQ (list.visibleRows(), 16);
    EXPECT_EQ (list.getSuv_Max(), 112);

    // A row among the first 16 puts the top at 0; a later one becomes the top row itself, up to
    // the limit of 128 - 16 = 112. So 100 gives 100, 127 gives 112, and going back to 15 gives 0.
    for (const auto& [row, top] : { std::pair { 10, 0 }, { 100, 100 }, { 127, 112 }, { 15, 0 }, { 16, 16 } })
    {
        list.SelectItem (row, false);
        EXPECT_EQ (list.topRow, top) << row;
    }
    list.setRow_Position (500);
    EXPECT_EQ (list.topRow, 112);
    // The strip is 480 pixels and the thumb 43, so at the end of the list the thumb starts at 437.
    EXPECT_EQ (list.getSuv_Position(), 480 - 43);
}

TEST_F (TouchEntryTest, EmptyAndSingleValueListsChangeNothing)
{
    // The range 5 to 5 is a single value. The first control has a range of five values but display
    // id 1000, and its slider maximum of 0 shows that the list has at most one row.
    for (const auto& [min, max, displayId] : { std::tuple { 0, 4, 1000 }, { 5, 5, 0 } })
    {
        auto c = control (min, max, min, displayId);
        const auto before = c->value;
        open (*c);
        EXPECT_EQ (entry->list.getSuv_Max(), 0);
        EXPECT_EQ (entry->list.getSuv_Position(), -43);
        EXPECT_EQ (entry->slider.maximum, 0);

        press ({ "1", "ENTER", "INC", "DEC" });
        entry->slider.setValue (3, true);
        entry->list.mouseDoubleClick (testsupport::mouseEventAt (entry->list, { 240, 10 }, { 240, 10 }));
        entry->slider.mouseDrag (testsupport::mouseEventAt (entry->slider, { 40, 100 }, { 40, 100 }));
        testsupport::dispatchPending();
        EXPECT_EQ (c->value, before);
        testsupport::renderComponent (entry->slider);
        testsupport::renderComponent (entry->list);
    }
}

TEST_F (TouchEntryTest, AControlWhosePageWentAwayIsNotTouched)
{
    auto c = control (0, 127, 3);
    open (*c);
    // The control is destroyed while the pop-up still shows it. The next input must find that out
    // instead of writing to freed memory, and the pop-up closes.
    c.reset();
    press ({ "9", "ENTER" });
    EXPECT_FALSE (entry->shown);
}

TEST_F (TouchEntryTest, AClickLeftOfThePanelHidesItUnchanged)
{
    auto c = control (0, 127, 3);
    open (*c);
    entry->mouseDown (testsupport::mouseEventAt (*entry, { 743, 300 }, { 743, 300 }));
    EXPECT_FALSE (entry->shown);
    EXPECT_EQ (c->value, 3);
}

TEST_F (TouchEntryTest, TheDescriptionBoxIsBuiltPlainly)
{
    textInput box ("");
    box.setSize (1000, 300);
    EXPECT_EQ (box.field.getText(), "");
    ASSERT_EQ (box.buttons.size(), 2);
    EXPECT_EQ (box.buttons[0]->id, 968);
    EXPECT_EQ (box.buttons[1]->id, 969);
    EXPECT_EQ (box.lastButton, box.buttons[1]);
    EXPECT_EQ (box.buttons[0]->getX(), 605);
    box.buttons[1]->Action();  // nobody listens
    testsupport::saveRender (testsupport::renderComponent (box), "textInput");
}

TEST_F (TouchEntryTest, UnderTheMouseTheListAndTheSliderSetTheControl)
{
    ZQ8_REQUIRE_DISPLAY();
    auto c = control (0, 127, 0);
    // The window is local and dies before entry, which belongs to the fixture; the last line
    // therefore takes entry out of it again.
    testsupport::TestWindow window (1024, 768);
    window.addAndMakeVisible (*entry);
    open (*c);
    auto& list = entry->list;
    ASSERT_TRUE (list.isShowing());

    // A wheel notch towards the user scrolls one row down; away from the user back up.
    testsupport::mouseWheel (list, { 100, 100 }, -1.0f);
    EXPECT_EQ (list.topRow, 1);
    testsupport::mouseWheel (list, { 100, 100 }, 1.0f);
    EXPECT_EQ (list.topRow, 0);

    // A click on the third row selects it and sets the control; the pop-up stays.
    testsupport::mouseClick (list, { 100, 2 * 30 + 15 });
    // Rows are 30 pixels high, so the click at 2 * 30 + 15 hit the middle of row 2; the control
    // gets its value with this call.
    testsupport::dispatchPending();
    EXPECT_EQ (list.getRow(), 2);
    EXPECT_EQ (c->value, list.values[2]);
    EXPECT_TRUE (entry->shown);

    // Dragging the thumb down the strip by half its travel scrolls half the list.
    const auto thumb = list.getSuv_Position();
    testsupport::GestureSteps thumbDrag (list);
    // Takes hold 20 pixels below the top of the 43-pixel thumb; only the distance dragged counts,
    // 480 - 43 = 437 halved to 218.
    thumbDrag.press ({ 220, thumb + 20 });
    thumbDrag.dragTo ({ 220, thumb + 20 + (480 - 43) / 2 });
    thumbDrag.release ({ 220, thumb + 20 + (480 - 43) / 2 });
    EXPECT_EQ (list.topRow, 55); // 218 pixels at 437 / 112 pixels a row

    // A press in the strip below the thumb scrolls on while it is held, and stops on release.
    testsupport::mousePress (list, { 220, 470 });
    // The press at 470 is in the free strip, since at row 55 the thumb covers about 215 to 258.
    ASSERT_TRUE (testsupport::waitFor ([&] { return list.topRow >= 60; }));
    testsupport::mouseRelease (list, { 220, 470 });
    const auto stoppedAt = list.topRow;
    testsupport::dispatchPending (200);
    EXPECT_EQ (list.topRow, stoppedAt);

    // A double click on a row sets the control to its value and hides the pop-up.
    list.setRow_Position (0);
    // With the list back at the top, 5 * 30 + 15 hits row 5. Two clicks in quick succession make
    // the double click.
    testsupport::mouseClick (list, { 100, 5 * 30 + 15 });
    testsupport::mouseClick (list, { 100, 5 * 30 + 15 });
    testsupport::dispatchPending();
    EXPECT_EQ (c->value, list.values[5]);
    EXPECT_FALSE (entry->shown);

    // SLIDER keeps the row; dragging its thumb to the top gives the maximum.
    open (*c);
    testsupport::mouseClick (entry->modeButton, entry->modeButton.getLocalBounds().getCentre());
    ASSERT_EQ (entry->mode, 1);
    ASSERT_TRUE (entry->slider.isShowing());
    EXPECT_EQ (entry->slider.getValue(), list.getRow());
    auto& slider = entry->slider;
    testsupport::GestureSteps slide (slider);
    slide.press ({ slider.getWidth() / 2, slider.thumbTop() + 16 + 21 });
    // Ends far above the slider, so the value has to be held at the maximum.
    slide.dragTo ({ slider.getWidth() / 2, -100 });
    slide.release ({ slider.getWidth() / 2, -100 });
    EXPECT_EQ (c->value, 127);
    testsupport::saveRender (testsupport::renderComponent (*entry), "i_Control_slider_dragged");

    entry->ChangeMode();
    window.removeChildComponent (entry.get());
}
