// The program view, the virtual parameter table and the CONTROLS page tried as a new user would:
// the whole program in its window, linked to the instrument simulator, driven by mouse gestures.

#include "HelloWorldWindow.h"
#include "InstrumentSimulator.h"
#include "LinkedEngineTest.h"
#include "MainComp.h"
#include "MouseGestures.h"
#include "PrgSelClass.h"
#include "ProcessorOnSimulator.h"
#include "ProcessorSupport.h"
#include "ProgramWindowTest.h"
#include "RenderSupport.h"
#include "TestSupport.h"
#include "VinfoPclass.h"
#include "VirtualMidi.h"
#include "i_Control.h"
#include "iPrgSelClass.h"
#include "kontrols.h"

using namespace testsupport;

namespace
{
    /** The program started in its window on the simulator, past its splash, in program mode. */
    class ProgramPagesWalk : public ProgramWindowTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            if (!haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";
            ASSERT_TRUE (startOnSimulator());
            ASSERT_TRUE (
                waitFor ([this] { return view->aboutPanel == nullptr && view->topBar->button (AppBar::PROGRAM)->value; }));
            // Entering program mode ignores the instrument for two seconds.
            ASSERT_TRUE (waitFor ([this] { return !window->processor->engine.InputBlockFlag; }));
            dispatchPending (100);
        }

        /** The messages the simulator heard after the first `from`, once `count` of them have come. */
        std::vector<std::vector<int>> heardAfter (size_t from, size_t count)
        {
            return ProcessorOnSimulator::heardSince (*simulator, from, count);
        }

        /** A click in the middle of a component. */
        static void clickOn (juce::Component& target)
        {
            mouseClick (target, target.getLocalBounds().getCentre());
            dispatchPending();
        }

        /** Taps the keys of a selector keypad that type the number, then Enter. */
        static void typeOnKeypad (const juce::OwnedArray<NrvBut>& keypad, int number)
        {
            const auto tap = [&keypad] (int id)
            {
                for (auto* key : keypad)
                    if (key->id == id)
                        return clickOn (*key);
                ADD_FAILURE() << "no key " << id;
            };
            for (const auto digit : juce::String (number))
                tap (digit - '0');
            tap (SelectorButtons::enterKey);
        }

        /** The captions of the fields the program view has in use. */
        static juce::StringArray placedCaptions (const PrgSelClass& programView)
        {
            juce::StringArray captions;
            for (int i = 0; i < programView.placed; ++i)
                captions.add (programView.fields[i]->caption);
            return captions;
        }

        /** The number and name the program view's display shows. */
        static std::pair<juce::String, juce::String> displayed (const PrgSelClass& programView)
        {
            return {programView.display->numberText, programView.display->name};
        }

        /** The number and name of a program of the bank. */
        std::pair<juce::String, juce::String> bankProgram (int id)
        {
            return {juce::String (id), window->processor->engine.VQ5.ProgramBank->GETNAME (id, 0)};
        }
    };
} // namespace

TEST_F (ProgramPagesWalk, ControlsFromTheTopBar)
{
    clickOn (*view->topBar->button (AppBar::CONTROLS));
    auto* panel = view->kontrols.as<kontrols>();
    ASSERT_NE (panel, nullptr);
    ASSERT_TRUE (panel->isShowing());
    EXPECT_EQ (panel->channel, 0);
    EXPECT_TRUE (panel->channelButtons[0]->value);

    // Channel 3, ATTACK dragged up to 100 (two pixels a step): controller 22 on MIDI channel 3.
    clickOn (*panel->channelButtons[2]);
    EXPECT_EQ (panel->channel, 2);
    auto& attack = *panel->fields[6];
    const auto start = attack.value;
    ASSERT_LT (start, 100);
    auto before = simulator->heard().size();
    GestureSteps drag (attack);
    drag.press ({37, 40});
    drag.dragTo ({37, 40 - 2 * (100 - start)});
    drag.release ({37, 40 - 2 * (100 - start)});
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xB2, 22, 100}}));
    EXPECT_EQ (attack.value, 100);
    EXPECT_EQ (panel->strips[2]->values[6], 100);

    // The pitch wheel 10 pixels up, then let go.
    before = simulator->heard().size();
    GestureSteps pitch (*panel->pitchWheel);
    pitch.press ({16, 60});
    pitch.dragTo ({16, 50});
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xE2, 0, 74}}));
    EXPECT_EQ (simulator->pitchBend (2), 9472);
    pitch.release ({16, 50});
    EXPECT_EQ (heardAfter (before + 1, 1), (std::vector<std::vector<int>>{{0xE2, 0, 64}}));
    EXPECT_EQ (simulator->pitchBend (2), 8192);

    // Controller 71 turned on the instrument on MIDI channel 5 moves only strip 5.
    std::vector<int> firstKnobs;
    for (auto* strip : panel->strips)
        firstKnobs.push_back (strip->values[0]);
    const auto played = firstKnobs[4] == 90 ? 91 : 90;
    simulator->play (juce::MidiMessage::controllerEvent (5, 71, played));
    ASSERT_TRUE (waitFor ([&] { return panel->strips[4]->values[0] == played; }));
    for (int n = 0; n < 16; ++n)
        if (n != 4)
            EXPECT_EQ (panel->strips[n]->values[0], firstKnobs[(size_t)n]) << n;
    EXPECT_NE (panel->fields[0]->value, played);
    saveRender (renderComponent (*view), "Walk_Controls");
}

TEST_F (ProgramPagesWalk, ParametersAndInfoFromTheProgramSelector)
{
    auto* selector = view->prgSel.as<iPrgSelClass>();
    ASSERT_NE (selector, nullptr);
    ASSERT_TRUE (selector->isShowing());
    auto& engine = window->processor->engine;
    const auto channel = selector->channel;
    const auto program = engine.Get_CUR_PROGRAM (channel);
    ASSERT_FALSE (engine.VQ5.ProgramBank->HW7on (program, 0));

    // PARAMETERS: the program view with its display, the seven standard fields and one field per
    // controller the program and its FX chains assign.
    clickOn (*selector->functionButtons[iPrgSelClass::parametersPlace]);
    auto* programView = view->prgView.as<PrgSelClass>();
    ASSERT_NE (programView, nullptr);
    ASSERT_TRUE (programView->isShowing());
    EXPECT_EQ (engine.CurrentPanelCode, 122);
    EXPECT_TRUE (programView->display->isShowing());
    EXPECT_EQ (programView->programId, program);
    EXPECT_EQ (displayed (*programView), bankProgram (program));
    const auto& lists = engine.VPH;
    const auto c = (size_t)channel;
    const auto assigned = lists.cnt_vpPRG[c] + lists.cnt_vpINS[c] + lists.cnt_vpAX1[c] + lists.cnt_vpAX2[c];
    EXPECT_EQ (programView->placed, juce::jmin (PrgSelClass::numFields, 7 + assigned));
    const auto captions = placedCaptions (*programView);
    EXPECT_EQ (juce::StringArray (captions.begin(), 7),
               juce::StringArray ({"Level", "Pan", "Insert", "Aux 1 FX", "Aux 1 Send", "Aux 2 FX", "Aux 2 Send"}));
    for (int i = 0; i < programView->placed; ++i)
        EXPECT_TRUE (programView->fields[i]->isShowing()) << i;
    saveRender (renderComponent (*view), "Walk_ProgramView");

    // Level dragged: the slider takes the pointer's place, and the channel's level run reaches the
    // instrument's program.
    auto& level = *programView->fields[0];
    const auto start = level.value;
    const auto before = simulator->heard().size();
    GestureSteps drag (level);
    drag.press ({25, 150});
    drag.dragTo ({25, 100});
    drag.release ({25, 100});
    dispatchPending();
    const auto value = level.value;
    ASSERT_NE (value, start);
    EXPECT_EQ (engine.Params.value (ParamTable::channelRow (channel, 10)), value);
    const auto heard = heardAfter (before, 7);
    ASSERT_GE (heard.size(), 7u);
    const std::vector<std::vector<int>> lastRun (heard.end() - 7, heard.end());
    EXPECT_EQ (lastRun, runOn (channel + 1, {1, 0, 1, 0, 20}, (value + 8192) >> 7, (value + 8192) & 127));
    EXPECT_TRUE (waitFor ([&] { return (juce::int8)simulator->programEdit (channel)[(size_t)ProgramLayout::outGain] == value; }));

    // A program change from the instrument: the view shows the new program once its timer has run.
    simulator->play (juce::MidiMessage::programChange (channel + 1, 5));
    ASSERT_TRUE (waitFor ([&] { return engine.Get_CUR_PROGRAM (channel) != program; }));
    ASSERT_TRUE (waitFor ([&] { return programView->programId == engine.Get_CUR_PROGRAM (channel); }));
    EXPECT_FALSE (programView->isTimerRunning());
    EXPECT_EQ (displayed (*programView), bankProgram (engine.Get_CUR_PROGRAM (channel)));

    // A click on the display closes the view: in program mode the whole mixer page follows, and
    // PROGRAM brings the selector back. An organ program typed on the selector shows nine drawbars
    // in the view.
    clickOn (*programView->display);
    EXPECT_FALSE (programView->isShowing());
    EXPECT_TRUE (view->mixer.page->isShowing());
    EXPECT_FALSE (selector->isShowing());
    clickOn (*view->topBar->button (AppBar::PROGRAM));
    ASSERT_TRUE (selector->isShowing());
    int organ = 0;
    for (int id = 1; id < 1000 && organ == 0; ++id)
        if (engine.VQ5.ProgramBank->exists (id) && engine.VQ5.ProgramBank->HW7on (id, 0))
            organ = id;
    ASSERT_NE (organ, 0);
    typeOnKeypad (selector->keypad, organ);
    ASSERT_TRUE (waitFor ([&] { return engine.Get_CUR_PROGRAM (channel) == organ; }));
    clickOn (*selector->functionButtons[iPrgSelClass::parametersPlace]);
    ASSERT_TRUE (waitFor ([&] { return programView->isShowing() && programView->programId == organ; }));
    int drawbars = 0;
    for (int i = 0; i < programView->placed; ++i)
        drawbars += programView->fields[i]->isShowing() && programView->fields[i]->type == 77 ? 1 : 0;
    EXPECT_EQ (drawbars, 9);
    EXPECT_EQ (displayed (*programView), bankProgram (organ));
    EXPECT_EQ (juce::StringArray (placedCaptions (*programView).begin(), 7),
               juce::StringArray ({"Level", "Pan", "Insert", "Aux 1 FX", "Aux 2 FX", "Aux 1 Send", "Aux 2 Send"}));
    saveRender (renderComponent (*view), "Walk_ProgramView_organ");

    // INFO: the table window; 74 entered as row 3's MIDI controller through the touch entry.
    clickOn (*programView->display);
    clickOn (*view->topBar->button (AppBar::PROGRAM));
    clickOn (*selector->functionButtons[iPrgSelClass::infoPlace]);
    auto* table = view->vinfoP.as<VinfoPclass>();
    ASSERT_NE (table, nullptr);
    ASSERT_TRUE (table->isShowing());
    EXPECT_EQ (juce::String (VinfoPclass::title), "Virtual Parameter Table");
    auto& grid = *table->grid;
    ASSERT_FALSE (grid.cellTexts (3)[vptGrid::midiControllerColumn].isEmpty());
    mouseClick (grid, {grid.columnStart (vptGrid::midiControllerColumn) + 10, 3 * vptGrid::rowPixels + 10});
    dispatchPending();
    auto* entry = view->touchEntry.as<i_Control>();
    ASSERT_NE (entry, nullptr);
    ASSERT_TRUE (entry->isShowing());
    const auto beforeEntry = simulator->heard().size();
    for (const juce::String caption : {"7", "4", "ENTER"})
        for (auto* key : entry->keys)
            if (key->caption == caption)
            {
                clickOn (*key);
                break;
            }
    EXPECT_EQ (heardAfter (beforeEntry, 7), runOn (channel + 1, {1, 0, 9, 3, 2}, 64, 74));
    EditDataClass edit;
    edit.SetData (simulator->programEdit (channel));
    const ProgramLayout layout (edit);
    ASSERT_GE (layout.vpEntryCount(), 4);
    EXPECT_EQ (edit.Get_IntU8 (layout.vpOffset() + 19), 74);
    EXPECT_EQ (grid.cellTexts (3)[vptGrid::midiControllerColumn], "# 74");
    saveRender (renderComponent (*view), "Walk_VirtualParameterTable");
}
