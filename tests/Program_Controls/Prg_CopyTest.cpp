/*
 * Checks the dialog that copies one layer of a stored program into a chosen layer of a channel's
 * program. A test finds a program by its layer count, opens the dialog for a channel and a layer,
 * and has Select_PRG fill the layer rows. A press on a row is then followed through the bytes
 * sent, the channel's edit buffer in the engine and the status text. Stored programs are read
 * straight from the engine, so that the dialog is compared with data it did not supply.
 */
#include "Prg_Copy.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

namespace
{
    using Bytes = std::vector<int>;

    class ImportLayerDialog : public testsupport::LinkedEngineTest
    {
    protected:
        /** The first stored program with this many layers. */
        int programWithLayers (int count)
        {
            for (int id = 1; id <= 2304; ++id)
            {
                ObjProgramEditClass p;
                p.SetProgram (ButtonLayerSm::storedProgram (*engine, id));
                if (p.exists() && p.NumOfLayers() == count)
                    return id;
            }
            // 0 is no id of the search, which starts at 1, so callers check for an id above 0
            // before they use it.
            return 0;
        }

        /** The dialog as the main view opens it: programs listed, shown over the main area. */
        std::unique_ptr<Prg_Copy> open (int channel, int layer)
        {
            auto dialog = std::make_unique<Prg_Copy> (*engine, channel, layer, 0);
            dialog->grid.SetParams (11, 0);
            dialog->SortBank (BLM_EXISTING, 0);
            dialog->ShowMe (0, 0, 1024, 768);
            return dialog;
        }

        static void click (juce::Component& c)
        {
            // The handler is called directly, with no window or hit test, so even a hidden row can
            // be pressed. What it posts is handled by the dispatch before click returns.
            c.mouseDown (testsupport::mouseEventAt (c, { 5, 5 }, { 5, 5 }));
            testsupport::dispatchPending();
        }

        /** Every byte the action sent, the pieces of a message joined. */
        Bytes bytesSentBy (const std::function<void()>& action)
        {
            Bytes all;
            for (const auto& m : sentBy (action))
                all.insert (all.end(), m.begin(), m.end());
            return all;
        }
    };
}

TEST_F (ImportLayerDialog, TheScrollStripReachesTheLastRowOfAnyProgram)
{
    auto dialog = open (0, 0);
    EXPECT_FALSE (dialog->layerList.isVisible());

    struct Case
    {
        int layers;
        bool scrolls;
        int maximum;
    };
    // The maximum is 40 pixels a layer less the list's 600: 15 layers fit exactly and need no
    // strip, 16 give 640 - 600 = 40 and 20 give 800 - 600 = 200.
    for (const auto& c : { Case { 15, false, 0 }, Case { 16, true, 40 }, Case { 20, true, 200 } })
    {
        const auto id = programWithLayers (c.layers);
        ASSERT_GT (id, 0) << c.layers;
        // Moved off the top first, so that the position of 0 checked below has to come from
        // Select_PRG.
        dialog->scrollBar.SetPosition (30);
        dialog->Select_PRG (id);

        EXPECT_TRUE (dialog->layerList.isVisible());
        EXPECT_EQ (dialog->scrollBar.isVisible(), c.scrolls) << c.layers;
        if (c.scrolls)
            EXPECT_EQ (dialog->scrollBar.maximum, c.maximum) << c.layers;
        EXPECT_EQ (dialog->scrollBar.position, 0);
        EXPECT_EQ (dialog->layerList.rows[0]->getY(), 0);
        EXPECT_EQ (dialog->layerList.rows[c.layers - 1]->isVisible(), true);
        EXPECT_EQ (dialog->layerList.rows[c.layers]->isVisible(), false);
    }

    // At the end of its range the last of 20 rows lies inside the 600-pixel list.
    dialog->scrollBar.SetPosition (dialog->scrollBar.maximum);
    testsupport::dispatchPending();
    // Row 19 starts at 19 x 40 - 200 = 560. A bottom of 592 makes it 32 pixels high, which leaves
    // 8 pixels of the 40-pixel step below it.
    EXPECT_EQ (dialog->layerList.rows[19]->getBottom(), 592);
}

TEST_F (ImportLayerDialog, AClickCopiesTheLayerIntoTheChannelsProgramAndToTheInstrument)
{
    const auto threeLayers = programWithLayers (3), source = programWithLayers (20);
    ASSERT_GT (threeLayers, 0);
    ASSERT_GT (source, 0);
    // The target program needs at least three layers, because the dialog is opened for layer index
    // 2, which its title shows as Layer 3.
    engine->EDIT_Program_Load (4, threeLayers);

    auto dialog = open (4, 2);
    dialog->Select_PRG (source);
    EXPECT_EQ (dialog->status.getText(), dialog->sourceName);
    EXPECT_EQ (dialog->title(), "Copy to " + engine->VQ5.ProgramEdit[4]->GETNAME().trim() + " Layer 3 From:");

    ObjProgramEditClass chosen;
    chosen.SetProgram (ButtonLayerSm::storedProgram (*engine, source));
    juce::MemoryBlock layer2;
    // Layer indexes start at 0, so row 1 and index 1 are what the status text calls layer 2. This
    // copy from storage is the reference for the layer that arrives in the channel.
    chosen.GetLayer (1, layer2);

    const auto sent = bytesSentBy ([&] { click (*dialog->layerList.rows[1]); });
    const Bytes head { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, 0x04, 0x01, 0x02, 0x01 };
    // 377 bytes are the 12 of the head, 364 after it and the closing 0xF7 of the system exclusive
    // message. ASSERT stops the test on another size, since the iterators below need at least 12
    // bytes.
    ASSERT_EQ (sent.size(), 377u);
    EXPECT_EQ (Bytes (sent.begin(), sent.begin() + 12), head);
    EXPECT_EQ (sent.back(), 0xF7);

    juce::MemoryBlock copied;
    engine->VQ5.ProgramEdit[4]->GetLayer (2, copied);
    EXPECT_EQ (testsupport::toVector (copied), testsupport::toVector (layer2));
    EXPECT_EQ (dialog->layerList.selectedRow, 1);
    EXPECT_FALSE (dialog->layerList.highlightOff);
    EXPECT_EQ (dialog->status.getText(), dialog->sourceName + ": layer 2: " + dialog->layerList.rows[1]->name + " - Copied.");

    // A new program has no layer chosen yet.
    dialog->Select_PRG (threeLayers);
    EXPECT_EQ (dialog->layerList.selectedRow, -1);
    EXPECT_TRUE (dialog->layerList.highlightOff);
}

TEST_F (ImportLayerDialog, OnlyAClickCopiesAndWithoutOutputNothingIsSaidToBeCopied)
{
    const auto source = programWithLayers (3);
    ASSERT_GT (source, 0);
    auto dialog = open (1, 0);
    dialog->Select_PRG (source);

    // A wheel step over a level box neither copies nor changes the shown level.
    auto& level = *dialog->layerList.rows[2]->controls[ButtonLayerSm::Level];
    const auto before = level.value;
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 1.0f;
    EXPECT_TRUE (sentBy ([&] { level.mouseWheelMove (testsupport::mouseEventAt (level, { 5, 5 }, { 5, 5 }), wheel); testsupport::dispatchPending(); }).empty());
    EXPECT_EQ (level.value, before);

    // A press on the level box copies like a click on the row.
    EXPECT_EQ (bytesSentBy ([&] { click (level); }).size(), 377u);
    EXPECT_EQ (dialog->layerList.selectedRow, 2);

    // Without an output nothing is copied: the channel's layer stays as the instrument plays it.
    juce::MemoryBlock kept, after;
    // Taken after the press above, so channel 1's layer 0 now holds the third layer of the source.
    // A press on row 0 would put the first one there, so an unwanted copy shows up wherever the
    // two differ.
    engine->VQ5.ProgramEdit[1]->GetLayer (0, kept);
    engine->MidiOut->Deactivate_Port();
    click (*dialog->layerList.rows[0]);
    EXPECT_EQ (dialog->status.getText(), dialog->CapStr() + " - Not copied: no MIDI output is open.");
    engine->VQ5.ProgramEdit[1]->GetLayer (0, after);
    EXPECT_EQ (testsupport::toVector (after), testsupport::toVector (kept));
}

TEST_F (ImportLayerDialog, AShortProgramListsAndCopiesOnlyTheLayersItsDataHolds)
{
    const auto large = programWithLayers (20), small = programWithLayers (3);
    ASSERT_GT (large, 0);
    ASSERT_GT (small, 0);

    // The small program's data keeps its 3 layers but its count byte says 5.
    auto damaged = ButtonLayerSm::storedProgram (*engine, small);
    // The block ends where a fourth layer would start, so reading one on the word of the count
    // byte would run past its end.
    damaged.setSize ((size_t)(ProgramLayout::firstLayer + 3 * ProgramLayout::layerSize));
    static_cast<juce::uint8*> (damaged.getData())[ProgramLayout::layerCount] = 5;
    // ASSERT_TRUE leaves only the lambda when it fails; the test itself goes on.
    engine->getTransferLink().withBanks ([&] (VQ5Class& model)
                                         { ASSERT_TRUE (model.getBank (OBJ_PROGRAM)->SetItemX (small, damaged)); });

    engine->EDIT_Program_Load (2, large);
    auto dialog = open (2, 0);
    // The large program comes first so that rows 3 to 5 have already been in use; selecting the
    // small one must hide them again.
    dialog->Select_PRG (large);
    dialog->Select_PRG (small);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ (dialog->layerList.rows[row]->isVisible(), row < 3) << "row " << row + 1;

    juce::MemoryBlock before, after;
    engine->VQ5.ProgramEdit[2]->GetLayer (0, before);
    // Rows 3 and 4 lie between the 3 layers held and the 5 claimed. They are hidden, but click
    // still reaches their handler, which must send nothing and leave the target layer as it was.
    for (const int row : {3, 4})
    {
        EXPECT_TRUE (bytesSentBy ([&] { click (*dialog->layerList.rows[row]); }).empty()) << "row " << row + 1;
        engine->VQ5.ProgramEdit[2]->GetLayer (0, after);
        EXPECT_EQ (testsupport::toVector (after), testsupport::toVector (before)) << "row " << row + 1;
    }

    // The layers it holds are its own.
    EXPECT_EQ (bytesSentBy ([&] { click (*dialog->layerList.rows[2]); }).size(), 377u);
    engine->VQ5.ProgramEdit[2]->GetLayer (0, after);
    // Layer index 2 starts two layer sizes after the first layer and, as the last one held, ends
    // exactly at the end of the block.
    const auto* third =
        static_cast<const juce::uint8*> (damaged.getData()) + ProgramLayout::firstLayer + 2 * ProgramLayout::layerSize;
    EXPECT_EQ (testsupport::toVector (after), (std::vector<int> (third, third + ProgramLayout::layerSize)));
}

TEST_F (ImportLayerDialog, CloseAsksToBeClosedAndCancelIsNeverShown)
{
    auto dialog = open (0, 0);
    EXPECT_FALSE (dialog->buttons[1]->isVisible());
    EXPECT_EQ (dialog->buttons[0]->getBounds(), juce::Rectangle<int> (820, 704, 80, 36));

    // The request to close is in the dialog's own message list as soon as Action returns, so no
    // dispatch is needed before the check.
    dialog->buttons[0]->Action();
    ASSERT_EQ (dialog->messages.size(), 1);
    EXPECT_EQ (dialog->messages[0], makeStateMessage64 (13, 0, 0, 0, 0));
}

TEST_F (ImportLayerDialog, RendersAProgramOfTwentyLayers)
{
    const auto source = programWithLayers (20);
    ASSERT_GT (source, 0);
    auto dialog = open (0, 0);
    dialog->Select_PRG (source);
    click (*dialog->layerList.rows[1]);
    testsupport::saveRender (testsupport::renderComponent (*dialog), "Prg_Copy_twentyLayers");
    // isVisible is the row's own flag and does not mean that it is in view: at scroll position 0
    // row 19 starts at 760, below the 600-pixel list.
    EXPECT_TRUE (dialog->layerList.rows[19]->isVisible());
}
