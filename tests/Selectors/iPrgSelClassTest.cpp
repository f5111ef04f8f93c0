/*
 * Drives the iPrgSelClass page on a real engine and checks what it shows, what it lists and which
 * words it sends upward. The fixture builds the page, registers a recorder as its listener and
 * shows program 1 on channel 0; the tests then press buttons by id or place, move the wheel, tap
 * favourite slots or click in a window. Words reach the recorder during message dispatch or
 * directly, so a check first delivers what is pending and then empties the record. An expected
 * list of words therefore covers just the actions since the previous check.
 */
#include "iPrgSelClass.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SelectorTestSupport.h"
#include "TouchEntrySupport.h"

#include <functional>

using selectortest::Word;

namespace
{
    /** Keeps every word the selector hands upward. */
    struct SelectorRecorder : iPrgSelListener
    {
        // Splits the word into its fields on arrival, so expectations can be written as plain
        // lists of five numbers.
        void PrgSelMessage (StateMessage64 word) override { words.push_back (selectortest::fieldsOf (word)); }
        std::vector<Word> words;
    };

    // The page with its recorder. The helpers are built so that each test reads as a list of
    // presses followed by the words and lit buttons they must give.
    class ProgramSelector : public selectortest::EngineFixture
    {
    protected:
        void SetUp() override
        {
            EngineFixture::SetUp();
            // The page takes the engine by reference, so the base fixture has to be set up first.
            page = std::make_unique<iPrgSelClass> (*engine);
            page->addListener (&recorder);
            showAsTheMainViewDoes (0, 1);
        }

        void TearDown() override
        {
            // The page refers to the engine and is released before the base fixture is torn down.
            page.reset();
            EngineFixture::TearDown();
        }

        /** What the main view does on showing the page for a channel and its program. */
        void showAsTheMainViewDoes (int channel, int program)
        {
            // The list gets its channel and is filled before a program is selected in it, because
            // a selection needs the entries to be there. ShowMe and DisplayMe then place the page
            // and fill its display.
            page->list.SetParams (11, channel);
            page->SortBank (BLM_EXISTING, 0);
            page->list.SelectItem (program, false);
            page->ShowMe (channel, 0, 62, 992, 642);
            page->DisplayMe (channel, program);
            // Throws away whatever the showing itself sent, so a test starts with an empty record.
            taken();
        }

        /** The words sent since the last call, after pending notifications were delivered. */
        std::vector<Word> taken()
        {
            // Dispatching has to come before the exchange: a notification still in the queue would
            // otherwise turn up in the next call and be blamed on the wrong action.
            testsupport::dispatchPending();
            return std::exchange (recorder.words, {});
        }

        NrvBut* button (const juce::OwnedArray<NrvBut>& group, int id) const
        {
            // Searches by id, because a button's id and its place in the group differ: the gesture
            // test finds the key for 0 at place 10.
            for (auto* b : group)
                if (b->id == id)
                    return b;
            // No button has this id. press() uses the result unchecked, so it may only be given
            // ids that exist in the group.
            return nullptr;
        }

        void press (const juce::OwnedArray<NrvBut>& group, int id) { button (group, id)->Action(); }

        /** The ids of the lit bank and category buttons. */
        std::vector<int> lit() const
        {
            std::vector<int> ids;
            // Bank buttons are collected before category buttons. Comparing the result with a
            // one-element list proves both that the button is lit and that no other one in the two
            // groups is.
            for (auto* group : { &page->bankButtons, &page->categoryButtons })
                for (auto* b : *group)
                    if (b->value)
                        ids.push_back (b->id);
            return ids;
        }

        // The two words differ in their first field, 7 for a chosen program and 14 for a move in
        // the list. The channel is fourth and the program last, so chosen (3) is 7, 11, 11, 0, 3.
        // A number that is entered sends both, the move first.
        static Word chosen (int program, int channel = 0) { return { 7, 11, 11, channel, program }; }
        static Word moved (int program, int channel = 0) { return { 14, 11, 11, channel, program }; }

        SelectorRecorder recorder;
        std::unique_ptr<iPrgSelClass> page;
    };
}

// Runs each key sequence against the same page, so a case has to leave the display out of typing
// mode for the next one.
TEST_F (ProgramSelector, TypedNumbersLiveInTheDisplayUntilEnter)
{
    struct Case
    {
        const char* what;
        std::vector<int> keys;
        std::vector<int> shownAfterEachKey;  // the typed number, or -1 while the program shows
        std::vector<Word> wordsAfterEnter;
    };
    // In the first case 1, 0, 2, 4 build 1, 10, 102 and 1024, each key multiplying by ten and
    // adding; the 7 leaves 1024 standing. In the last case 2000 can be typed but is not in the
    // bank, so Enter sends no word.
    const Case cases[] = {
        { "four digits, the fifth is ignored", { 1, 0, 2, 4, 7 }, { 1, 10, 102, 1024, 1024 }, { moved (1024), chosen (1024) } },
        { "a leading 0 changes nothing", { 0, 0, 3 }, { -1, -1, 3 }, { moved (3), chosen (3) } },
        { "0 after a digit counts", { 1, 0 }, { 1, 10 }, { moved (10), chosen (10) } },
        { "Clear shows the program again", { 4, 5, 99 }, { 4, 45, -1 }, {} },
        { "a number no program has", { 2, 0, 0, 0 }, { 2, 20, 200, 2000 }, {} },
    };

    for (const auto& c : cases)
    {
        press (page->categoryButtons, 103);  // another filter first: Enter lists ALL
        taken();
        for (size_t k = 0; k < c.keys.size(); ++k)
        {
            press (page->keypad, c.keys[k]);
            // A negative entry stands for "not typing": insertMode must then be off, and insertNum
            // is not looked at.
            const auto expected = c.shownAfterEachKey[k];
            EXPECT_EQ (page->display.insertMode, expected >= 0) << c.what << " key " << k;
            if (expected >= 0)
                EXPECT_EQ (page->display.insertNum, expected) << c.what << " key " << k;
        }
        EXPECT_TRUE (taken().empty()) << c.what;  // typing chooses nothing

        // 100 is Enter and 99 is Clear. After Clear there is no typed number, so Enter sends
        // nothing, yet it still brings back the full list.
        press (page->keypad, 100);
        EXPECT_EQ (taken(), c.wordsAfterEnter) << c.what;
        EXPECT_EQ (page->listMode, BLM_EXISTING) << c.what;
        // Two cases send no words; the test on the last key leaves out the one ended by Clear, so
        // this branch runs for 2000 alone. There the list loses its selection and typing mode
        // stays on.
        if (c.wordsAfterEnter.empty() && c.keys.back() != 99)
        {
            EXPECT_EQ (page->list.selectedIndex, -1) << c.what;
            EXPECT_TRUE (page->display.insertMode) << c.what;  // the display keeps the typed number
        }
        page->DisplayMe (0, 1);  // the main view confirms a choice: typing ends
    }
}

// Checks for each kind of filter button that the list content, the list mode and the lit button
// agree.
TEST_F (ProgramSelector, FiltersListTheirProgramsAndLightOneButton)
{
    const auto& bank = *engine->VQ5.ProgramBank;

    // Button 105 must list the programs whose main category is 5.
    press (page->categoryButtons, 105);
    EXPECT_EQ (lit(), std::vector<int> { 105 });
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_GT (page->list.count, 0);
    for (const auto id : page->list.items)
        EXPECT_EQ (bank.getCategory_M (id, 0), 5) << id;

    press (page->bankButtons, 1);  // USER: the factory banks hold no user programs
    EXPECT_EQ (lit(), std::vector<int> { 1 });
    EXPECT_EQ (page->list.count, 0);
    EXPECT_EQ (page->listMode, BLM_BANK);

    // Button 0 brings the 1024 factory programs, numbered from 1, so the last entry equals the
    // count.
    press (page->bankButtons, 0);
    EXPECT_EQ (lit(), std::vector<int> { 0 });
    EXPECT_EQ (page->list.count, 1024);
    EXPECT_EQ (page->list.items.getLast(), 1024);

    // A category is lit first, so button 200 has to put that light out and refill the list as well
    // as light itself.
    press (page->categoryButtons, 110);
    press (page->bankButtons, 200);
    EXPECT_EQ (lit(), std::vector<int> { 200 });
    EXPECT_EQ (page->listMode, BLM_EXISTING);
    EXPECT_EQ (page->list.count, 1024);
    EXPECT_TRUE (taken().empty());  // filtering chooses nothing
}

TEST_F (ProgramSelector, TheLitButtonFollowsTheListHoweverTheListChanges)
{
    // Each step changes the list by another way than its own button; the lit button names the list.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        int listMode;
        std::vector<int> litAfter;
    };
    // The steps build on one another. Each starts with a different button lit from the one it must
    // end with, so a light that failed to follow would show at once.
    const Step steps[] = {
        {"a category pressed", [&] { press (page->categoryButtons, 105); }, BLM_CATEGORY, {105}},
        {"shown again by the main view", [&] { showAsTheMainViewDoes (0, 1); }, BLM_EXISTING, {200}},
        {"USER pressed", [&] { press (page->bankButtons, 1); }, BLM_BANK, {1}},
        {"a typed number entered",
         [&]
         {
             press (page->keypad, 7);
             press (page->keypad, 100);
         },
         BLM_EXISTING,
         {200}},
        {"another category pressed", [&] { press (page->categoryButtons, 102); }, BLM_CATEGORY, {102}},
        {"a written program chosen in USER", [&] { page->SelectUserItem (1); }, BLM_BANK, {1}},
    };
    for (const auto& step : steps)
    {
        step.change();
        EXPECT_EQ (page->listMode, step.listMode) << step.what;
        EXPECT_EQ (lit(), step.litAfter) << step.what;
    }
    // Entering the number and choosing the user program both send words that are not the subject
    // here; they are dropped.
    taken();
}

// Presses the function buttons through their place in the array and compares the complete word
// each one sends.
TEST_F (ProgramSelector, FunctionButtonsAreToldApartByTheirPlace)
{
    const auto program = 300;
    // The program number is stored in the channel's parameter row 11, where INFO finds it: its
    // word carries 300 in the third field. Channel 2 is used so that the channel field differs
    // from its usual 0.
    engine->Params.setValue (ParamTable::channelRow (2, 11), program);
    showAsTheMainViewDoes (2, program);

    auto& f = page->functionButtons;
    struct Case
    {
        int place;
        std::vector<Word> words;
    };
    const Case cases[] = {
        { iPrgSelClass::editPlace, { { 15, 11, 0, 2, 0 } } },
        { iPrgSelClass::infoPlace, { { 16, 11, program, 2, 0 } } },
        { iPrgSelClass::parametersPlace, { { 25, 11, 0, 2, 0 } } },
        { iPrgSelClass::closePlace, { { 13, 0, 0, 0, 0 } } },
    };
    for (const auto& c : cases)
    {
        f[c.place]->Action();
        EXPECT_EQ (taken(), c.words) << c.place;
    }
    // The CLOSE button is hidden on this page, although its action still sends the close word when
    // called.
    EXPECT_FALSE (f[iPrgSelClass::closePlace]->isVisible());

    // Without a program behind the channel's number, EDIT and INFO stay silent; PARAMETERS still asks.
    engine->Params.setValue (ParamTable::channelRow (2, 11), 1500);
    f[iPrgSelClass::editPlace]->Action();
    f[iPrgSelClass::infoPlace]->Action();
    f[iPrgSelClass::parametersPlace]->Action();
    // Three presses give one word, and it is the one from PARAMETERS.
    EXPECT_EQ (taken(), (std::vector<Word> { { 25, 11, 0, 2, 0 } }));

    f[iPrgSelClass::favoritesPlace]->Action();
    ASSERT_NE (page->favorites, nullptr);
    EXPECT_TRUE (page->favorites->isVisible());
    // The overlay lies over the whole page, in the page's own coordinates.
    EXPECT_EQ (page->favorites->getBounds(), page->getLocalBounds());
    EXPECT_TRUE (taken().empty());
}

// Calls the listener directly with a press code and then a release code. Two notifications must
// give a single request, otherwise one click would ask for the view twice.
TEST_F (ProgramSelector, OneClickOnTheDisplayAsksOnceForTheProgramView)
{
    page->display.mouseCode = 501;
    page->changeListenerCallback (&page->display);
    page->display.mouseCode = 506;  // the release
    page->changeListenerCallback (&page->display);
    EXPECT_EQ (taken(), (std::vector<Word> { { 25, 11, 0, 0, 0 } }));
}

TEST_F (ProgramSelector, WheelAndStepKeysSendEveryStepAlsoAtTheEnds)
{
    // One step may send several words, and the chosen program is the last. With no word at all the
    // result is a default one, which does not match the expected choice.
    auto lastWord = [this] {
        const auto words = taken();
        return words.empty() ? Word {} : words.back();
    };

    // The fixture selected program 1, so wheel value 1 leads to program 2 and value 0 back to
    // program 1.
    page->wheel.SetValue (1);
    EXPECT_EQ (lastWord(), chosen (2));
    page->wheel.SetValue (0);
    EXPECT_EQ (lastWord(), chosen (1));
    press (page->keypad, 200);  // at the top already: the same program again
    EXPECT_EQ (lastWord(), chosen (1));

    // Jumps to the other end of the list without stepping there, and drops anything that sent.
    page->list.SelectItem (1024, false);
    taken();
    // 201 steps down the list and 200 up. At 1024 there is nothing below, so the same program is
    // sent again; the step up then gives 1023.
    press (page->keypad, 201);
    EXPECT_EQ (lastWord(), chosen (1024));
    press (page->keypad, 200);
    EXPECT_EQ (lastWord(), chosen (1023));
}

TEST_F (ProgramSelector, TheDisplayShowsTheChannelsProgram)
{
    // Finds the first program for which HW7on is true. The value 0 means none found yet, which
    // works because program numbers start at 1, and it also ends the loop.
    int organ = 0;
    for (int id = 1; id <= 1024 && organ == 0; ++id)
        if (engine->VQ5.ProgramBank->HW7on (id, 0))
            organ = id;
    ASSERT_GT (organ, 0);

    const auto& bank = *engine->VQ5.ProgramBank;
    // The organ program comes last on purpose: the checks after the loop expect it to be still on
    // the display.
    for (const auto program : { 300, organ })
    {
        page->DisplayMe (0, program);
        const auto& d = page->display;
        EXPECT_EQ (d.number, program);
        EXPECT_EQ (d.name, bank.GETNAME (program, 0));
        EXPECT_EQ (d.mainCategory, bank.getCategory_M (program, 0));
        EXPECT_EQ (d.line2, DataMBHolderClass::CategoryPrg_M (d.mainCategory));
        // Channels count from 0 inside and from 1 on the display.
        EXPECT_EQ (d.line3, "Ch. 1");
        EXPECT_EQ (d.line4, program == organ ? "HW7" : "ZOLT");
    }

    // The page belongs to channel 0. A program for channel 5 and a change of another row of
    // channel 0 must both leave the display as it is.
    page->DisplayMe (5, 12);  // another channel
    EXPECT_EQ (page->display.number, organ);
    page->Parameter_Change (ParamTable::channelRow (5, 11), 12);
    page->Parameter_Change (ParamTable::channelRow (0, 10), 12);  // the level, not the program
    EXPECT_EQ (page->display.number, organ);
    // Row 11 of the page's own channel is the one change that reaches the display.
    page->Parameter_Change (ParamTable::channelRow (0, 11), 12);
    EXPECT_EQ (page->display.number, 12);
}

TEST_F (ProgramSelector, FavouritesRecallAssignAndHandUpSetups)
{
    // Each entry gives the slot, its kind and its number: slot 0 holds program 12, and slot 1, of
    // kind 1, holds setup 3.
    writeFavourites ({ { 0, 0, 12 }, { 1, 1, 3 } });
    page->ShowFavorites();
    auto& slots = page->favorites->slots;

    slots[0]->mouseDown_ACT();
    slots[0]->mouseUp_ACT();
    EXPECT_EQ (taken(), (std::vector<Word> { moved (12), chosen (12) }));
    EXPECT_TRUE (slots[0]->selected);

    // A setup is handed upward in a word of its own and not chosen here, so the selection stays on
    // slot 0, whose program is still the current one.
    slots[1]->mouseDown_ACT();
    slots[1]->mouseUp_ACT();
    EXPECT_EQ (taken(), (std::vector<Word> { { 24, 11, 1, 0, 3 } }));
    EXPECT_TRUE (slots[0]->selected);
    EXPECT_FALSE (slots[1]->selected);

    // A long press: the press acts as a tap on the empty slot, the held second asks for the value entry.
    slots[5]->mouseDown_ACT();
    EXPECT_TRUE (taken().empty());
    EXPECT_TRUE (slots[5]->selected);
    // Calls the timer directly in place of holding the button for the time it needs.
    slots[5]->timerCallback();
    EXPECT_EQ (taken(), (std::vector<Word> { { 19, 11, 0, 0, 0 } }));
    EXPECT_FALSE (slots[5]->selected);
    slots[5]->mouseUp_ACT();

    // The touch value entry answers: slot 5 holds program 40, which is chosen.
    testsupport::typeOnTouchEntry (*engine, page->favorites->assign, 40);
    EXPECT_EQ (taken(), (std::vector<Word> { moved (40), chosen (40) }));
    auto file = favouritesFileBytes();
    // The bytes are read by position below, so a shorter file has to stop the test here.
    ASSERT_EQ (file.size(), 96u);
    // A slot takes three bytes, so slot 5 starts at byte 15 and its last byte, 17, holds the 40.
    // With 96 bytes the file has room for 32 slots.
    EXPECT_EQ (std::vector<int> (file.begin() + 15, file.begin() + 18), (std::vector<int> { 0, 0, 40 }));
    EXPECT_EQ (slots[5]->display->number, 40);

    // Assigning 0 empties the slot and chooses nothing.
    page->favorites->assign.setValue (0, true, true);
    EXPECT_TRUE (taken().empty());
    EXPECT_EQ (favouritesFileBytes()[17], 0);

    // Closing hides the overlay and also parks it outside the page with no size.
    page->favorites->closeButton.Action();
    EXPECT_FALSE (page->favorites->isVisible());
    EXPECT_EQ (page->favorites->getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
}

TEST_F (ProgramSelector, AWrittenUserProgramIsChosenInTheUserList)
{
    auto& bank = *engine->VQ5.getBank (OBJ_PROGRAM);
    // Copies program 1 to 1030, just above the 1024 factory numbers, so the user list has exactly
    // one entry.
    ASSERT_TRUE (bank.SetItemX (1030, bank.GetItem (1)));

    page->SelectUserItem (1030);
    EXPECT_EQ (taken(), (std::vector<Word> { moved (1030), chosen (1030) }));
    EXPECT_EQ (page->listMode, BLM_BANK);
    EXPECT_EQ (page->listArgument, 1);
    EXPECT_EQ (page->list.items, juce::Array<int> { 1030 });
    // The program is listed and chosen, but no row is marked as selected.
    EXPECT_EQ (page->list.selectedIndex, -1);
    EXPECT_EQ (lit(), std::vector<int> { 1 });
}

TEST_F (ProgramSelector, ShowHideAndRestoreRecordThePage)
{
    // A known code is put in first, so the test can see ShowMe move it to PreviousPanelCode and
    // set 122 for this page.
    engine->CurrentPanelCode = 113;
    page->ShowMe (4, 16, 126, 992, 642);
    EXPECT_EQ (engine->CurrentPanelCode, 122);
    EXPECT_EQ (engine->PreviousPanelCode, 113);
    EXPECT_EQ (page->channel, 4);
    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 126, 992, 642));

    page->HideMe();
    EXPECT_FALSE (page->isVisible());
    EXPECT_FALSE (page->visibility.shown);
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
    EXPECT_EQ (engine->CurrentPanelCode, 122);  // hiding leaves the codes alone

    // Stands for another page having been shown meanwhile. RestoreMe takes no arguments, so the
    // place must come from the last ShowMe, and 114 must become the previous code.
    engine->CurrentPanelCode = 114;
    page->RestoreMe();
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 126, 992, 642));
    EXPECT_TRUE (page->visibility.shown);
    EXPECT_EQ (engine->CurrentPanelCode, 122);
    EXPECT_EQ (engine->PreviousPanelCode, 114);
}

TEST_F (ProgramSelector, RendersWithItsFavourites)
{
    showAsTheMainViewDoes (0, 300);
    press (page->categoryButtons, 109);
    page->list.SelectItem (300, false);
    auto image = testsupport::renderComponent (*page);
    testsupport::saveRender (image, "iPrgSelClass");

    // The page is painted (not the transparent render background) and the lit category shows.
    EXPECT_TRUE (testsupport::pixelNear (image, 5, 600, juce::Colour (0xff161616), 24));
    EXPECT_EQ (lit(), std::vector<int> { 109 });

    // The overlay is rendered with programs and a setup in its slots. This picture is just saved;
    // no pixel of it is checked.
    writeFavourites ({ { 0, 0, 300 }, { 1, 1, 5 }, { 6, 0, 1 } });
    page->ShowFavorites();
    testsupport::saveRender (testsupport::renderComponent (*page), "iPrgSelClass_favorites");
}

TEST_F (ProgramSelector, GesturesOnTheRealWindow)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window (1024, 720);
    window.addAndMakeVisible (*page);
    // Puts the page at the window's origin at its normal size, so the click positions below match
    // its layout.
    page->setBounds (0, 0, 992, 642);
    taken();

    // A press on the third row chooses program 3; a press in the scroll bar does not.
    testsupport::mouseClick (*page, { 40 + 100, 24 + 2 * 34 + 10 });
    EXPECT_EQ (taken(), (std::vector<Word> { chosen (3) }));

    // One click on the display asks once for the program view.
    testsupport::mouseClick (*page, { 376 + 100, 22 + 100 });
    EXPECT_EQ (taken(), (std::vector<Word> { { 25, 11, 0, 0, 0 } }));

    // Typing on the keypad and Enter.
    for (const auto place : { 0, 10, 1 })  // "1", "0", "2"
        testsupport::mouseClick (*page, page->keypad[place]->getBounds().getCentre());
    EXPECT_EQ (page->display.insertNum, 102);
    // Place 11 is Enter, as the words that follow show.
    testsupport::mouseClick (*page, page->keypad[11]->getBounds().getCentre());
    EXPECT_EQ (taken(), (std::vector<Word> { moved (102), chosen (102) }));

    // FAVORITES covers the page with the overlay; its CLOSE parks it again.
    testsupport::mouseClick (*page, page->functionButtons[iPrgSelClass::favoritesPlace]->getBounds().getCentre());
    ASSERT_NE (page->favorites, nullptr);
    EXPECT_TRUE (page->favorites->isVisible());
    testsupport::mouseClick (*page, page->favorites->closeButton.getBounds().getCentre());
    EXPECT_FALSE (page->favorites->isVisible());
    // The fixture owns the page, which outlives this local window, so it is taken out before the
    // window goes.
    window.removeChildComponent (page.get());
}

// The panel is kept once the page paints it a second time under one clip; a button shown or hidden
// afterwards adds or drops its shadow at once, on an RGB target (copied from the kept panel there)
// as on an ARGB one, as a page painted afresh in that state shows it.
TEST_F (ProgramSelector, AButtonShownOrHiddenChangesTheKeptPanel)
{
    auto* edit = page->functionButtons[iPrgSelClass::editPlace];
    // Paints into a new cleared image each time, so nothing is left over from an earlier paint and
    // any difference comes from the page itself.
    const auto render = [] (iPrgSelClass& p, juce::Image::PixelFormat format)
    {
        juce::Image image (format, p.getWidth(), p.getHeight(), true);
        juce::Graphics g (image);
        p.paintEntireComponent (g, false);
        return image;
    };
    // The same page goes through all four passes. Hidden comes before shown, so the second pass of
    // each format starts from a panel kept without the button.
    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
        for (const auto shown : { false, true })
        {
            SCOPED_TRACE ((shown ? "shown again, " : "hidden, ") + juce::String (format == juce::Image::RGB ? "RGB" : "ARGB"));
            render (*page, format);
            render (*page, format);
            edit->setVisible (shown);

            // The reference page is prepared like the fixture's page and gets its button state
            // before its first paint, so it has no kept panel from another state.
            iPrgSelClass fresh (*engine);
            fresh.list.SetParams (11, 0);
            fresh.SortBank (BLM_EXISTING, 0);
            fresh.list.SelectItem (1, false);
            fresh.ShowMe (0, 0, 62, 992, 642);
            fresh.DisplayMe (0, 1);
            fresh.functionButtons[iPrgSelClass::editPlace]->setVisible (shown);

            const auto expected = render (fresh, format);
            // Compared twice: the first paint after the change has to be right at once, and so
            // does the next one, which may reuse what the first one kept.
            EXPECT_TRUE (testsupport::samePixels (render (*page, format), expected));
            EXPECT_TRUE (testsupport::samePixels (render (*page, format), expected));
        }
}
