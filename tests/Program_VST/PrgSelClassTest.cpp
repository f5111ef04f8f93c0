#include "ProgramViewFixture.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "ProgramLayout.h"
#include "RenderSupport.h"

using namespace testsupport;

namespace
{
    int callTypeOf (StateMessage64 word)
    {
        return MidiCntrState::get_iCALLTYPE (word);
    }
} // namespace

TEST_F (ProgramViewTest, ShowingDisplayingAndHiding)
{
    auto& codes = engine();
    EXPECT_EQ (codes.CurrentPanelCode, 122);
    EXPECT_EQ (view->getBounds(), juce::Rectangle<int> (viewX, viewY, viewW, viewH));
    EXPECT_TRUE (view->isVisible());

    // Built: every field hidden, the display at its first place, the status label empty.
    EXPECT_EQ (view->fields.size(), 50);
    EXPECT_EQ (view->placed, 0);
    for (auto* field : view->fields)
        EXPECT_FALSE (field->isVisible());
    EXPECT_EQ (view->display->getBounds(), juce::Rectangle<int> (50, 34, 280, 150));
    EXPECT_EQ (view->status->getBounds(), juce::Rectangle<int> (50, 176, 200, 14));
    EXPECT_FALSE (view->progPanel->isVisible());
    EXPECT_EQ (view->progPanel->getBounds(), juce::Rectangle<int> (-2000, -100, 50, 50));

    const auto program = factoryProgram (true);
    const auto& bank = *codes.VQ5.ProgramBank;
    view->DisplayMePrgSel (channel, program);
    EXPECT_EQ (view->programId, program);
    EXPECT_EQ (view->display->number, program);
    EXPECT_EQ (view->display->name, bank.GETNAME (program, 0));
    EXPECT_EQ (view->display->line3, "Ch. 3");
    EXPECT_EQ (view->display->line4, "HW7");
    EXPECT_EQ (view->display->getPosition(), juce::Point<int> (10, 10));

    // Another channel's program changes nothing, not even the program id.
    const auto placedBefore = view->placed;
    view->DisplayMePrgSel (channel + 1, factoryProgram (false));
    EXPECT_EQ (view->programId, program);
    EXPECT_EQ (view->display->line4, "HW7");
    EXPECT_EQ (view->placed, placedBefore);

    // Each show records 122, the code before it moving back.
    codes.CurrentPanelCode = 111;
    view->HideMe();
    EXPECT_FALSE (view->isVisible());
    EXPECT_EQ (view->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
    view->ShowMePrgSel (channel, viewX, viewY, viewW, viewH);
    EXPECT_EQ (codes.CurrentPanelCode, 122);
    EXPECT_EQ (codes.PreviousPanelCode, 111);
    EXPECT_TRUE (view->isVisible());
}

TEST_F (ProgramViewTest, ProgramChangesRedisplayOnceAfterTheTimer)
{
    setLists ({});
    const auto first = factoryProgram (false);
    view->DisplayMePrgSel (channel, first);

    const auto second = factoryProgram (false, first), third = factoryProgram (false, second);
    view->EngagePrgSel (channel, second);
    view->EngagePrgSel (channel, factoryProgram (true));
    view->EngagePrgSel (channel, third);
    EXPECT_TRUE (view->isTimerRunning());
    EXPECT_EQ (view->programId, first);
    view->timerCallback();
    EXPECT_EQ (view->programId, third);
    EXPECT_FALSE (view->isTimerRunning());
    EXPECT_FALSE (view->timerArmed);

    // The channel's program row coming back from the engine engages the redisplay; another
    // channel's does not, and neither does a row no field uses.
    view->Prg_Parameter_Changed (ParamTable::channelRow (channel + 1, 11), first);
    view->Prg_Parameter_Changed (ParamTable::controllerRow (channel, 120), 5);
    EXPECT_FALSE (view->isTimerRunning());
    view->Prg_Parameter_Changed (ParamTable::channelRow (channel, 11), first);
    EXPECT_TRUE (view->isTimerRunning());
    EXPECT_EQ (view->pendingProgram, first);
    EXPECT_EQ (view->pendingChannel, channel);
}

TEST_F (ProgramViewTest, FieldGesturesStoreSendAndShowTheirValues)
{
    setLists ({64, 3, 74});
    view->DisplayMePrgSel (channel, factoryProgram (false));

    // A drag on Level shows the value at once, stores it and sends the level run on MIDI channel 3,
    // which the instrument applies to its program.
    const auto levelRow = ParamTable::channelRow (channel, 10);
    auto& level = *fieldOf (levelRow);
    ASSERT_LE (level.minimum, -5);
    view->Prg_Parameter_Changed (levelRow, 0);
    const auto before = simulator->heard().size();
    level.Send_Change (-5);
    EXPECT_EQ (level.value, -5);
    EXPECT_EQ (engine().Params.value (levelRow), -5);
    EXPECT_EQ (heardAfter (before, 7), runOn (3, {1, 0, 1, 0, 20}, 63, 123));
    EXPECT_EQ ((int)(juce::int8)simulator->programEdit (channel)[ProgramLayout::outGain], -5);

    // A switch at its minimum sends its maximum, then its minimum again.
    const auto pedalRow = ParamTable::controllerRow (channel, 64);
    auto& pedal = *fieldOf (pedalRow);
    view->Prg_Parameter_Changed (pedalRow, 0);
    pedal.SwitchGesture();
    ASSERT_TRUE (waitFor ([&] { return simulator->controllerValue (channel, 64) == 127; }));
    EXPECT_EQ (pedal.value, 127);
    pedal.SwitchGesture();
    ASSERT_TRUE (waitFor ([&] { return simulator->controllerValue (channel, 64) == 0; }));

    // Controller 3 is an ordinary controller field: its drag is sent as controller 3.
    auto& three = *fieldOf (ParamTable::controllerRow (channel, 3));
    three.Send_Change (77);
    ASSERT_TRUE (waitFor ([&] { return simulator->controllerValue (channel, 3) == 77; }));

    // A wheel step sends the neighbouring value; at the end of the range nothing.
    auto& knob = *fieldOf (ParamTable::controllerRow (channel, 74));
    view->Prg_Parameter_Changed (knob.index, 126);
    knob.Send_Wheel (127);
    ASSERT_TRUE (waitFor ([&] { return simulator->controllerValue (channel, 74) == 127; }));
    const auto heardAtTop = simulator->heard().size();
    knob.Send_Wheel (128);
    dispatchPending (50);
    EXPECT_EQ (simulator->heard().size(), heardAtTop);

    // The engine's echo of a row sets the field again; a value for another channel changes nothing.
    view->Prg_Parameter_Changed (levelRow, 12);
    EXPECT_EQ (level.value, 12);
    view->Prg_Parameter_Changed (ParamTable::channelRow (channel + 1, 10), 5);
    EXPECT_EQ (level.value, 12);
}

TEST_F (ProgramViewTest, HoverNamesTheControllerFieldsOnly)
{
    setLists ({74});
    view->DisplayMePrgSel (channel, factoryProgram (true));
    const auto& caption = view->status->text;

    struct Case
    {
        int field;
        juce::String shown;
    };
    const Case cases[]{
        {16, engine().GetCapDescription (ParamTable::controllerRow (channel, 74))}, // controller field
        {7, engine().GetCapDescription (ParamTable::controllerRow (channel, 71))},  // drawbar 1
        {0, ""},                                                                    // Level
    };
    for (const auto& c : cases)
    {
        auto& field = *view->fields[c.field];
        field.mouseEnter (mouseEventAt (field, {5, 5}, {5, 5}));
        EXPECT_EQ (caption, c.shown) << c.field;
        field.mouseExit (mouseEventAt (field, {5, 5}, {5, 5}));
        EXPECT_EQ (caption, "") << c.field;
    }
    EXPECT_EQ (cases[0].shown, "CC 74");
}

TEST_F (ProgramViewTest, AChainFieldOpensTheChooserWhichSendsOnlyTheChosenChain)
{
    setLists ({});
    view->DisplayMePrgSel (channel, factoryProgram (false));
    const auto aux1Row = ParamTable::channelRow (channel, 3);
    auto& aux1 = *view->fields[view->aux1Field];
    const auto current = engine().Params.value (aux1Row);

    // A drag-like word on a chain field does nothing; its click opens the chooser on its chain.
    const auto before = simulator->heard().size();
    aux1.Value_Changed (1, current + 1);
    EXPECT_EQ (view->fxcSel, nullptr);
    aux1.Value_Changed (4, current);
    ASSERT_NE (view->fxcSel, nullptr);
    EXPECT_TRUE (view->fxcShown);
    EXPECT_TRUE (view->fxcSel->isVisible());
    EXPECT_EQ (view->fxcSel->getBounds(), juce::Rectangle<int> (0, 0, viewW, viewH - 20));
    EXPECT_EQ (view->fxcSel->slotKind, 3);
    EXPECT_EQ (view->fxcSel->channel, channel);

    // The grid's word 14 of the opening shows the chain and sends nothing.
    dispatchPending (50);
    EXPECT_EQ (simulator->heard().size(), before);

    // A chosen chain is applied, sent once and shown in the field.
    int chosen = 0;
    for (int id = current + 1; id < 6912 && chosen == 0; ++id)
        if (engine().VQ5.getBank (OBJ_FXCHAIN)->ItemExists (id))
            chosen = id;
    ASSERT_NE (chosen, 0);
    view->fxcSel->list->SelectItem (chosen, true);
    dispatchPending (50);
    EXPECT_EQ (engine().Params.value (aux1Row), chosen);
    EXPECT_EQ (aux1.value, chosen);
    ASSERT_TRUE (simulator->waitForHeard (before + 1));
    dispatchPending (100);
    const auto afterChoice = simulator->heard().size();
    EXPECT_GT (afterChoice, before);

    // CLOSE: the chooser goes (deleted on the message loop), the view shows its program again, and
    // nothing more is sent.
    view->fxcSel->Format_Message (13, 0, 0, 0, 0);
    dispatchPending (50);
    EXPECT_EQ (view->fxcSel, nullptr);
    EXPECT_FALSE (view->fxcShown);
    EXPECT_EQ (view->fields[view->aux1Field]->value, chosen);
    EXPECT_EQ (simulator->heard().size(), afterChoice);
}

TEST_F (ProgramViewTest, AClickOnTheDisplayAsksTheMainViewToCloseTheView)
{
    view->DisplayMePrgSel (channel, factoryProgram (false));
    auto& display = *view->display;
    display.mouseDown (mouseEventAt (display, {100, 100}, {100, 100}));
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (callTypeOf (words[0]), 13);
    EXPECT_EQ (MidiCntrState::get_iK_CHANNEL (words[0]), channel);

    // The main view closes it; the release that follows adds nothing.
    view->HideMe();
    display.mouseUp (mouseEventAt (display, {100, 100}, {100, 100}));
    EXPECT_EQ (words.size(), 1u);
}

TEST_F (ProgramViewTest, HoverAndDragThroughTheWindow)
{
    ZQ8_REQUIRE_DISPLAY();
    TestWindow window;
    window.addAndMakeVisible (*view);
    setLists ({74});
    view->DisplayMePrgSel (channel, factoryProgram (false));

    auto& knob = *fieldOf (ParamTable::controllerRow (channel, 74));
    mouseMove (*view, knob.getBounds().getCentre());
    dispatchPending();
    EXPECT_EQ (view->status->text, "CC 74");
    mouseMove (*view, {5, 620});
    dispatchPending();
    EXPECT_EQ (view->status->text, "");

    // A drag up on the Level slider raises the level and sends it.
    auto& level = *fieldOf (ParamTable::channelRow (channel, 10));
    view->Prg_Parameter_Changed (level.index, level.minimum);
    const auto before = simulator->heard().size();
    GestureSteps drag (level);
    drag.press ({25, 150});
    drag.dragTo ({25, 60});
    drag.release ({25, 60});
    EXPECT_GT (level.value, level.minimum);
    EXPECT_EQ (engine().Params.value (level.index), level.value);
    EXPECT_TRUE (simulator->waitForHeard (before + 7));
    saveRender (renderComponent (*view), "PrgSelClass_afterDrag");
}

TEST_F (ProgramViewTest, TheHiddenProgramListPanelsButtonsAndWords)
{
    auto& panel = *view->progPanel;

    // USER lights alone and lists the user bank; a category then lights alone and filters by it.
    view->Action_Button (panel.bankButtons[1], SelectorButtons::userBank);
    EXPECT_EQ (panel.litBank, 1);
    EXPECT_TRUE (panel.bankButtons[1]->value);
    EXPECT_EQ (panel.listMode, BLM_BANK);
    view->Action_Button (panel.categoryButtons[3], SelectorButtons::firstCategory + 3);
    EXPECT_FALSE (panel.bankButtons[1]->value);
    EXPECT_TRUE (panel.categoryButtons[3]->value);
    EXPECT_EQ (panel.listMode, BLM_CATEGORY);
    EXPECT_EQ (panel.listArgument, 3);
    view->Action_Button (panel.bankButtons[2], SelectorButtons::allBanks);
    EXPECT_EQ (panel.listMode, BLM_EXISTING);

    // The grid's words go on to the view's listeners.
    panel.list.SetParams (11, channel);
    panel.list.SelectItem (1, true);
    dispatchPending();
    ASSERT_EQ (words.size(), 2u);
    EXPECT_EQ (callTypeOf (words[0]), 14);
    EXPECT_EQ (callTypeOf (words[1]), 7);
    EXPECT_EQ (MidiCntrState::get_iVALUE (words[1]), 1);
    EXPECT_TRUE (panel.list.messages.isEmpty());

    // EDIT and INFO ask for the editor and the table of the grid's channel.
    words.clear();
    view->command_EDIT();
    view->command_INFO();
    ASSERT_EQ (words.size(), 2u);
    EXPECT_EQ (callTypeOf (words[0]), 15);
    EXPECT_EQ (callTypeOf (words[1]), 16);
    EXPECT_EQ (MidiCntrState::get_iK_CHANNEL (words[1]), channel);
    EXPECT_EQ (MidiCntrState::get_iK_INDEX (words[1]), engine().Get_CUR_PROGRAM (channel));

    // CLOSE parks the panel and puts the display in its place.
    view->Action_Button (&panel.closeButton, 0);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (-2000, -100, 50, 50));
    EXPECT_EQ (view->display->getPosition(), juce::Point<int> (10, 10));
}
