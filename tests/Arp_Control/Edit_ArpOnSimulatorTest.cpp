#include "Edit_Arp.h"
#include "ArpBlock.h"
#include "EngineOnSimulatorTest.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

using namespace testsupport;
using C = Arp_Cont;
using Bytes = std::vector<std::vector<int>>;

namespace
{
    /** What the program and setup editors will do around the frame: hear the edit buffer announce
        the arpeggiator (program change code 36, or the zone of the setup) and hand the block to the
        page. */
    class EditorStandIn : public juce::ChangeListener
    {
    public:
        EditorStandIn (MidiCntrState& e, Edit_Arp& f) : engine (e), frame (f)
        {
            setup = engine.ArpContextKind == C::setupContext;
            index = engine.ArpContextIndex;
            broadcaster().addChangeListener (this);
        }

        ~EditorStandIn() override { broadcaster().removeChangeListener (this); }

        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            const auto code =
                setup ? (int)engine.VQ5.SetupEdit->ObjChangeCode : engine.VQ5.ProgramEdit[index]->ObjChangeCode.load();
            if (code != (setup ? index : (int)CHG_PRG_ARP))
                return;
            frame.page->Arrange_Arp (setup ? engine.copySetupZoneArp (index) : engine.copyProgramArp (index));
            ++blocks;
        }

        int blocks = 0;

    private:
        juce::ChangeBroadcaster& broadcaster()
        {
            return setup ? (juce::ChangeBroadcaster&)*engine.VQ5.SetupEdit
                         : (juce::ChangeBroadcaster&)*engine.VQ5.ProgramEdit[index];
        }

        MidiCntrState& engine;
        Edit_Arp& frame;
        bool setup = false;
        int index = 0;
    };

    class ArpFrameOnSimulator : public EngineOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            EngineOnSimulatorTest::SetUp();
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<TestWindow>();
        }

        void TearDown() override
        {
            standIn.reset();
            frame.reset();
            window.reset();
            EngineOnSimulatorTest::TearDown();
        }

        /** Sets the context and builds the frame as an editor does. */
        void open (int kind, int index)
        {
            engine->ArpContextKind = (juce::uint8)kind;
            engine->ArpContextIndex = (juce::uint8)index;
            frame = std::make_unique<Edit_Arp> (*engine);
            standIn = std::make_unique<EditorStandIn> (*engine, *frame);
            window->addAndMakeVisible (*frame);
            frame->SetPosition (1.0f, 0, 0, 1000, 700);
        }

        Arp_Cont& page() { return *frame->page; }

        /** What the simulator heard from message `from` on, once count more have come. */
        Bytes heardFrom (size_t from, size_t count)
        {
            EXPECT_TRUE (simulator->waitForHeard (from + count));
            dispatchPending (50);
            const auto all = simulator->heard();
            return {all.begin() + (std::ptrdiff_t)std::min (from, all.size()), all.end()};
        }

        /** Waits until the page has taken another block from the editor. */
        bool nextBlock (int after)
        {
            return waitFor ([&] { return standIn->blocks > after; });
        }

        static std::vector<int> request (int type, int slot, int part, int index)
        {
            return {0xF0, 0x07, 0x44, 0x03, 0x00, type, 0, 0, slot, part, index, 0, 0xF7};
        }

        std::unique_ptr<TestWindow> window;
        std::unique_ptr<Edit_Arp> frame;
        std::unique_ptr<EditorStandIn> standIn;
    };
} // namespace

TEST_F (ArpFrameOnSimulator, TheProgramsStepSequencerIsShownEditedAndReadBack)
{
    simulator->withObjects ([] (SimulatorObjects& o) { o.setProgramArp (2, ArpBlock::stepSequencer (20).bytes()); });

    open (1, 2);                                                    // the program on MIDI channel 3
    EXPECT_EQ (heardFrom (0, 1), (Bytes{request (0x02, 2, 6, 0)})); // one request, no controller
    ASSERT_TRUE (nextBlock (0));
    EXPECT_TRUE (page().grid->isVisible());
    EXPECT_EQ (page().grid->getWidth(), 16 * 54);
    EXPECT_EQ (page().grid->stepCount, 20);
    EXPECT_TRUE (page().scrollBar->isVisible());
    EXPECT_EQ (page().scrollBar->maximum, 4);
    EXPECT_FALSE (page().controls[C::Beats]->isVisible());

    // The mouse wheel on Latch: its run on MIDI channel 3, taken into the instrument's block.
    auto& latch = *page().controls[C::Latch];
    auto before = simulator->heard().size();
    mouseWheel (latch, {50, 30}, 1.0f);
    EXPECT_EQ (heardFrom (before, 7), runOn (3, {1, 0, 6, 0, 3}, 64, 1));
    latch.ValueChanged (0);
    auto blocks = standIn->blocks;
    page().AskForData();
    ASSERT_TRUE (nextBlock (blocks));
    EXPECT_EQ (latch.value, 1);

    // A drag on step 3 of the note row sends that step at once.
    auto& notes = *page().grid->noteRow;
    const juce::Point<int> pressAt{2 * 54 + 27, 200}, dragTo{2 * 54 + 27, 157};
    const auto expected = ArpSeqRow::dragValue (notes.valueAt (2), pressAt, dragTo, notes.getHeight(), -127, 127, 4);
    ASSERT_EQ (expected, -6 + 9);
    before = simulator->heard().size();
    GestureSteps steps (notes);
    steps.press (pressAt);
    steps.dragTo (dragTo);
    steps.release (dragTo);
    EXPECT_EQ (heardFrom (before, 7), runOn (3, {1, 0, 6, 2, 34}, 64, 3));
    notes.ValidateVal (2, 0);
    blocks = standIn->blocks;
    page().AskForData();
    ASSERT_TRUE (nextBlock (blocks));
    EXPECT_EQ (notes.valueAt (2), 3);
    saveRender (renderComponent (*frame), "Edit_Arp_step_sequencer");
}

TEST_F (ArpFrameOnSimulator, ASetupZonesEditsCarryTheZoneAndModeOnlyWarns)
{
    open (13, 3);
    EXPECT_EQ (heardFrom (0, 1), (Bytes{request (0x0B, 0, 2, 3)}));
    ASSERT_TRUE (nextBlock (0));

    auto& latch = *page().controls[C::Latch];
    const auto latchValue = latch.value == 5 ? 6 : 5;
    auto before = simulator->heard().size();
    latch.Send_Change (latchValue);
    EXPECT_EQ (heardFrom (before, 7), runOn (1, {5, 3, 5, 0, 3}, 64, latchValue));
    juce::MemoryBlock zoneArp;
    simulator->withObjects ([&] (SimulatorObjects& o) { zoneArp = o.setupZoneArp (3); });
    ASSERT_GT (zoneArp.getSize(), 11u);
    EXPECT_EQ ((int)(juce::uint8)zoneArp[4 + 7], latchValue);

    latch.ValueChanged (0);
    const auto blocks = standIn->blocks;
    page().AskForData();
    ASSERT_TRUE (nextBlock (blocks));
    EXPECT_EQ (latch.value, latchValue);

    // A press on Mode shows the warning for 2000 ms and sends nothing.
    before = simulator->heard().size();
    mouseClick (*page().controls[C::Mode], {50, 30});
    dispatchPending (100);
    EXPECT_EQ (simulator->heard().size(), before);
    ASSERT_NE (page().warning, nullptr);
    EXPECT_TRUE (page().warning->isShowing());
    EXPECT_EQ (page().getTimerInterval(), 2000);
    saveRender (renderComponent (*frame), "Edit_Arp_setup_warning");
    page().timerCallback();
    EXPECT_EQ (page().warning, nullptr);
}

TEST_F (ArpFrameOnSimulator, TheChooserSendsShowsAndAsksForTheChosenPreset)
{
    // A user preset 1025, as a received bank or a stored edit would leave it.
    auto& presets = engine->VQ5.Arp.Holder;
    auto payload = presets.GetItem (2);
    ASSERT_GT (payload.getSize(), 20u);
    payload.copyFrom ("My Own Arp          ", 0, 20);
    presets.SetItemX (1025, payload);
    open (1, 2);
    heardFrom (0, 1);

    mouseClick (*page().presetDisplay, {80, 20});
    ASSERT_TRUE (waitFor ([&] { return frame->chooser != nullptr; }));
    auto& grid = *frame->chooser->grid;
    EXPECT_EQ (grid.selectedIndex, -1);
    EXPECT_EQ (grid.firstRow, 0);
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (320, 78, 360, 544));
    saveRender (renderComponent (*frame), "Edit_Arp_chooser");

    const auto row = grid.items.indexOf (1025);
    ASSERT_GE (row, 0);
    grid.SuV_Move (row); // the last preset: the list ends with it in its bottom row
    const juce::Point<int> onPreset{100, (row - grid.firstRow) * 34 + 17};
    ASSERT_TRUE (juce::isPositiveAndBelow (onPreset.y, 544));

    // A press sends control 22's run and one request, and shows the preset; the chooser stays.
    auto before = simulator->heard().size();
    mouseClick (grid, onPreset);
    auto sent = runOn (3, {1, 0, 10, 0, 2}, 72, 1);
    sent.push_back (request (0x02, 2, 6, 0));
    EXPECT_EQ (heardFrom (before, 8), sent);
    EXPECT_EQ (page().presetDisplay->ValCap(), "1025 " + presets.GetObjName (1025));
    EXPECT_TRUE (page().presetDisplay->ValCap().startsWith ("1025 My Own Arp"));
    EXPECT_NE (frame->chooser, nullptr);

    // A double click sends on both presses, then closes the chooser (deleted later, off its callback).
    for (int i = 0; i < 10; ++i) // gesture time passes: the next two presses make a double click of their own
        mouseMove (grid, onPreset);
    before = simulator->heard().size();
    mouseClick (grid, onPreset);
    mouseClick (grid, onPreset);
    EXPECT_EQ (heardFrom (before, 16).size(), 16u);
    ASSERT_TRUE (waitFor ([&] { return frame->chooser == nullptr && frame->retired.waiting() == 0; }));

    // A press beside the list closes a new chooser without sending; it opens afresh.
    mouseClick (*page().presetDisplay, {80, 20});
    ASSERT_TRUE (waitFor ([&] { return frame->chooser != nullptr; }));
    EXPECT_EQ (frame->chooser->grid->selectedIndex, -1);
    before = simulator->heard().size();
    mouseClick (*frame->chooser, {20, 20});
    ASSERT_TRUE (waitFor ([&] { return frame->chooser == nullptr; }));
    dispatchPending (50);
    EXPECT_EQ (simulator->heard().size(), before);
}
