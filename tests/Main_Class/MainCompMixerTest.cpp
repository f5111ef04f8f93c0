#include "ChMixerComp.h"
#include "DataMBHolderClass.h"
#include "ObjProgramEditClass.h"
#include "RenderSupport.h"
#include "ViewOnSimulatorFixture.h"

using testsupport::standIn;

namespace
{
    /** The view with its mixer page, on screen against the simulator. */
    class MixerInTheView : public ViewOnSimulatorTest
    {
    protected:
        ChMixerComp& mixer() { return *view->mixer.as<ChMixerComp>(); }
        NrvCont& control (int channel, int k) { return *mixer().strips[channel]->controls[k]; }

        /** The simulator's parameter edits on a channel with a value. */
        int editsOf (int channel, int value) const
        {
            int count = 0;
            for (const auto& edit : simulator->edits())
                count += edit.channel == channel && edit.value == value ? 1 : 0;
            return count;
        }

        /** A chain of the simulator's program edit buffer of a channel. */
        int simulatorChain (int channel, int (ObjProgramEditClass::*chain)() const) const
        {
            ObjProgramEditClass program;
            program.SetProgram (simulator->programEdit (channel));
            return (program.*chain)();
        }

        /** Name and main category of a program. */
        struct Shown
        {
            juce::String name;
            int category;
        };
        static Shown shownOf (const juce::MemoryBlock& payload)
        {
            ObjProgramEditClass program;
            program.SetProgram (payload);
            return { program.GETNAME(), program.getCategory_M() };
        }
        Shown factoryProgram (int id) { return shownOf (processor->engine.VQ5.getBank (OBJ_PROGRAM)->GetItem (id)); }
        /** What a channel's program edit buffer holds. */
        Shown editBuffer (int channel) { return shownOf (processor->engine.copyProgramEdit (channel)); }
    };
}

TEST_F (MixerInTheView, TheMixerIsBuiltHiddenAtStartAndGetsTheWordsOfTheFxChainSelectorEvenWhenHidden)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    ASSERT_NE (view->mixer.as<ChMixerComp>(), nullptr);
    processor->engine.timerCallback(); // the start-up mode change's input block ends
    view->show_MIXER (false);
    EXPECT_FALSE (mixer().isVisible());

    // The chosen chain is stored and sent once, as row 48, through the mixer; a moved index only shows.
    standInFor (view->fxcSel, "fxcSel", 117);
    view->show_FXCSEL (true, 0, 3, 1, false);
    const auto editsBefore = simulator->edits().size();
    standIn (view->fxcSel)->post ({ makeStateMessage64 (14, 0, 0, 3, 30), makeStateMessage64 (7, 0, 0, 3, 25) });
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulatorChain (3, &ObjProgramEditClass::Common_Insert_FXC) == 25; }));
    testsupport::dispatchPending (50);
    EXPECT_EQ (simulator->edits().size(), editsBefore + 1);
    EXPECT_EQ (editsOf (3, 25), 1);
    EXPECT_EQ (processor->engine.Params.value (48), 25);
    EXPECT_EQ (control (3, 0).value, 25);
    EXPECT_EQ (control (3, 0).valueText, processor->engine.GetParDesCnt (48, 25));
}

TEST_F (MixerInTheView, ANewUserWorksTheMixer)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    auto& engine = processor->engine;

    // MIXER: sixteen strips from x0 = 9, each name tile and category tile filled from its channel.
    clickBar (AppBar::MIXER);
    ASSERT_TRUE (mixer().isShowing());
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (16, 64, 1024 - 32, 798 - 84));
    EXPECT_EQ (mixer().x0, 9);
    EXPECT_EQ (engine.CurrentPanelCode, 113);
    for (int j = 0; j < 16; ++j)
    {
        const auto& tile = *mixer().nameRow.tiles[j];
        EXPECT_EQ (view->getLocalArea (&tile, tile.getLocalBounds()), juce::Rectangle<int> (16 + 9 + 61 * j, 64 + 18, 58, 44)) << j;
        EXPECT_EQ (view->getLocalArea (mixer().strips[j], mixer().strips[j]->getLocalBounds()),
                   juce::Rectangle<int> (16 + 9 + 61 * j, 64 + 62, 58, 564))
            << j;
        const auto edit = editBuffer (j);
        EXPECT_EQ (tile.numberText, juce::String (engine.Params.value (j * 16 + 11)).paddedLeft ('0', 4)) << j;
        EXPECT_EQ ((tile.nameLine1 + " " + tile.nameLine2).trimEnd(), edit.name.trimEnd()) << j;
        EXPECT_EQ (mixer().strips[j]->categoryTile.categoryText, DataMBHolderClass::CategoryPrg_M (edit.category)) << j;
    }
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_mixer");

    // One wheel step over channel 5's "Aux 2" box: row 86 sent once, the simulator's chain follows,
    // the box shows the new chain's text and channel 5 becomes the instrument channel.
    auto& aux2 = control (5, 6);
    const auto chain = aux2.value + 1;
    const auto editsBefore = simulator->edits().size();
    testsupport::mouseWheel (aux2, aux2.getLocalBounds().getCentre(), 1.0f);
    testsupport::dispatchPending();
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulatorChain (5, &ObjProgramEditClass::Common_Aux_2_FXC) == chain; }));
    testsupport::dispatchPending (50);
    EXPECT_EQ (simulator->edits().size(), editsBefore + 1);
    EXPECT_EQ (editsOf (5, chain), 1);
    EXPECT_EQ (engine.Params.value (86), chain);
    EXPECT_EQ (aux2.valueText, engine.GetParDesCnt (86, chain));
    EXPECT_EQ (engine.QVT_CHANNEL(), 5);

    // Channel 0's level dragged to its lower end sends -96 for row 10.
    auto& level = control (0, 10);
    testsupport::GestureSteps drag (level);
    drag.press (level.getLocalBounds().getCentre());
    drag.dragTo ({ level.getWidth() / 2, level.getHeight() + 400 });
    drag.release ({ level.getWidth() / 2, level.getHeight() + 400 });
    ASSERT_TRUE (testsupport::waitFor ([&] { return editsOf (0, -96) >= 1; }));
    EXPECT_EQ (engine.Params.value (10), -96);
    EXPECT_EQ (level.value, -96);

    // A note-on from the instrument raises the meter of its channel's strip only.
    simulator->play (juce::MidiMessage::noteOn (10, 60, (juce::uint8) 99));
    ASSERT_TRUE (testsupport::waitFor ([&] { return mixer().strips[9]->meter.level > 0; }));
    EXPECT_GE (mixer().strips[9]->meter.level, 99 - 3 * Vu_Meter::fallPerTick);
    EXPECT_LE (mixer().strips[9]->meter.level, 99);
    EXPECT_EQ (mixer().strips[8]->meter.level, 0);

    // In program mode the name row stands above the program selector; a tile click opens the
    // selector on that channel.
    standInFor (view->prgSel, "prgSel", 122);
    clickBar (AppBar::PROGRAM);
    ASSERT_TRUE (mixer().isShowing());
    EXPECT_EQ (mixer().getBounds(), view->Get_CompDefaultPosition().withHeight (62));
    EXPECT_TRUE (view->prgSel.page->isVisible());
    EXPECT_EQ (view->prgSel.page->getY(), 64 + 62);
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_mixer_name_row");
    engine.timerCallback();
    log.clear();
    auto& tile = *mixer().nameRow.tiles[2];
    testsupport::mouseClick (tile, tile.getLocalBounds().getCentre());
    testsupport::dispatchPending();
    EXPECT_EQ (engine.QVT_CHANNEL(), 2);
    EXPECT_TRUE (logged ("prgSel show 2 11 " + std::to_string (engine.Get_CUR_PROGRAM (2))));
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->instrumentChannel() == 2; }));

    // Choosing program 7 there: the tile shows "0007", its name and its category.
    view->PrgSelMessage (makeStateMessage64 (7, 0, 11, 2, 7));
    ASSERT_TRUE (testsupport::waitFor ([&] { return tile.numberText == "0007"; }));
    const auto seven = factoryProgram (7);
    EXPECT_EQ ((tile.nameLine1 + " " + tile.nameLine2).trimEnd(), seven.name.trimEnd());
    EXPECT_EQ (mixer().strips[2]->categoryTile.categoryText, DataMBHolderClass::CategoryPrg_M (seven.category));
    EXPECT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (2) == 7; }));
}

TEST_F (MixerInTheView, MixerWordsMakeTheirChannelCurrentAndRequestsOpenTheirSelector)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    standInFor (view->prgSel, "prgSel", 122);
    standInFor (view->kmpSel, "kmpSel", 118);
    auto& engine = processor->engine;
    const auto post = [&] (StateMessage64 word)
    {
        view->show_MIXER (true);
        mixer().messages.add (word);
        mixer().sendSynchronousChangeMessage();
    };

    post (makeStateMessage64 (1, 10, 0, 9, 100));
    EXPECT_EQ (engine.QVT_CHANNEL(), 9);
    EXPECT_FALSE (view->prgSel.shown);
    EXPECT_TRUE (mixer().messages.isEmpty());

    // A name tile: the channel changes on the instrument and its program selector opens.
    log.clear();
    post (makeStateMessage64 (12, 0, 11, 5, 0));
    EXPECT_EQ (engine.QVT_CHANNEL(), 5);
    EXPECT_TRUE (logged ("prgSel show 5 11 " + std::to_string (engine.Get_CUR_PROGRAM (5))));
    EXPECT_TRUE (testsupport::waitFor ([&] { return simulator->instrumentChannel() == 5; }));

    // A chain control's request opens nothing; another kind opens its selector.
    log.clear();
    post (makeStateMessage64 (12, 0, 3, 6, 0));
    EXPECT_TRUE (testsupport::entriesEndingWith (log, " hide").empty());
    EXPECT_EQ (engine.QVT_CHANNEL(), 6);
    post (makeStateMessage64 (12, 0, 133, 6, 0));
    EXPECT_TRUE (logged ("kmpSel show 6 133 1"));
}
