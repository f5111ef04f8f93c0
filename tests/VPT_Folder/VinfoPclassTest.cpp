/*
 * Checks the window that lists a program's virtual parameters in a grid and lets some cells be
 * edited. A press on an editable cell queues a word in the grid, the window answers by setting up
 * its value entry for that cell, and a value entered there is sent as MIDI, written to the program
 * and shown in the grid. Messages have to be dispatched between these steps, because each one
 * starts from the change message of the one before. The tests also cover scrolling, closing,
 * hiding and restoring the window.
 */
#include "VinfoPclass.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TouchEntrySupport.h"

using namespace testsupport;

namespace
{
    /** The table window on channel 3's program (program 1, its lists decoded as the engine does when
        a program is taken), on an engine whose output is recorded. */
    class VirtualParameterTable : public LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            LinkedEngineTest::SetUp();
            // Has to run before the snapshot below, whose entry counts depend on the decoded
            // lists.
            engine->Prepare_VP_mods (channel, engine->Get_CUR_INSERT (channel), engine->Get_CUR_AUX_1 (channel),
                                     engine->Get_CUR_AUX_2 (channel));
            const auto program = engine->programSnapshot (channel);
            entries = program->get_Item_Count_VP();
            infoItems = program->get_Item_Count_IP();
            window = std::make_unique<VinfoPclass> (*engine);
            window->ShowMe (channel, 16, 64, 992, 684);
        }

        void TearDown() override
        {
            // The window was built on the engine, so it goes before the base fixture takes the
            // engine down.
            window.reset();
            LinkedEngineTest::TearDown();
        }

        vptGrid& grid() { return *window->grid; }

        /** A press on a cell of the grid, as the window system delivers it. */
        void pressCell (int row, int column)
        {
            // Aims 10 pixels inside the cell, with rows 36 pixels high and counted from the first
            // one in view. Unscrolled, row 3 of the column starting at 45 is pressed at (55, 118).
            const auto at = juce::Point<int> (grid().columnStart (column) + 10, (row - grid().firstRow) * 36 + 10);
            grid().mouseDown (mouseEventAt (grid(), at, at));
        }

        int vpByte (int entry, int field)
        {
            // A new snapshot on each call, so that a read after an edit sees the edited program.
            // Field 3 is the controller; any other field reads the value.
            const auto program = engine->programSnapshot (channel);
            return field == 3 ? program->get_vp_midi_cc (entry) : program->get_vp_value (entry);
        }

        static constexpr int channel = 2;
        int entries = 0, infoItems = 0;
        std::unique_ptr<VinfoPclass> window;
    };
} // namespace

TEST_F (VirtualParameterTable, ColumnsAndTheCellsThatCanBeEdited)
{
    ASSERT_GE (entries, 4);
    // The grid has 39 rows, 0 to 38, so fewer entries leave at least one empty row for the case
    // just past the last entry.
    ASSERT_LT (entries, 39);
    EXPECT_EQ (grid().getBounds(), juce::Rectangle<int> (84, 56, 774, 540));
    const int starts[] = {0, 45, 385, 485, 645, 705, 765};
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ (grid().columnStart (j), starts[j]) << j;

    struct Case
    {
        int row, column;
        bool queuesSix;
    };
    // The cases sit on the boundaries: an entry value can be edited up to row entries - 1, and a
    // description up to row infoItems - 1.
    const Case cases[] = {
        {0, vptGrid::midiControllerColumn, true},
        {entries - 1, vptGrid::entryValueColumn, true},
        {entries, vptGrid::entryValueColumn, false},
        {1, vptGrid::idColumn, false},
        {1, vptGrid::subsystemColumn, false},
        {1, vptGrid::assignmentColumn, false},
        {0, vptGrid::descriptionColumn, infoItems > 0 && entries > 0},
        {infoItems, vptGrid::descriptionColumn, false},
    };
    for (const auto& c : cases)
    {
        // Clears the word of the previous press, so the size below counts this press alone.
        grid().messages.clear();
        pressCell (c.row, c.column);
        // A press selects its row even when the cell cannot be edited.
        EXPECT_EQ (grid().selectedIndex, c.row);
        EXPECT_EQ (grid().messages.size(), c.queuesSix ? 1 : 0) << c.row << ", " << c.column;
        if (c.queuesSix)
            EXPECT_EQ (MidiCntrState::get_iCALLTYPE (grid().messages[0]), vptGrid::editableCell);
    }

    // Presses at x 0 and right of the cells do nothing.
    grid().messages.clear();
    const auto before = grid().selectedIndex;
    // The cells end at 765 and the grid is 774 wide, so 775 lies beyond both.
    for (const auto x : {0, 775})
        grid().mouseDown (mouseEventAt (grid(), {x, 100}, {x, 100}));
    EXPECT_EQ (grid().selectedIndex, before);
    EXPECT_TRUE (grid().messages.isEmpty());
}

TEST_F (VirtualParameterTable, RowsUnderThePointerAndScrolling)
{
    grid().mouseDown (mouseEventAt (grid(), {100, 530}, {100, 530}));
    // 530 / 36 is 14.7, so the press falls in row 14, the last of the 15 rows that fit into 540
    // pixels.
    EXPECT_EQ (grid().selectedIndex, 14);

    // The scroll bar's range: up to 43 the first row at the top, from 540 the last page.
    const std::pair<int, int> scrolls[] = {{0, 0}, {43, 0}, {540, 24}, {600, 24}, {260, 10}};
    for (const auto& [value, top] : scrolls)
    {
        window->scrollBar->SetTouchValue (value);
        dispatchPending();
        EXPECT_EQ (grid().firstRow, top) << value;
    }

    grid().scroll_It (600);
    grid().mouseDown (mouseEventAt (grid(), {100, 530}, {100, 530}));
    // The row in view is added to the first row: 24 + 14 = 38, the last row of the grid.
    EXPECT_EQ (grid().selectedIndex, 38);
    juce::MouseWheelDetails down{};
    down.deltaY = -1.0f;
    grid().mouseWheelMove (mouseEventAt (grid(), {100, 100}, {100, 100}), down);
    // A wheel turn downwards on the last page leaves it where it is.
    EXPECT_EQ (grid().firstRow, 24);
}

TEST_F (VirtualParameterTable, AnEnteredControllerIsSentWrittenAndShown)
{
    ASSERT_GT (entries, 3);
    pressCell (3, vptGrid::midiControllerColumn);
    // Passes the grid's word on to the window, which then sets up its value entry and queues a
    // word of its own.
    dispatchPending();
    ASSERT_EQ (window->messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (window->messages[0]), 19);
    EXPECT_EQ (window->valueEntry->caption, "MIDI CC");
    EXPECT_EQ (window->valueEntry->minimum, 1);
    EXPECT_EQ (window->valueEntry->maximum, 127);

    // The touch value entry answers: the typed controller is sent, written and shown.
    EXPECT_EQ (sentBy ([&] { testsupport::typeOnTouchEntry (*engine, *window->valueEntry, 74); }),
               runOn (3, {1, 0, 9, 3, 2}, 64, 74));
    // Reads the program itself, so a value that was only sent or only drawn would fail here.
    EXPECT_EQ (vpByte (3, 3), 74);
    EXPECT_EQ (grid().cellTexts (3)[vptGrid::midiControllerColumn], "# 74");

    // Entry value -1 of row 0: byte 0xFF, "NONE" in the control, "---" in the cell.
    pressCell (0, vptGrid::entryValueColumn);
    // Must run before the value is entered, since until then the value entry still points at the
    // controller of row 3.
    dispatchPending();
    // With the offset of 8192, -1 becomes 8191 and goes out as 63 and 127, whereas 74 became 8266
    // and went out as 64 and 74.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       window->valueEntry->setValue (-1, true, true);
                       dispatchPending();
                   }),
               runOn (3, {1, 0, 9, 0, 1}, 63, 127));
    EXPECT_EQ (vpByte (0, 2), 0xFF);
    EXPECT_EQ (window->valueEntry->ValCap(), "NONE");
    EXPECT_EQ (grid().cellTexts (0)[vptGrid::entryValueColumn], "---");
    // The second edit must leave the controller entered earlier in row 3 untouched.
    EXPECT_EQ (vpByte (3, 3), 74);
}

TEST_F (VirtualParameterTable, CloseAsksTheMainViewToHideTheWindow)
{
    window->messages.clear();
    window->Action_Button (window->buttons[2], VinfoPclass::closeId);
    ASSERT_EQ (window->messages.size(), 1);
    // The word tells the receiver which window to close and also carries the channel and its
    // current program.
    const auto word = window->messages[0];
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (word), 13);
    EXPECT_EQ (MidiCntrState::get_iK_EDIT (word), 11);
    EXPECT_EQ (MidiCntrState::get_iK_CHANNEL (word), channel);
    EXPECT_EQ (MidiCntrState::get_iVALUE (word), engine->Get_CUR_PROGRAM (channel));
    EXPECT_FALSE (window->buttons[0]->isVisible());
    EXPECT_FALSE (window->buttons[1]->isVisible());

    saveRender (renderComponent (*window), "VinfoPclass");
    window->HideMe();
    // Hiding moves the window far off the screen and shrinks it; RestoreMe must bring back the
    // bounds that SetUp gave to ShowMe.
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    window->RestoreMe();
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (16, 64, 992, 684));
}
