#include "MainComp.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "PrgSelClass.h"
#include "ProcessorOnSimulator.h"
#include "VinfoPclass.h"
#include "i_Control.h"
#include "kontrols.h"

using namespace testsupport;

namespace
{
    /** The main view with its own pages, past its splash, on a processor linked to the instrument
        simulator. */
    class ProgramPages : public TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            rig = std::make_unique<ProcessorOnSimulator>();
            view = std::make_unique<MainComp> (rig->processor.get());
            view->aboutPanel->timerCallback();
            dispatchPending();
        }

        void TearDown() override
        {
            view.reset();
            rig.reset();
            TempHomeTest::TearDown();
        }

        MidiCntrState& engine() { return rig->processor->engine; }

        std::unique_ptr<ProcessorOnSimulator> rig;
        std::unique_ptr<MainComp> view;
    };
} // namespace

TEST_F (ProgramPages, TheProgramViewOpensBelowTheSelectorHeadFollowsTheEngineAndClosesByItsDisplay)
{
    constexpr int channel = 4;
    const auto program = engine().Get_CUR_PROGRAM (channel);
    view->show_PRGSEL_EXT (true, channel, program);

    auto* programView = view->prgView.as<PrgSelClass>();
    ASSERT_NE (programView, nullptr);
    EXPECT_TRUE (view->prgView.shown);
    EXPECT_TRUE (programView->isVisible());
    EXPECT_EQ (programView->getBounds(), view->belowSelectorHead());
    EXPECT_EQ (programView->programId, program);
    EXPECT_EQ (programView->channel, channel);
    EXPECT_EQ (engine().CurrentPanelCode, 122);

    // The engine's announcements reach it: a row value, a program chosen on its channel.
    const auto levelRow = ParamTable::channelRow (channel, 10);
    view->PARAMETER_changed (levelRow, 12);
    EXPECT_EQ (programView->fields[0]->value, 12);
    view->Select_PRG (channel, program + 1, false);
    EXPECT_TRUE (programView->isTimerRunning());
    EXPECT_EQ (programView->pendingProgram, program + 1);

    // A press on its display closes it through the main view, whose record follows.
    auto& display = *programView->display;
    display.mouseDown (mouseEventAt (display, {40, 40}, {40, 40}));
    display.mouseUp (mouseEventAt (display, {40, 40}, {40, 40}));
    EXPECT_FALSE (view->prgView.shown);
    EXPECT_FALSE (programView->isVisible());
    EXPECT_EQ (programView->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));

    // Opening it again shows it in place.
    view->show_PRGSEL_EXT (true, channel, program);
    EXPECT_TRUE (programView->isVisible());
    EXPECT_EQ (programView->getBounds(), view->belowSelectorHead());
}

TEST_F (ProgramPages, ClosingTheProgramViewInProgramModeShowsTheWholeMixerWithNothingOverIt)
{
    ASSERT_EQ (engine().PlayMode, 1);
    ASSERT_TRUE (view->prgSel.shown);
    const auto channel = engine().QVT_CHANNEL();
    view->show_PRGSEL_EXT (true, channel, engine().Get_CUR_PROGRAM (channel));
    auto* programView = view->prgView.as<PrgSelClass>();
    ASSERT_NE (programView, nullptr);

    // Closed by a press on its display, as the user closes it.
    auto& display = *programView->display;
    display.mouseDown (mouseEventAt (display, {40, 40}, {40, 40}));
    display.mouseUp (mouseEventAt (display, {40, 40}, {40, 40}));
    ASSERT_FALSE (view->prgView.shown);

    auto* mixer = view->mixer.page.get();
    ASSERT_NE (mixer, nullptr);
    const auto page = view->Get_CompDefaultPosition();
    EXPECT_EQ (mixer->getBounds(), page);
    EXPECT_FALSE (view->prgSel.shown);
    saveRender (renderComponent (*view), "MainComp_mixer_after_program_view");

    // The mixer is the topmost page at every point of its page, also where the selector lay.
    const auto topmostAt = [this] (juce::Point<int> point) -> juce::Component*
    {
        for (int i = view->getNumChildComponents(); --i >= 0;)
            if (auto* child = view->getChildComponent (i); child->isVisible() && child->getBounds().contains (point))
                return child;
        return nullptr;
    };
    for (const auto point : {page.getCentre(), page.getTopLeft() + juce::Point<int> (10, 10),
                             page.getTopLeft() + juce::Point<int> (500, 100), page.getBottomRight() - juce::Point<int> (10, 10)})
    {
        auto* top = topmostAt (point);
        EXPECT_EQ (top, mixer) << point.toString() << " shows " << (top != nullptr ? typeid (*top).name() : "nothing");
    }
}

TEST_F (ProgramPages, TheParameterTableAsksForTheTouchEntryAndClosesByItsWord)
{
    view->PrgSelMessage (makeStateMessage64 (16, 0, 11, 3, 0));
    auto* window = view->vinfoP.as<VinfoPclass>();
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (view->vinfoP.shown);
    EXPECT_TRUE (window->isVisible());
    EXPECT_EQ (window->channel, 3);
    EXPECT_EQ (window->getBounds(), view->Get_CompDefaultPosition());

    // A press on an entry's MIDI controller: the touch entry opens for the window's control.
    window->Select (0, vptGrid::midiControllerColumn);
    dispatchPending();
    auto* entry = view->touchEntry.as<i_Control>();
    ASSERT_NE (entry, nullptr);
    EXPECT_TRUE (entry->shown);
    EXPECT_EQ (entry->control.getComponent(), window->valueEntry.get());

    // CLOSE: the window's word 13 hides it.
    window->Format_Message (13, 0, 0, 0, 0);
    dispatchPending();
    EXPECT_FALSE (view->vinfoP.shown);
    EXPECT_FALSE (window->isVisible());
}

TEST_F (ProgramPages, ControlsOpensOnChannelOneFollowsTheEngineAndIsSweptAway)
{
    view->Action_AppBar (817);
    auto* panel = view->kontrols.as<kontrols>();
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (view->kontrols.shown);
    EXPECT_TRUE (panel->isVisible());
    EXPECT_EQ (engine().CurrentPanelCode, 111);
    EXPECT_EQ (panel->getBounds(), view->Get_CompDefaultPosition());
    EXPECT_EQ (panel->offsetX, (view->Get_CompDefaultPosition().getWidth() - 950) / 2);

    // Opening again starts on channel 1 whatever was shown; a resize keeps the channel.
    panel->ChangeChannel (5);
    view->Action_AppBar (817);
    EXPECT_EQ (panel->channel, 0);
    EXPECT_TRUE (panel->channelButtons[0]->value);
    panel->ChangeChannel (5);
    view->setSize (1300, 798);
    EXPECT_EQ (panel->channel, 5);
    EXPECT_EQ (panel->offsetX, (1300 - 32 - 950) / 2);

    // Controller rows and the instrument's wheels reach it.
    view->PARAMETER_changed (ParamTable::controllerRow (9, 13), 77);
    EXPECT_EQ (panel->strips[9]->values[5], 77);
    view->Update_From_State_32 (0xE0000000u | (9u << 16) | 12800u);
    EXPECT_EQ (panel->strips[9]->values[ChannelCntrClass::pitchPlace], 100);
    view->Update_From_State_32 (0xB0050100u | 45u);
    EXPECT_EQ (panel->strips[5]->values[ChannelCntrClass::modPlace], 45);
    EXPECT_EQ ((int)panel->modWheel->value, 45);

    // Another page's opening sweeps it away.
    view->hide_PANELS();
    EXPECT_FALSE (view->kontrols.shown);
    EXPECT_FALSE (panel->isVisible());
}
