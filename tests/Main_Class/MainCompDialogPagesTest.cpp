#include "ViewOnSimulatorFixture.h"

#include "EditrixAudioProcessorEditor.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SimulatorObjects.h"
#include "StandInPages.h"
#include "StpSelClass.h"
#include "UpdHostCont.h"
#include "WriteSnd.h"
#include "iPrgSelClass.h"

#include <map>

namespace
{
    using Bytes = std::vector<int>;

    /** The main view on the simulator with USER programs 1025-1030 taken on both sides, and a
        recording stand-in for the editor whose WRITE opens the dialog. */
    class WriteInTheView : public ViewOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            ViewOnSimulatorTest::SetUp();
            startOnSimulator();
            // The simulator's bank and the view's list must agree: six programs here, 1025 to 1030
            // in the next call. That makes 1031 the first free number, which the program test
            // expects as the proposed destination.
            simulator->withObjects ([] (testsupport::SimulatorObjects& o) { o.fillUserBank (OBJ_PROGRAM, 6); });
            addUserObjects (OBJ_PROGRAM, 1025, 1030);
        }

        MidiCntrState& engine() { return processor->engine; }

        /** The editor of a channel is up (a stand-in) and asks for the write dialog (word 20). */
        WriteSnd* writeFromTheEditor (PageSlot MainComp::*editorSlot, const std::string& name, int code, int kind, int channel, int id)
        {
            auto& editor = (*view).*editorSlot;
            testsupport::plugStandIn (*view, editor, name, code, log);
            // The kind picks the route: 11 selects the channel and opens the program editor on it,
            // while any other value, such as 114 for a setup, goes through multi mode.
            if (kind == 11)
            {
                view->Change_CHANNEL (channel);
                view->DISPLAY_ProgEdit (true, channel);
            }
            else
            {
                // Multi mode, and EDIT on the setup selector.
                view->Action_AppBar (302);
                // The mode change has to be worked off before the setup selector is looked up. If
                // no selector is there, the editor is not opened and the request is still posted.
                testsupport::dispatchPending();
                if (auto* selector = view->stpSel.as<StpSelClass>())
                    selector->functionButtons[StpSelClass::editPlace]->Action();
            }
            // The mode changes ignore the instrument for two seconds: over before the read-back.
            engine().timerCallback();
            testsupport::standIn (editor)->post ({ makeStateMessage64 (20, 0, kind, channel, id) });
            // Null when the slot holds no write dialog, so callers assert on the result before
            // using it.
            return view->write.as<WriteSnd>();
        }

        /** WRITE, then the read-back as the dialog's timer starts it; waits until the read-back ends. */
        bool writeAndReadBack (WriteSnd& dialog)
        {
            dialog.buttons[WriteSnd::WriteButton]->Action();
            // A timer that is not running after WRITE means no read-back will follow, so this
            // fails at once instead of waiting out the eight seconds.
            if (! dialog.isTimerRunning())
                return false;
            dialog.timerCallback();
            // The read-back ends in one of two ways: the slot is emptied on success, or the
            // progress goes away while the dialog stays. The slot is tested first, so the dialog
            // is not touched once it has been closed. True means ended, not succeeded.
            const auto ended = testsupport::waitFor ([&] { return view->write.page == nullptr || dialog.progress == nullptr; }, 8000);
            testsupport::dispatchPending();
            return ended;
        }

    };
}

TEST_F (WriteInTheView, AProgramWrittenFromItsEditorIsStoredReadBackAndChosenInTheUserList)
{
    ZQ8_REQUIRE_DISPLAY();
    // The view needs a real window here, because isShowing is true only for a component inside a
    // visible one.
    testsupport::TestWindow window (1024, 798);
    window.addAndMakeVisible (*view);
    view->setTopLeftPosition (0, 0);

    auto* dialog = writeFromTheEditor (&MainComp::programEdit, "programEdit", 115, 11, 4, 5);
    ASSERT_NE (dialog, nullptr);
    testsupport::dispatchPending (100);
    EXPECT_TRUE (dialog->isShowing());
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (16, 0, 992, 768));
    EXPECT_EQ (dialog->display.number, 1031);
    EXPECT_EQ (dialog->grid->selectedValue, 1031);

    // RENAME, then the main category "PIANO", which goes to the instrument at once.
    dialog->buttons[WriteSnd::RenameButton]->Action();
    ASSERT_NE (dialog->renameBox, nullptr);
    dialog->renameBox->editor.setText ("Night Keys");
    dialog->renameBox->okButton.Action();
    const auto edits = simulator->edits().size();
    {
        // The menu answer must be in place before the button opens the menu; it picks item 1 and
        // ends with this block.
        testsupport::MenuAnswer answer (1);
        dialog->buttons[WriteSnd::MainCategoryButton]->Action();
        EXPECT_TRUE (answer.answered());
    }
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->edits().size() > edits; }));
    EXPECT_EQ (simulator->edits().back(), (testsupport::InstrumentSimulator::ParameterEdit { 4, 1, 0, 0, 0, 0, 1 }));
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_write_program");

    // The log's size before WRITE is the index of the first message sent after it, which is
    // compared below with the expected store message.
    const auto heard = simulator->heard().size();
    ASSERT_TRUE (writeAndReadBack (*dialog));
    ASSERT_TRUE (simulator->waitForHeard (heard + 1));
    Bytes store { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x08, 0x07, 0x04, 0x00, 0x00, 0x11 };
    // The name travels as exactly sixteen characters: "Night Keys" has ten, so six spaces fill it
    // up. With twelve bytes before it and three after, the message is 31 bytes long.
    for (auto c : juce::String ("Night Keys      "))
        store.push_back ((int) c);
    store.insert (store.end(), { 0x00, 0x00, 0xF7 });
    EXPECT_EQ (simulator->heard()[heard], store);

    // The dialog and the editor are closed; the selector shows the USER list and 1031 is chosen.
    EXPECT_EQ (view->write.page, nullptr);
    EXPECT_FALSE (engine().TransferFlag);
    // The engine's own bank must carry the new name too, not just the instrument; trimEnd takes
    // off the filling spaces.
    EXPECT_EQ (engine().VQ5.getBank (OBJ_PROGRAM)->GetObjName (1031).trimEnd(), "Night Keys");
    EXPECT_TRUE (logged ("programEdit hide"));
    EXPECT_FALSE (view->programEdit.shown);
    auto* selector = view->prgSel.as<iPrgSelClass>();
    ASSERT_NE (selector, nullptr);
    EXPECT_TRUE (selector->visibility.shown);
    EXPECT_TRUE (selector->bankButtons[1]->value);  // USER
    EXPECT_EQ (selector->list.items.getFirst(), 1025);
    // The choice reaches the simulator asynchronously. Only after it has arrived and pending
    // messages are handled is the selector's display read.
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (4) == 1031; }));
    testsupport::dispatchPending();
    EXPECT_EQ (selector->display.numberText, "1031");
    EXPECT_EQ (selector->display.name.trimEnd(), "Night Keys");

    // The view belongs to the fixture and outlives this local window, so it is taken out before
    // the window is destroyed.
    window.removeChildComponent (view.get());
}

TEST_F (WriteInTheView, ASetupWrittenFromTheSetupEditorEndsInMultiModeWithTheSetupChosen)
{
    auto* dialog = writeFromTheEditor (&MainComp::setupEdit, "setupEdit", 114, 114, 0, 2);
    ASSERT_NE (dialog, nullptr);
    // Copied now because the dialog is closed by the time the number is needed. SetUp fills
    // programs only, so the test asks just for a number from 1025 up, not for a particular one.
    const auto destination = dialog->display.number;
    ASSERT_GE (destination, 1025);
    dialog->buttons[WriteSnd::RenameButton]->Action();
    dialog->renameBox->editor.setText ("Stage Split");
    dialog->renameBox->okButton.Action();

    // Counts the matching mode edits instead of looking for one, since opening the setup editor
    // already went through multi mode. Only a count higher than the one taken before WRITE proves
    // that the write itself sent the mode again.
    const auto modeRuns = [&] {
        int count = 0;
        for (const auto& e : simulator->edits())
            count += e.domain == 12 && e.param == 11 && e.value == 2 ? 1 : 0;
        return count;
    };
    const auto before = modeRuns();
    ASSERT_TRUE (writeAndReadBack (*dialog));

    EXPECT_EQ (view->write.page, nullptr);
    EXPECT_FALSE (view->setupEdit.shown);
    EXPECT_EQ (engine().VQ5.getBank (OBJ_SETUP)->GetObjName (destination).trimEnd(), "Stage Split");
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeRuns() > before; }));
    EXPECT_EQ (engine().Params.value (2305), 2);
    auto* selector = view->stpSel.as<StpSelClass>();
    ASSERT_NE (selector, nullptr);
    EXPECT_TRUE (selector->visibility.shown);
    EXPECT_TRUE (selector->bankButtons[1]->value);  // USER
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedSetup() == destination; }));
    testsupport::dispatchPending();
    EXPECT_EQ (selector->display.numberText, juce::String (destination));
}

TEST_F (WriteInTheView, ARefusedReadBackKeepsTheDialogOpenWithoutWordTwentySix)
{
    auto* dialog = writeFromTheEditor (&MainComp::programEdit, "programEdit", 115, 11, 4, 5);
    ASSERT_NE (dialog, nullptr);
    // Armed after the dialog is open and just before WRITE, so the refusal meets the dialog's own
    // transfer and not earlier traffic.
    simulator->withObjects ([] (testsupport::SimulatorObjects& o) { o.refuseNext (NACK_NO_MEM_TO_PROCESS); });
    // Also true for a refused read-back: the progress is gone although the dialog is still in its
    // slot.
    ASSERT_TRUE (writeAndReadBack (*dialog));

    EXPECT_EQ (view->write.as<WriteSnd>(), dialog);
    EXPECT_TRUE (dialog->messages.isEmpty());
    EXPECT_FALSE (engine().TransferFlag);
    EXPECT_EQ (dialog->notice, "The write was not confirmed.");
    EXPECT_TRUE (view->programEdit.shown);

    // CANCEL closes the dialog only.
    dialog->buttons[WriteSnd::CancelButton]->Action();
    testsupport::dispatchPending();
    EXPECT_EQ (view->write.page, nullptr);
    EXPECT_TRUE (view->programEdit.shown);
}

//==================================================================================================
// The host program-slot dialog

TEST_F (ViewOnSimulatorTest, TheHostDialogFollowsHostProgramChangesAndStoresTheLiveArrangement)
{
    // This test builds its own processor on the simulator's ports instead of using the fixture's
    // start, because the slots must be named and chosen before the editor exists.
    processor = testsupport::makeProcessorOnPorts (simulator->programInputPort(), simulator->programOutputPort());
    auto& engine = processor->engine;
    engine.Arrangements.Set_Program_Name (3, "EDM");
    engine.Arrangements.Set_Program_Name (7, "Ballad Set");
    processor->setCurrentProgram (3);
    EditrixAudioProcessorEditor shell (*processor);
    auto& mainView = *shell.mainView;
    // The about panel's timer is fired by hand, so the test need not wait for it.
    mainView.aboutPanel->timerCallback();
    testsupport::dispatchPending();

    mainView.Action_AppBar (729);
    auto* dialog = mainView.hostUpdate.as<UpdHostCont>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (engine.HostUpdateFlag);
    EXPECT_EQ (dialog->slotLabel.getText(), "3: ");
    EXPECT_EQ (dialog->nameField.getText(), "EDM");
    EXPECT_EQ (dialog->getBounds(), mainView.getLocalBounds());
    testsupport::saveRender (testsupport::renderComponent (mainView), "MainComp_host_update");

    // A host program change is only reported: the dialog follows it, nothing is applied.
    const auto slot3 = engine.Arrangements.Get_Program_Name (3);
    processor->setCurrentProgram (7);
    testsupport::dispatchPending();
    EXPECT_EQ (dialog->slotLabel.getText(), "7: ");
    EXPECT_EQ (dialog->nameField.getText(), engine.Arrangements.Get_Program_Name (7));
    // "Ballad Set" has ten characters but the field holds 24, so stored names come back filled up.
    // That is why the stored name is checked with startsWith further down.
    EXPECT_EQ (dialog->nameField.getText().length(), 24);

    // OK stores the live arrangement in slot 7 under the typed name.
    engine.Params.setValue (5 * 16 + 11, 321);
    dialog->nameField.setText ("Live Now");
    dialog->okButton.Action();
    EXPECT_FALSE (engine.HostUpdateFlag);
    EXPECT_EQ (mainView.hostUpdate.page, nullptr);
    EXPECT_TRUE (engine.Arrangements.Get_Program_Name (7).startsWith ("Live Now"));
    juce::MemoryBlock record;
    engine.Arrangements.get_Program_MB (7, record);
    std::map<int, int> stored;
    // Unpacking hands over one row and value at a time. A row missing from the record would read
    // as 0 from the map and fail the comparison with 321.
    engine.Arrangements.UnPack_Patch (record, [&] (int row, int value) { stored[row] = value; });
    EXPECT_EQ (stored[5 * 16 + 11], 321);
    EXPECT_EQ (engine.Arrangements.Get_Program_Name (3), slot3);

    // CANCEL stores nothing and host program changes apply again.
    mainView.Action_AppBar (729);
    // OK emptied the slot, so the dialog is fetched again instead of reusing the earlier pointer.
    dialog = mainView.hostUpdate.as<UpdHostCont>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->slotLabel.getText(), "7: ");
    const auto slot7 = engine.Arrangements.Get_Program_Name (7);
    dialog->cancelButton.Action();
    EXPECT_FALSE (engine.HostUpdateFlag);
    EXPECT_EQ (engine.Arrangements.Get_Program_Name (7), slot7);
    testsupport::dispatchPending();
}
