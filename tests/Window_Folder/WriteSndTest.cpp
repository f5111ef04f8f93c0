/*
 * Runs the write dialog against a simulated instrument, from choosing a destination to the
 * read-back that proves the write. WRITE sends a store message and starts a timer; the timer
 * callback starts the read-back, and when that succeeds the dialog adds a word with call type 26
 * to its messages. CANCEL adds a word with call type 13 and stops whatever was to follow. The
 * tests call the timer callback themselves, then wait for the simulator and the dialog to catch
 * up. The last test uses an engine without an open output, where nothing may be sent or awaited.
 */
#include "WriteSnd.h"
#include "EngineOnSimulatorTest.h"
#include "FIFO_Class.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

#include "../MIDI_Engine/EngineTestSupport.h"

using testsupport::dispatchPending;
using testsupport::SimulatorObjects;
using testsupport::waitFor;

namespace
{
    using Bytes = std::vector<int>;

    // Offers the steps the tests share. Kind 11 opens the dialog for a program and 114 for a
    // setup; call type 20 writes with a read-back, and 21 sends three dumps without one.
    class WriteDialog : public testsupport::EngineOnSimulatorTest
    {
    protected:
        /** USER programs or setups first..last in the program's bank (copies of object 1). */
        void takeUserIds (int type, int first, int last)
        {
            engine->getTransferLink().withBanks (
                [&] (VQ5Class& model)
                {
                    auto& bank = *model.getBank (type);
                    const auto object = bank.GetItem (1);
                    // If last is below first, nothing is added, which the case with no taken ids
                    // uses.
                    for (int id = first; id <= last; ++id)
                        bank.SetItemX (id, object);
                });
        }

        /** A dialog shown as the main view shows it, at width 992. */
        std::unique_ptr<WriteSnd> open (int kind, int id, int channel, int callType = 20)
        {
            auto dialog = std::make_unique<WriteSnd> (*engine, kind, id, channel);
            dialog->ShowMe (16, 0, 992, 768, callType);
            // Lets messages posted while the dialog opened arrive now, so that they do not mix
            // with what a test does next.
            dispatchPending();
            return dialog;
        }

        /** The call types of the dialog's words so far. */
        static std::vector<int> callTypes (const WriteSnd& dialog)
        {
            std::vector<int> result;
            // Each word packs several fields, and just the call type is taken out here. An empty
            // result means that the dialog has reported nothing yet.
            for (auto word : dialog.messages)
                result.push_back (MidiCntrState::get_iCALLTYPE (word));
            return result;
        }

        /** Renames through the rename box as the user does: RENAME, type, OK. */
        static void rename (WriteSnd& dialog, const juce::String& text)
        {
            dialog.buttons[WriteSnd::RenameButton]->Action();
            // A failed ASSERT leaves this helper only, not the test that called it, so the caller
            // carries on with the old name.
            ASSERT_NE (dialog.renameBox, nullptr);
            dialog.renameBox->editor.setText (text);
            dialog.renameBox->okButton.Action();
            dispatchPending();
        }

        /** WRITE, then the read-back as the dialog's timer starts it; waits for the read-back's end. */
        void writeAndReadBack (WriteSnd& dialog)
        {
            dialog.buttons[WriteSnd::WriteButton]->Action();
            EXPECT_TRUE (dialog.isTimerRunning());
            // Calling the callback by hand saves waiting for the timer, whose start was checked
            // just before.
            dialog.timerCallback();
            // The progress panel exists as long as the read-back runs, so a null pointer marks its
            // end, be it a success or a failure. What was reported has to be checked by the
            // caller.
            EXPECT_TRUE (waitFor ([&] { return dialog.progress == nullptr; }, 8000));
            dispatchPending();
        }

        /** What the simulator heard from the given message on, once it has heard count more. */
        std::vector<Bytes> heardAfter (size_t from, size_t count)
        {
            // A timeout is recorded but does not stop the helper, so the result can hold fewer
            // messages than count. It can also hold more, if others arrived meanwhile.
            EXPECT_TRUE (simulator->waitForHeard (from + count));
            const auto all = simulator->heard();
            // The start is limited to the list's size, because an iterator beyond the end would be
            // undefined behaviour.
            return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
        }
    };
}

TEST_F (WriteDialog, PreselectsTheLowestFreeUserId)
{
    struct Case
    {
        int lastTaken;  // USER ids 1025..lastTaken exist
        int expected;
    };
    // With nothing taken the first id, 1025, is chosen; with 1025 to 1030 taken it is 1031; with
    // the range full up to 2048 the choice falls back to 1025. The cases must stay in rising
    // order, since ids added in one round are still there in the next.
    for (const auto& c : { Case { 1024, 1025 }, Case { 1030, 1031 }, Case { 2048, 1025 } })
    {
        takeUserIds (OBJ_PROGRAM, 1025, c.lastTaken);
        const auto dialog = open (11, 3, 4);
        EXPECT_EQ (dialog->display.number, c.expected) << c.lastTaken;
        EXPECT_EQ (dialog->grid->selectedValue, c.expected) << c.lastTaken;
    }

    // The grid lists the whole USER range, taken or not.
    const auto dialog = open (114, 1, 0);
    EXPECT_EQ (dialog->grid->items.getFirst(), 1025);
    EXPECT_EQ (dialog->grid->items.size(), engine->VQ5.getBank (OBJ_SETUP)->PopulateBanks (BLM_BANK, 100).size());
}

TEST_F (WriteDialog, LaysItsChildrenOutForTheWidth)
{
    const auto program = open (11, 3, 4);
    EXPECT_EQ (program->display.getBounds(), juce::Rectangle<int> (129, 120, 216, 48));
    EXPECT_EQ (program->grid->getBounds(), juce::Rectangle<int> (439, 88, 274, 612));
    // The list follows the button indices 0 to 4. The categories come last, so a setup can leave
    // them out without moving the others.
    const std::vector<std::pair<juce::String, juce::Rectangle<int>>> expected {
        { "WRITE", { 753, 664, 60, 36 } },           { "CANCEL", { 753, 614, 60, 36 } },
        { "RENAME", { 143, 228, 76, 36 } },          { "Main  Category", { 253, 228, 106, 36 } },
        { "Sub  Category", { 253, 268, 106, 36 } },
    };
    ASSERT_EQ (program->buttons.size(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (program->buttons[i]->caption, expected[(size_t) i].first);
        EXPECT_EQ (program->buttons[i]->getBounds(), expected[(size_t) i].second) << i;
    }
    EXPECT_EQ (program->buttons[0]->id, 1111);
    EXPECT_EQ (program->buttons[3]->id, 503);
    EXPECT_EQ (program->buttons[4]->id, 505);

    // A setup has no categories; a press on the display's category area does nothing.
    const auto setup = open (114, 1, 0);
    EXPECT_EQ (setup->buttons.size(), 3);
    // 503 is also the id of the Main Category button. The synchronous message makes any reaction
    // happen before the checks below.
    setup->display.mouseCode = 503;
    setup->display.sendSynchronousChangeMessage();
    EXPECT_TRUE (setup->messages.isEmpty());
    EXPECT_EQ (setup->renameBox, nullptr);

    // Shown again at another width (the main view resized): laid out anew, the chosen destination kept.
    program->grid->SelectItem (1028, true);
    dispatchPending();
    ASSERT_EQ (program->display.number, 1028);
    // The view is 100 wider, and the children move right by half of that: the display from 129 to
    // 179 and WRITE from 753 to 803. The extra height moves nothing down.
    program->ShowMe (16, 0, 1092, 868, 20);
    EXPECT_EQ (program->display.getBounds(), juce::Rectangle<int> (179, 120, 216, 48));
    EXPECT_EQ (program->buttons[0]->getBounds(), juce::Rectangle<int> (803, 664, 60, 36));
    EXPECT_EQ (program->display.number, 1028) << "the chosen destination stays";
    EXPECT_EQ (program->grid->selectedValue, 1028);
    program->ShowMe (16, 0, 992, 768, 20);

    testsupport::saveRender (testsupport::renderComponent (*program), "WriteSnd_program");
    testsupport::saveRender (testsupport::renderComponent (*setup), "WriteSnd_setup");
}

TEST_F (WriteDialog, AProgramIsStoredUnderItsNewNameAndReadBack)
{
    takeUserIds (OBJ_PROGRAM, 1025, 1030);
    // Six programs match the ids 1025 to 1030 taken in the model, so both sides agree that 1031 is
    // the next free one.
    simulator->withObjects ([] (SimulatorObjects& o) { o.fillUserBank (OBJ_PROGRAM, 6); });
    const auto dialog = open (11, 5, 4);
    ASSERT_EQ (dialog->display.number, 1031);

    // RENAME gets the first 16 characters of the name.
    dialog->display.Set_Name ("A Name Of Twenty Ch");
    dialog->buttons[WriteSnd::RenameButton]->Action();
    ASSERT_NE (dialog->renameBox, nullptr);
    EXPECT_EQ (dialog->renameBox->editor.getText(), "A Name Of Twenty");
    dialog->renameBox->cancelButton.Action();
    EXPECT_EQ (dialog->display.name, "A Name Of Twenty Ch");
    rename (*dialog, "Night Keys");
    EXPECT_EQ (dialog->display.name, "Night Keys");
    EXPECT_EQ (dialog->renameBox, nullptr);

    // Remembers how much the simulator has heard, so that earlier traffic is not taken for the
    // store message.
    const auto before = simulator->heard().size();
    dialog->buttons[WriteSnd::WriteButton]->Action();
    const auto store = heardAfter (before, 1);
    ASSERT_EQ (store.size(), 1u);
    // F0 opens the system exclusive message. The destination is split into two 7-bit halves, 0x08
    // and 0x07: 8 * 128 + 7 = 1031.
    Bytes expected { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x08, 0x07, 0x04, 0x00, 0x00, 0x11 };
    // The name always fills 16 characters, so the 10 letters and spaces of the new name are
    // followed by 6 spaces.
    for (auto c : juce::String ("Night Keys      "))
        expected.push_back ((int) c);
    expected.insert (expected.end(), { 0x00, 0x00, 0xF7 });
    EXPECT_EQ (store[0], expected);
    // Sending the store is not yet a success; the word may come only after the read-back.
    EXPECT_TRUE (dialog->messages.isEmpty());

    dialog->timerCallback();
    EXPECT_TRUE (engine->TransferFlag);
    // This has to be an ASSERT, because the first word is read below and must exist.
    ASSERT_TRUE (waitFor ([&] { return ! dialog->messages.isEmpty(); }, 8000));
    dispatchPending();

    EXPECT_EQ (callTypes (*dialog), (std::vector<int> { 26 }));
    EXPECT_EQ (MidiCntrState::get_iK_EDIT (dialog->messages[0]), 11);
    EXPECT_EQ (MidiCntrState::get_iVALUE (dialog->messages[0]), 1031);
    EXPECT_FALSE (engine->TransferFlag);
    EXPECT_EQ (dialog->progress, nullptr);
    // The bank keeps the name with its padding, so the spaces are trimmed before comparing.
    EXPECT_EQ (engine->VQ5.getBank (OBJ_PROGRAM)->GetObjName (1031).trimEnd(), "Night Keys");
    EXPECT_TRUE (dialog->notice.isEmpty());
}

TEST_F (WriteDialog, ASetupIsStoredAndReadBack)
{
    const auto dialog = open (114, 2, 0);
    // Taken from the dialog, so the test does not depend on which setup id happens to be free.
    const auto destination = dialog->display.number;
    rename (*dialog, "Stage Split");

    const auto before = simulator->heard().size();
    writeAndReadBack (*dialog);
    const auto heard = heardAfter (before, 1);
    // Compares bytes 5 to 11. The first is 0x0B where a program has 0x02, then come the two 7-bit
    // halves of the destination; the byte after them matches the channel the dialog was opened
    // with, 0 here and 4 in the program test.
    EXPECT_EQ (Bytes (heard[0].begin() + 5, heard[0].begin() + 12),
               (Bytes { 0x0B, destination >> 7, destination & 127, 0x00, 0x00, 0x00, 0x11 }));

    EXPECT_EQ (callTypes (*dialog), (std::vector<int> { 26 }));
    EXPECT_EQ (MidiCntrState::get_iK_EDIT (dialog->messages[0]), 114);
    EXPECT_EQ (MidiCntrState::get_iVALUE (dialog->messages[0]), destination);
    EXPECT_EQ (engine->VQ5.getBank (OBJ_SETUP)->GetObjName (destination).trimEnd(), "Stage Split");
    EXPECT_FALSE (engine->TransferFlag);
}

TEST_F (WriteDialog, AnUnconfirmedWriteIsNotReportedAsWritten)
{
    const auto dialog = open (11, 5, 4);
    // The refusal applies to one request, so the second write below goes through.
    simulator->withObjects ([] (SimulatorObjects& o) { o.refuseNext (NACK_NO_MEM_TO_PROCESS); });
    writeAndReadBack (*dialog);

    // The failed write leaves no word, clears the transfer flag and keeps the dialog open with a
    // notice, so the user can try again.
    EXPECT_TRUE (dialog->messages.isEmpty());
    EXPECT_FALSE (engine->TransferFlag);
    EXPECT_EQ (dialog->notice, "The write was not confirmed.");
    EXPECT_TRUE (dialog->isVisible());

    // A later write that the instrument confirms is reported.
    writeAndReadBack (*dialog);
    EXPECT_EQ (callTypes (*dialog), (std::vector<int> { 26 }));
    EXPECT_TRUE (dialog->notice.isEmpty());
}

TEST_F (WriteDialog, CancelDuringTheReadBackOrBeforeItEndsEverything)
{
    // The instrument never answers the read-back: CANCEL closes the dialog and its read-back.
    auto dialog = open (11, 5, 4);
    // With no answers coming, the read-back stays under way and CANCEL is sure to meet it running.
    simulator->setSilent (true);
    dialog->buttons[WriteSnd::WriteButton]->Action();
    dialog->timerCallback();
    EXPECT_TRUE (engine->TransferFlag);
    EXPECT_NE (dialog->progress, nullptr);
    dialog->buttons[WriteSnd::CancelButton]->Action();
    EXPECT_EQ (callTypes (*dialog), (std::vector<int> { 13 }));
    // Destroying the dialog must end the transfer as well: both the engine's flag and the queue's
    // are checked, since either one left set would outlive the dialog.
    dialog.reset();  // what the main view does with word 13
    EXPECT_FALSE (engine->TransferFlag);
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);

    // CANCEL while the 200 ms timer runs: no read-back follows.
    simulator->setSilent (false);
    dialog = open (11, 5, 4);
    const auto before = simulator->heard().size();
    dialog->buttons[WriteSnd::WriteButton]->Action();
    dialog->buttons[WriteSnd::CancelButton]->Action();
    EXPECT_FALSE (dialog->isTimerRunning());
    // Waits twice as long as the timer's 200 ms, so a timer that was still running would have
    // fired and sent its request.
    dispatchPending (400);
    EXPECT_EQ (simulator->heard().size(), before + 1);  // the store only
    EXPECT_FALSE (engine->TransferFlag);
}

TEST_F (WriteDialog, WriteWithInfoSendsTheThreeDumpsAndStaysOpen)
{
    const auto dialog = open (11, 5, 4, 21);
    const auto before = simulator->heard().size();
    dialog->buttons[WriteSnd::WriteButton]->Action();
    // Call type 21 sends three messages with the same six leading bytes. No timer starts, so no
    // read-back and no word follow.
    const auto heard = heardAfter (before, 3);
    ASSERT_EQ (heard.size(), 3u);
    for (const auto& m : heard)
        EXPECT_EQ (Bytes (m.begin(), m.begin() + 6), (Bytes { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02 }));
    EXPECT_FALSE (dialog->isTimerRunning());
    EXPECT_TRUE (dialog->messages.isEmpty());
}

TEST_F (WriteDialog, TheDisplaysNameLineRenamesAndAGridChoiceSetsTheDestination)
{
    const auto dialog = open (11, 5, 4);
    // 502 stands for a press on the name line and must open the same rename box as the RENAME
    // button.
    dialog->display.mouseCode = 502;
    dialog->display.sendSynchronousChangeMessage();
    ASSERT_NE (dialog->renameBox, nullptr);

    dialog->grid->SelectItem (1100, true);
    // The grid's choice reaches the display through the message loop.
    dispatchPending();
    EXPECT_EQ (dialog->display.number, 1100);
}

TEST_F (WriteDialog, ACategoryGoesToTheInstrumentAtOnce)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window;
    // Built here and not through open, because the dialog has to be in the window before it is
    // shown.
    auto dialog = std::make_unique<WriteSnd> (*engine, 11, 5, 4);
    window.addAndMakeVisible (*dialog);
    dialog->ShowMe (16, 0, 992, 768, 20);
    dispatchPending (100);

    const auto before = simulator->edits().size();
    {
        testsupport::MenuAnswer answer (1);  // the first category, "PIANO"
        dialog->buttons[WriteSnd::MainCategoryButton]->Action();
        EXPECT_TRUE (answer.answered());
    }
    EXPECT_EQ (dialog->display.mainCategory, 1);
    EXPECT_EQ (dialog->display.line2, "PIANO");
    // Waits for the edit to arrive, and stops the test if none does, since reading the last
    // element of an empty list would be undefined.
    ASSERT_TRUE (waitFor ([&] { return simulator->edits().size() > before; }));
    EXPECT_EQ (simulator->edits().back(), (testsupport::InstrumentSimulator::ParameterEdit { 4, 1, 0, 0, 0, 0, 1 }));

    // A dismissed menu changes nothing; CANCEL does not take the category back.
    {
        // 0 is the result JUCE gives for a menu closed without a choice.
        testsupport::MenuAnswer answer (0);
        dialog->buttons[WriteSnd::MainCategoryButton]->Action();
    }
    EXPECT_EQ (dialog->display.mainCategory, 1);
    dialog->buttons[WriteSnd::CancelButton]->Action();
    dispatchPending (100);
    // One edit in the whole test: the dismissed menu sent none, and CANCEL sent none to undo the
    // first.
    EXPECT_EQ (simulator->edits().size(), before + 1);
}

namespace
{
    /** An engine whose ports were never opened. */
    class WritingWithoutOutput : public EngineHomeTest
    {
    };
} // namespace

// Without an output nothing could ever answer, so a timer or transfer started here would wait in
// vain. The dialog and the progress panel must both refuse at once and say so.
TEST_F (WritingWithoutOutput, WriteAndStartSayThatNoOutputIsOpenAndWaitForNothing)
{
    ASSERT_FALSE (engine->hasOpenOutput());

    // Both kinds are tried, since programs and setups are stored by different messages.
    for (const int kind : {11, 114})
    {
        SCOPED_TRACE (kind);
        WriteSnd dialog (*engine, kind, 3, 4);
        dialog.ShowMe (16, 0, 992, 768, 20);
        dialog.buttons[WriteSnd::WriteButton]->Action();
        EXPECT_EQ (dialog.notice, "Not written: no MIDI output is open.");
        EXPECT_FALSE (dialog.isTimerRunning()) << "no read-back is waited for";
        EXPECT_TRUE (dialog.messages.isEmpty());
    }

    // The progress panel makes the same check on START, and keeps the button visible for another
    // try.
    ProgBar panel (*engine, 1016, 696);
    panel.ShowMe (OBJ_PROGRAM, 2012, 1, 0);
    panel.startButton.Action();
    EXPECT_EQ (panel.statusLine.getText(), "Not started: no MIDI output is open.");
    EXPECT_FALSE (panel.transfer.isRunning());
    EXPECT_TRUE (panel.startButton.isVisible()) << "START stays ready";
}
