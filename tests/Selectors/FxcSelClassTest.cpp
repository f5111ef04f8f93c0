/*
 * Drives the effects chain selector the way its owner does: open it for a channel, a slot and a
 * chain, then press type, function and keypad buttons. Results are read from the list, the
 * display, the engine's panel codes and the page's own message queue, which taken() dispatches,
 * copies and clears. Opening already leaves one word in that queue, so tests that compare later
 * words empty it first. The last two tests check the centred layout and the painting at two
 * widths.
 */
#include "FxcSelClass.h"
#include "RenderSupport.h"
#include "SelectorTestSupport.h"

using selectortest::Word;

namespace
{
    class FxChainSelector : public selectortest::EngineFixture
    {
    protected:
        /** What an owner does to open the selector for a channel's slot with a chain. */
        void open (int channel, int slot, int chain, int width = 992)
        {
            // Each call builds a fresh page, so a test that loops over widths carries nothing from
            // one case to the next.
            page = std::make_unique<FxcSelClass> (*engine, true);
            page->MakeBanks (slot);
            page->list->SetParams (slot, channel);
            // The list is filled before the chain is selected, so the chain is among its items.
            page->SortBank (BLM_EXISTING, 0);
            page->list->SelectItem (chain, false);
            page->FxcShowMe (channel, slot, 16, 64, width, 684, chain);
        }

        std::vector<Word> taken()
        {
            // Words are still pending right after a press; without this dispatch the queue could
            // look empty too early.
            testsupport::dispatchPending();
            std::vector<Word> words;
            for (const auto w : page->messages)
                words.push_back (selectortest::fieldsOf (w));
            page->messages.clear();
            return words;
        }

        NrvBut* type (const juce::String& caption)
        {
            for (auto* b : page->typeButtons)
                if (b->caption == caption)
                    return b;
            // Callers use the result at once, so a caption passed in has to match a button
            // exactly.
            return nullptr;
        }

        std::unique_ptr<FxcSelClass> page;
    };
}

TEST_F (FxChainSelector, OpensOnTheSlotsChainWithItsChannelAndSlot)
{
    // A known code to leave from: after opening, it must turn up as the previous panel.
    engine->CurrentPanelCode = 115;
    open (3, 6, 5);
    // The slot fills both kEdit and kIndex, and the chain is the value. Opening sends 14 but no 7,
    // so it does not count as a choice.
    EXPECT_EQ (taken(), (std::vector<Word> { { 14, 6, 6, 3, 5 } }));
    EXPECT_EQ (page->list->selectedValue, 5);
    EXPECT_EQ (page->display.number, 5);
    EXPECT_EQ (page->display.name, engine->VQ5.getBank (OBJ_FXCHAIN)->GetObjName (5));
    // Channels are numbered from 0 inside and from 1 on screen, so channel 3 reads as 4.
    EXPECT_EQ (page->display.line3, "Ch. 4   AUX 2");
    EXPECT_EQ (engine->CurrentPanelCode, 117);
    EXPECT_EQ (engine->PreviousPanelCode, 115);

    // Slots 0, 3 and 6 have names. A slot without one, such as 11, empties the whole text, the
    // channel included.
    const std::tuple<int, int, const char*> slots[] = { { 0, 0, "Ch. 1   Insert" }, { 15, 3, "Ch. 16   AUX 1" }, { 2, 6, "Ch. 3   AUX 2" }, { 2, 11, "" } };
    for (const auto& [channel, slot, text] : slots)
        EXPECT_EQ (FxcSelClass::slotText (channel, slot), juce::String (text));

    // Another channel or slot leaves the display alone.
    page->UpdateMe (2, 6, 9);
    // The call before this one differs only in the channel, this one only in the slot, so each
    // half of the comparison is tried alone.
    page->UpdateMe (3, 3, 9);
    EXPECT_EQ (page->display.number, 5);
    page->UpdateMe (3, 6, 9);
    EXPECT_EQ (page->display.number, 9);

    testsupport::saveRender (testsupport::renderComponent (*page), "FxcSelClass");
}

TEST_F (FxChainSelector, TypesListTheChainsFiledUnderThem)
{
    open (0, 0, 1);
    auto* reverb = type ("Reverb");
    reverb->Action();
    EXPECT_TRUE (reverb->value);
    const auto filed = engine->VQ5.FXChain->Get_FXBoxType ("Reverb");
    // Two empty lists would compare equal, so the type must have chains for the next check to mean
    // something.
    ASSERT_FALSE (filed.isEmpty());
    EXPECT_EQ (page->list->items, filed);

    type ("Delay")->Action();
    // Pressing another type both replaces the list and puts out the earlier button.
    EXPECT_FALSE (reverb->value);
    EXPECT_EQ (page->list->items, engine->VQ5.FXChain->Get_FXBoxType ("Delay"));

    // "------" is not connected.
    page->typeButtons[0]->Action();
    EXPECT_EQ (page->list->items, engine->VQ5.FXChain->Get_FXBoxType ("Delay"));
    EXPECT_FALSE (page->typeButtons[0]->value);

    type ("ALL")->Action();
    // ALL fills the list from the same call that opening uses, not from the types.
    EXPECT_EQ (page->list->items, engine->VQ5.getBank (OBJ_FXCHAIN)->PopulateBanks (BLM_EXISTING, 0));
    EXPECT_TRUE (taken().size() == 1);  // only the opening's 14
}

TEST_F (FxChainSelector, TheLitTypeNamesTheListShown)
{
    // Collects every lit caption instead of asking one button, so a second lit button fails the
    // comparison too.
    const auto litCaptions = [this]
    {
        juce::StringArray captions;
        for (auto* b : page->typeButtons)
            if (b->value)
                captions.add (b->caption);
        return captions;
    };

    open (0, 0, 1);
    EXPECT_EQ (litCaptions(), juce::StringArray ("ALL")); // opened on the whole bank
    type ("Reverb")->Action();
    EXPECT_EQ (litCaptions(), juce::StringArray ("Reverb"));

    // A typed number lists the whole bank again: ALL is lit, Reverb no longer.
    page->ManualEntry (1);
    // The digit is only collected; Enter looks the number up, and that is when the whole bank is
    // listed.
    page->ManualEntry (SelectorButtons::enterKey);
    EXPECT_EQ (litCaptions(), juce::StringArray ("ALL"));

    type ("Delay")->Action();
    page->SortBank (BLM_EXISTING, 0); // the owner opens the selector again
    EXPECT_EQ (litCaptions(), juce::StringArray ("ALL"));
    // Dispatches what is still pending while the page exists; the words do not matter here.
    taken();
}

TEST_F (FxChainSelector, SelectNoneAndCloseAreToldApartByObject)
{
    open (3, 6, 5);
    taken();
    page->functionButtons[FxcSelClass::selectNonePlace]->Action();
    // Choosing nothing is a 7 word with value 0 and no 14 before it. The selection in the list
    // stays on chain 5.
    EXPECT_EQ (taken(), (std::vector<Word> { { 7, 6, 6, 3, 0 } }));
    EXPECT_EQ (page->list->selectedValue, 5);

    page->functionButtons[FxcSelClass::closePlace]->Action();
    // Closing carries neither channel nor slot, so the owner has only the call type 13 to go by.
    EXPECT_EQ (taken(), (std::vector<Word> { { 13, 0, 0, 0, 0 } }));

    // Digits 1 to 9 stand at places 0 to 8, hence k - 1; Enter has id 100 but stands at place 11.
    // The three presses type 12.
    for (int k : { 1, 2, 100 })
        page->keypad[k == 100 ? 11 : k - 1]->Action();
    EXPECT_EQ (taken(), (std::vector<Word> { { 14, 6, 6, 3, 12 }, { 7, 6, 6, 3, 12 } }));
}

TEST_F (FxChainSelector, TheLayoutIsCentredAndCloseSitsBottomRight)
{
    // Both offsets follow (width - 1010) / 2: 992 gives -9 and 1050 gives 20. In the narrower view
    // the layout starts left of the view's edge.
    const std::pair<int, int> cases[] = { { 992, -9 }, { 1050, 20 } };
    for (const auto& [width, x] : cases)
    {
        open (0, 3, 1, width);
        EXPECT_EQ (page->origin.x, x) << width;
        // From here on each expected x is a design place plus the same offset, so a control that
        // is not moved with the others fails at one of the widths.
        EXPECT_EQ (page->list->getPosition(), juce::Point<int> (36 + x, 36)) << width;
        EXPECT_EQ (page->display.getPosition(), juce::Point<int> (386 + x, 44)) << width;
        EXPECT_EQ (page->wheel.getPosition(), juce::Point<int> (660 + x, 28)) << width;
        EXPECT_EQ (page->keypad[0]->getBounds(), juce::Rectangle<int> (786 + x, 28, 45, 34)) << width;
        EXPECT_EQ (page->keypad[11]->getBounds(), juce::Rectangle<int> (900 + x, 136, 45, 34)) << width;
        EXPECT_EQ (page->keypad[12]->getBounds(), juce::Rectangle<int> (716 + x, 136, 45, 34)) << width;  // step forward
        EXPECT_EQ (page->typeButtons[7]->getBounds(), juce::Rectangle<int> (370 + 84 + x, 360, 72, 36)) << width;
        EXPECT_EQ (page->typeButtons[18]->getBounds(), juce::Rectangle<int> (370 + x, 242, 68, 34)) << width;
        // The y is the view's height, 684, less 70, which gives 614; the x moves with the centred
        // layout.
        EXPECT_EQ (page->functionButtons[FxcSelClass::closePlace]->getBounds(),
                   juce::Rectangle<int> (930 + x, 684 - 70, 60, 36))
            << width;
    }
}

TEST_F (FxChainSelector, AShownSelectorCoversItsWholeAreaSoNothingBeneathIsPainted)
{
    // Opaque, the view paints nothing of the pages under it: its own paint must leave no pixel of
    // its area uncovered, at any width the layout is centred in.
    for (const auto width : { 992, 1050 })
    {
        open (0, 3, 1, width);
        EXPECT_TRUE (page->isOpaque()) << width;
        const auto picture = testsupport::renderComponent (*page);
        // Pixels are counted rather than asserted one by one, so a gap gives a single failure that
        // tells its size.
        int seeThrough = 0;
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                seeThrough += picture.getPixelAt (x, y).getAlpha() < 255 ? 1 : 0;
        EXPECT_EQ (seeThrough, 0) << width;
    }
}
