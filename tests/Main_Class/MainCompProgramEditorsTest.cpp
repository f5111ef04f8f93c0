// The main view with the real program editors, the import-layer dialog and the FX-chain edit frame
// in their slots, on a processor linked to the instrument simulator.
#include "FxEditClass.h"
#include "MainViewOnSimulatorFixture.h"
#include "Prg_Copy.h"
#include "ProgramEdit.h"
#include "ProgramHW7Edit.h"
#include "i_Control.h"

namespace
{
    // Each test picks factory programs by what they are rather than by number, chooses them on a
    // channel and opens an editor through the view. The finders are followed by a check that the
    // id is above 0, because an id of 0 counts as nothing found.
    class ProgramEditorsInTheView : public MainViewOnSimulator
    {
    protected:
        int programOfLayers (int count)
        {
            // The HW7on test keeps organ programs out even if one of them reports the wanted
            // number of layers. The count is captured by value.
            return factoryProgram ([count] (const ObjProgramEditClass& p) { return !p.HW7on() && p.NumOfLayers() == count; });
        }

        int organProgram()
        {
            return factoryProgram ([] (const ObjProgramEditClass& p) { return p.HW7on(); });
        }

        /** A standard program of three layers on channel 5 (index 4) and an organ program on
            channel 4 (index 3), as chosen on the instrument. */
        void chooseAStandardAndAnOrganProgram()
        {
            const auto zolt = programOfLayers (3), organ = organProgram();
            // A failed ASSERT leaves only this helper, not the test that called it, so callers
            // follow up with HasFatalFailure before they use the programs.
            ASSERT_GT (zolt, 0);
            ASSERT_GT (organ, 0);
            selectOnChannel (4, zolt);
            selectOnChannel (3, organ);
        }

        /** Opens the editor of a channel's program as the program selector's EDIT does, and waits
            for the answer to its request. */
        void openEditor (int channel)
        {
            announcedAfter (channel, [&] { view->DISPLAY_ProgEdit (true, channel); });
        }
    };
} // namespace

TEST_F (ProgramEditorsInTheView, TheEditorIsChosenByTheProgramsKindAndItsCloseClosesIt)
{
    chooseAStandardAndAnOrganProgram();
    ASSERT_FALSE (HasFatalFailure());

    struct Case
    {
        // The pointers to members name the slots of MainComp, so one loop body can check both
        // editors with the roles of slot and other exchanged.
        int channel;
        PageSlot MainComp::*slot;
        PageSlot MainComp::*other;
        int panelCode;
    };
    for (const auto& c : {Case{4, &MainComp::programEdit, &MainComp::organEdit, 115},
                          Case{3, &MainComp::organEdit, &MainComp::programEdit, 1151}})
    {
        openEditor (c.channel);
        auto& slot = view.get()->*c.slot;
        auto& other = view.get()->*c.other;
        ASSERT_NE (slot.page, nullptr) << c.panelCode;
        EXPECT_TRUE (slot.shown) << c.panelCode;
        EXPECT_TRUE (slot.page->isVisible()) << c.panelCode;
        EXPECT_EQ (slot.page->getBounds(), view->Get_CompDefaultPosition()) << c.panelCode;
        EXPECT_EQ (engine().CurrentPanelCode, c.panelCode);
        EXPECT_FALSE (other.shown) << c.panelCode;
        // On the first pass the organ slot may still be empty. On the second the program editor's
        // page still exists but is hidden, so both states are accepted.
        EXPECT_TRUE (other.page == nullptr || !other.page->isVisible()) << c.panelCode;

        auto* page = dynamic_cast<ProgramEditPage*> (slot.page.get());
        ASSERT_NE (page, nullptr);
        // Channels are counted from 0 inside and from 1 on the display, so index 4 reads "Ch. 5".
        EXPECT_EQ (page->display.line3, "Ch. " + juce::String (c.channel + 1));
        // The close takes effect once the pending messages are dispatched. The page pointer is
        // used again afterwards, so closing must hide the editor and leave the object in its slot.
        page->buttons[0]->Action();
        testsupport::dispatchPending();
        EXPECT_FALSE (slot.shown) << c.panelCode;
        EXPECT_FALSE (page->isVisible()) << c.panelCode;
    }
}

TEST_F (ProgramEditorsInTheView, TheOrganDrawbarsGoToTheInstrumentAndFollowItsController)
{
    const auto organ = organProgram();
    ASSERT_GT (organ, 0);
    selectOnChannel (3, organ);
    openEditor (3);
    auto* page = view->organEdit.as<ProgramHW7Edit>();
    ASSERT_NE (page, nullptr);
    auto& eightFoot = *page->drawbars.drawbars[2];

    // The expected bytes are one control change: 0xB0 plus channel index 3 gives 0xB3, 0x49 is
    // controller 73, and the drawbar's value 90 follows unchanged.
    const auto heard = heardBy ([&] { eightFoot.Send_Change (90); });
    EXPECT_EQ (heard, (std::vector<Bytes>{{0xB3, 0x49, 90}}));

    simulator->playController (3, 73, 33);
    EXPECT_TRUE (testsupport::waitFor ([&] { return eightFoot.value == 33; }));
    // Another channel's controller 73 is not this drawbar's.
    simulator->playController (5, 73, 100);
    // Waiting until channel index 5's value is in the engine's table proves that the message was
    // processed. Without this the check for 33 could pass merely because nothing had arrived yet.
    EXPECT_TRUE (testsupport::waitFor ([&] { return engine().Params.value (ParamTable::controllerRow (5, 73)) == 100; }));
    testsupport::dispatchPending();
    EXPECT_EQ (eightFoot.value, 33);
}

TEST_F (ProgramEditorsInTheView, ValueEntryOfAnOrdinaryControlOpensTheTouchEntryBoundToIt)
{
    const auto zolt = programOfLayers (3);
    ASSERT_GT (zolt, 0);
    selectOnChannel (4, zolt);
    openEditor (4);
    auto* page = view->programEdit.as<ProgramEdit>();
    ASSERT_NE (page, nullptr);

    auto* gain = page->common.controls[ProgComm_CommonCont::OutGain];
    // The request goes from the control to the view as a pending message, so the touch entry's
    // slot may be read only after the dispatch.
    gain->setiPadCntr();
    testsupport::dispatchPending();
    auto* entry = view->touchEntry.as<i_Control>();
    ASSERT_NE (entry, nullptr);
    EXPECT_TRUE (entry->shown);
    EXPECT_EQ (entry->control.getComponent(), gain);

    // The entry sets the control with notification and sending: the edit reaches the instrument.
    const auto heard = heardBy ([&] { gain->setValue (9, true, true); });
    // The count is exact, so a change in how one edit of this control is sent shows up here even
    // when the stored value still comes out right.
    EXPECT_EQ (heard.size(), 7u);
    // The edit buffer holds raw bytes. The cast reads the gain as a signed number, and the wait
    // allows for the time the simulator needs to take the edit.
    EXPECT_TRUE (
        testsupport::waitFor ([&] { return (juce::int8)simulator->programEdit (4)[(size_t)ProgramLayout::outGain] == 9; }));
}

TEST_F (ProgramEditorsInTheView, ImportLayerCopiesALayerOfABankProgramIntoTheChosenLayer)
{
    // The layer counts differ, so these are two different programs. Layer index 2 exists in the
    // destination with its three layers, and layer index 1 is the last one of the source.
    const auto zolt = programOfLayers (3), source = programOfLayers (2);
    ASSERT_GT (zolt, 0);
    ASSERT_GT (source, 0);
    selectOnChannel (4, zolt);
    openEditor (4);
    auto* page = view->programEdit.as<ProgramEdit>();
    ASSERT_NE (page, nullptr);

    // "Copy to Layer 3" as the menu's choice queues word 22 for layer index 2.
    page->Format_Message (22, 11, 2, 4, engine().Get_CUR_PROGRAM (4));
    testsupport::dispatchPending();
    auto* dialog = view->prgCopy.as<Prg_Copy>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (dialog->isVisible());
    // The dialog takes the editor's place, but the editor is only hidden. That is why page can
    // still be used after the dialog closes.
    EXPECT_FALSE (page->isVisible());
    EXPECT_EQ (dialog->channel, 4);
    EXPECT_EQ (dialog->destinationLayer, 2);
    // In a view of 768 the dialog ends where the footer starts.
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (16, 0, 992, 744));

    dialog->Select_PRG (source);
    dialog->layerList.selectedRow = 1;
    const auto heard = heardBy ([&] { dialog->ApplyLayer (1); });
    ASSERT_GE (heard.size(), 2u); // 256-byte pieces, then the page's refresh for the new layer
    const Bytes head{0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, 0x04, 0x01, 0x02, 0x01};
    // Only the first twelve bytes of the first piece are compared here. The layer's content is
    // checked further down by comparing the stored layer with the received one.
    EXPECT_EQ (Bytes (heard[0].begin(), heard[0].begin() + 12), head);
    EXPECT_EQ (heard.back(), commonRequest (4));
    EXPECT_TRUE (dialog->status.getText().endsWith (" - Copied."));

    // Both programs are read back from the simulator, one from its bank and one from channel index
    // 4's edit buffer, so the comparison does not rest on the view's own copy.
    ObjProgramEditClass stored, held;
    stored.SetProgram (simulator->storedProgram (source));
    held.SetProgram (simulator->programEdit (4));
    juce::MemoryBlock copied, layer3;
    stored.GetLayer (1, copied);
    held.GetLayer (2, layer3);
    EXPECT_EQ (layer3, copied);

    // Its CLOSE brings the edit page back.
    dialog->buttons[0]->Action();
    testsupport::dispatchPending();
    // Unlike the editors, the dialog leaves its slot empty when it closes, so the dialog pointer
    // must not be used from here on.
    EXPECT_EQ (view->prgCopy.page, nullptr);
    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (engine().CurrentPanelCode, 115);
}

TEST_F (ProgramEditorsInTheView, TheFxChainEditFrameOpensInTheMainAreaAndItsCloseClosesIt)
{
    const auto zolt = programOfLayers (3);
    ASSERT_GT (zolt, 0);
    selectOnChannel (4, zolt);
    openEditor (4);

    // The frame opens over the program editor, so the editor's code 115 must move to
    // PreviousPanelCode while 1171 becomes the current one.
    view->show_FXEDIT (true, 6, 4, 17);
    auto* frame = view->fxEdit.as<FxEditClass>();
    ASSERT_NE (frame, nullptr);
    EXPECT_TRUE (frame->isVisible());
    EXPECT_EQ (frame->getBounds(), view->Get_CompDefaultPosition());
    EXPECT_EQ (engine().CurrentPanelCode, 1171);
    EXPECT_EQ (engine().PreviousPanelCode, 115);
    EXPECT_EQ (frame->slot, 6);
    EXPECT_EQ (frame->chain, 17);

    // A SafePointer turns null when its component is deleted. It has to be made before the close,
    // since the plain frame pointer would then dangle and could not show that the frame is gone.
    const juce::Component::SafePointer<FxEditClass> closed (frame);
    frame->buttons[frame->closeIndex]->Action();
    testsupport::dispatchPending();
    EXPECT_EQ (view->fxEdit.page, nullptr);
    EXPECT_FALSE (view->fxEdit.shown);
    EXPECT_EQ (closed.getComponent(), nullptr);
}

TEST_F (ProgramEditorsInTheView, AResizeLaysTheShownPageOutAgainAndAsksTheInstrumentNothing)
{
    chooseAStandardAndAnOrganProgram();
    ASSERT_FALSE (HasFatalFailure());

    struct Case
    {
        const char* page;
        std::function<void()> open;
        PageSlot MainComp::*slot;
    };
    // The openers capture by reference and run later inside the loop, one page at a time. Each
    // entry pairs an opener with the slot in which its page must appear.
    const Case cases[] = {
        {"program editor", [&] { openEditor (4); }, &MainComp::programEdit},
        {"organ program editor", [&] { openEditor (3); }, &MainComp::organEdit},
        {"program selector", [&] { view->DISPLAY_ProgSel (true); }, &MainComp::prgSel},
        {"mixer", [&] { view->DISPLAY_Mixer (true); }, &MainComp::mixer},
        {"CONTROLS", [&] { view->DISPLAY_Kontrols (true); }, &MainComp::kontrols},
        {"setup selector", [&] { view->DISPLAY_MultiSel (true); }, &MainComp::stpSel},
    };
    for (const auto& c : cases)
    {
        heardBy (c.open); // whatever opening the page asks has been answered
        auto& slot = view.get()->*c.slot;
        ASSERT_TRUE (slot.shown) << c.page;

        // A drag on the window's corner: many sizes in a row.
        const auto heard = heardBy (
            [&]
            {
                for (const auto& size :
                     {juce::Point<int> (1040, 780), juce::Point<int> (1100, 820), juce::Point<int> (1180, 900)})
                {
                    view->setSize (size.x, size.y);
                    // Dispatching after each size lets any request that a layout has put off go
                    // out while heardBy is still listening.
                    testsupport::dispatchPending();
                }
            });
        EXPECT_TRUE (heard.empty()) << c.page << " sent " << heard.size() << " messages";
        EXPECT_TRUE (slot.page->isVisible()) << c.page;
        // The last size of the drag counts: 1180 less 32 gives a page 1148 wide.
        EXPECT_EQ (slot.page->getWidth(), 1180 - 32) << c.page; // the main area's width
        // Going back to the starting size means that the next page is opened at 1024 by 768 and
        // meets the same three changes of size.
        view->setSize (1024, 768);
    }
}
