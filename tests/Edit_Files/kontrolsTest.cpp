#include "kontrols.h"
#include "MouseGestures.h"
#include "ProcessorOnSimulator.h"
#include "RenderSupport.h"

using namespace testsupport;

namespace
{
    /** The CONTROLS page on a processor linked to the instrument simulator, laid out in the main
        area of a 1024 x 768 window, as the main view opens it. */
    class ControlsPage : public TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            rig = std::make_unique<ProcessorOnSimulator>();
            simulator = rig->simulator.get();
            processor = rig->processor.get();
            page = std::make_unique<kontrols> (processor);
            page->ChangeChannel (0);
            page->SetPosition (16, 64, 1024 - 32, 768 - 64);
            page->ShowMe();
            page->Get_GUI();
        }

        void TearDown() override
        {
            page.reset();
            window.reset();
            rig.reset();
            TempHomeTest::TearDown();
        }

        /** The messages the simulator heard after the first `from`, once count have come. */
        std::vector<std::vector<int>> heardAfter (size_t from, size_t count)
        {
            return ProcessorOnSimulator::heardSince (*simulator, from, count);
        }

        void putInWindow()
        {
            window = std::make_unique<TestWindow>();
            window->addAndMakeVisible (*page);
        }

        MidiCntrState& engine() { return processor->engine; }

        std::unique_ptr<ProcessorOnSimulator> rig;
        InstrumentSimulator* simulator = nullptr;
        EditrixAudioProcessor* processor = nullptr;
        std::unique_ptr<TestWindow> window;
        std::unique_ptr<kontrols> page;
    };
} // namespace

TEST_F (ControlsPage, KnobsWheelsButtonsAndStripsArePlacedAroundTheCentredContent)
{
    EXPECT_EQ (page->offsetX, 21);
    EXPECT_EQ (engine().CurrentPanelCode, 111);

    struct Knob
    {
        const char* caption;
        int controller, x, y;
    };
    const Knob knobs[] = {{"ZN1 VOL/P1", 71, 240, 50}, {"ZN2 VOL/P2", 72, 334, 50}, {"ZN2 VOL/P3", 73, 428, 50},
                          {"ZN4 VOL/P4", 79, 522, 50}, {"FILTER 1", 12, 240, 144},  {"FILTER 2", 13, 334, 144},
                          {"ATTACK", 22, 428, 144},    {"RELEASE", 23, 522, 144}};
    ASSERT_EQ (page->fields.size(), 8);
    for (int k = 0; k < 8; ++k)
    {
        const auto& field = *page->fields[k];
        EXPECT_EQ (field.caption, knobs[k].caption) << k;
        EXPECT_EQ (field.index, ParamTable::controllerRow (0, knobs[k].controller)) << k;
        EXPECT_EQ (field.getBounds(), juce::Rectangle<int> (knobs[k].x + 21, knobs[k].y + 20, 74, 78)) << k;
    }

    EXPECT_EQ (page->pitchWheel->getBounds().getPosition(), juce::Point<int> (81, 110));
    EXPECT_EQ (page->modWheel->getBounds().getPosition(), juce::Point<int> (141, 110));
    for (auto* button : page->channelButtons)
        EXPECT_EQ (button->id, 0);
    EXPECT_EQ (page->channelButtons[5]->getBounds().getPosition(), juce::Point<int> (21 + 660 + 54, 20 + 40 + 44));
    EXPECT_EQ (page->strips[13]->getPosition(), juce::Point<int> (21 + 239, 20 + 544));
    EXPECT_TRUE (page->channelButtons[0]->value);

    // A wider window centres the content again; the y offset stays.
    page->SetPosition (16, 64, 1400, 700);
    EXPECT_EQ (page->offsetX, 225);
    EXPECT_EQ (page->fields[0]->getX(), 240 + 225);
    EXPECT_EQ (page->offsetY, 20);

    page->HideMe();
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-2000, -2000, 50, 50));
    page->RestoreMe();
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 1400, 700));
}

TEST_F (ControlsPage, AKnobDragIsSentOnItsChannelAndMovesItsStrip)
{
    page->ChangeChannel (2);
    EXPECT_TRUE (page->channelButtons[2]->value);
    EXPECT_FALSE (page->channelButtons[0]->value);

    const auto before = simulator->heard().size();
    page->fields[6]->Send_Change (100); // ATTACK dragged to 100, as the knob reports it
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xB2, 22, 100}}));
    EXPECT_EQ (simulator->controllerValue (2, 22), 100);
    EXPECT_EQ (page->fields[6]->value, 100);
    EXPECT_EQ (page->strips[2]->values[6], 100);
    EXPECT_NE (page->strips[0]->values[6], 100);
    EXPECT_EQ (engine().Params.value (ParamTable::controllerRow (2, 22)), 100);

    // Mouse-wheel steps on a knob change nothing here.
    page->fields[6]->Send_Wheel (101);
    dispatchPending();
    EXPECT_EQ (page->fields[6]->value, 100);
}

TEST_F (ControlsPage, ValuesFromTheInstrumentMoveOnlyTheirChannelsStrip)
{
    // Controller 71 played on channel 5 while channel 1 is shown: the engine stores it, and the main
    // view hands the row on.
    std::vector<int> firstKnobs;
    for (auto* strip : page->strips)
        firstKnobs.push_back (strip->values[0]);
    const auto row = ParamTable::controllerRow (4, 71);
    simulator->play (juce::MidiMessage::controllerEvent (5, 71, 90));
    ASSERT_TRUE (waitFor ([&] { return engine().Params.value (row) == 90; }));
    page->Kontrol_Change (row, 90);
    EXPECT_EQ (page->strips[4]->values[0], 90);
    for (int n = 0; n < 16; ++n)
        if (n != 4)
            EXPECT_EQ (page->strips[n]->values[0], firstKnobs[(size_t)n]) << n;
    EXPECT_NE (page->fields[0]->value, 90);

    // A controller that no knob uses changes nothing.
    page->Kontrol_Change (ParamTable::controllerRow (4, 74), 55);
    for (auto* strip : page->strips)
        for (int k = 0; k < 8; ++k)
            EXPECT_NE (strip->values[(size_t)k], 55);

    // Wheels of channels outside 0-15 are ignored; a new channel shows its own last wheels, silently.
    page->Wheel_Pb_Change (16, 10);
    page->Wheel_Pb_Change (-1, 10);
    EXPECT_EQ (page->pitchWheel->value, 64.0f);
    page->Wheel_Pb_Change (6, 100);
    page->Wheel_Md_Change (6, 33);
    EXPECT_EQ (page->pitchWheel->value, 64.0f);
    const auto before = simulator->heard().size();
    page->ChangeChannel (6);
    EXPECT_EQ (page->pitchWheel->value, 100.0f);
    EXPECT_EQ (page->modWheel->value, 33.0f);
    dispatchPending (50);
    EXPECT_EQ (simulator->heard().size(), before);
}

TEST_F (ControlsPage, WheelsSendPitchBendAndModulation)
{
    ZQ8_REQUIRE_DISPLAY();
    putInWindow();
    page->ChangeChannel (2);

    // The pitch wheel dragged 10 pixels up, then let go: 74 x 128, then the centre.
    auto before = simulator->heard().size();
    GestureSteps pitch (*page->pitchWheel);
    pitch.press ({16, 60});
    pitch.dragTo ({16, 50});
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xE2, 0, 74}}));
    EXPECT_EQ (simulator->pitchBend (2), 9472);
    pitch.release ({16, 50});
    EXPECT_EQ (heardAfter (before + 1, 1), (std::vector<std::vector<int>>{{0xE2, 0, 64}}));
    EXPECT_EQ (simulator->pitchBend (2), 8192);
    EXPECT_EQ (page->pitchWheel->value, 64.0f);

    // The modulation wheel to its top: controller 1 with 127; the engine's word moves the strip.
    before = simulator->heard().size();
    page->modWheel->SetValue (127, true);
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xB2, 1, 127}}));
    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine().takePendingEvents (words32, words64);
    ASSERT_FALSE (words32.isEmpty());
    page->Wheel_Md_Change (2, 127);
    EXPECT_EQ (page->strips[2]->values[ChannelCntrClass::modPlace], 127);

    // A press on strip 9 chooses channel 9.
    mouseClick (*page->strips[8], {20, 20});
    dispatchPending();
    EXPECT_EQ (page->channel, 8);
    EXPECT_TRUE (page->channelButtons[8]->value);

    mouseClick (*page->channelButtons[11], {20, 20});
    EXPECT_EQ (page->channel, 11);
    saveRender (renderComponent (*page), "kontrols");
}
