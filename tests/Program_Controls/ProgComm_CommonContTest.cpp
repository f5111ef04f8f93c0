/*
 * Checks the panel of a program's common parameters: what it shows, which controls it hides, what
 * it sends and what it passes up. A test writes bytes into channel 5's edit buffer and then gives
 * UpdateMe a snapshot of that buffer, in this order, since the panel is filled from the snapshot.
 * Edits made through the controls go out as MIDI on channel 6, counted from 1. Requests for value
 * entry land in the panel's message list, with touchedIndex telling which control asked.
 */
#include "ProgComm_CommonCont.h"
#include "LinkedEngineTest.h"
#include "ProgramLayout.h"
#include "RenderSupport.h"

using testsupport::runOn;
using P = ProgComm_CommonCont;

namespace
{
    class CommonSection : public testsupport::LinkedEngineTest
    {
    protected:
        /** Loads factory program 1 into channel 5's edit buffer with the given common bytes. */
        void loadChannel5 (std::initializer_list<std::pair<int, int>> bytes)
        {
            // SetProgram comes first because it replaces the buffer's program; bytes that are not
            // listed keep their factory values.
            auto& edit = *engine->VQ5.ProgramEdit[5];
            edit.SetProgram (engine->VQ5.getBank (OBJ_PROGRAM)->GetItem (1));
            for (const auto& [position, value] : bytes)
                edit.setCommon_Parameter (position, value);
        }

        std::vector<int> visibleOnes (const P& panel)
        {
            // The indexes come out in ascending order, so an expected list has to follow the order
            // of the control indexes.
            std::vector<int> result;
            for (int i = 0; i < P::numControls; ++i)
                if (panel.controls[i]->isVisible())
                    result.push_back (i);
            return result;
        }
    };

    /** The global byte's bits: 0 monophonic, 1 portamento, 2 global, 3 attack, 4 legato. */
    constexpr int mono = 1, portamento = 2, global = 4, attack = 8, legato = 16;
}

TEST_F (CommonSection, ShowsTheChannelsProgramWithoutSending)
{
    loadChannel5 ({ { ProgramLayout::pitchBendDown, 2 }, { ProgramLayout::pitchBendUp, 12 }, { ProgramLayout::portRate, 200 },
                    { ProgramLayout::drumRemap, 1 }, { ProgramLayout::outGain, -6 }, { ProgramLayout::outPanMode, 1 },
                    { ProgramLayout::outPan, -20 }, { ProgramLayout::globalByte, mono | global | legato } });
    // Song is written as a 16-bit value, outside the byte list, and after loadChannel5, whose
    // SetProgram would overwrite it.
    engine->VQ5.ProgramEdit[5]->setCommon_ParameterU16 (ProgramLayout::song, 17);

    P panel (*engine);
    EXPECT_TRUE (sentBy ([&] { panel.UpdateMe (5, *engine->programSnapshot (5)); }).empty());

    // Some values change on the way to the panel: the down range is stored as 2 and shown as -2,
    // and a rate of 200 is held at 127. The global byte is 1 + 4 + 16 = 21, so portamento and
    // attack show 0.
    const std::pair<int, int> expected[] = {
        { P::PitchBendDown, -2 }, { P::PitchBendUp, 12 }, { P::Rate, 127 }, { P::DrumRemap, 1 }, { P::OutGain, -6 },
        { P::OutPanMode, 1 }, { P::OutPan, -20 }, { P::Globals, 1 }, { P::Monophonic, 1 }, { P::LegatoPlay, 1 },
        { P::Portamento, 0 }, { P::Attack, 0 }, { P::Song, 17 },
    };
    for (const auto& [index, value] : expected)
        EXPECT_EQ (panel.controls[index]->value, value) << index;

    for (auto* c : panel.controls)
        EXPECT_EQ (c->address.channel, 5);
    EXPECT_TRUE (panel.controls[P::Globals]->getBounds().getRight() <= 0);  // off the panel

    testsupport::saveRender (testsupport::renderComponent (panel), "ProgComm_CommonCont_channel5");
}

TEST_F (CommonSection, TheMonophonicRuleShowsPortamentoControlsOnlyWhenTheyApply)
{
    loadChannel5 ({ { ProgramLayout::globalByte, 0 } });
    P panel (*engine);
    panel.UpdateMe (5, *engine->programSnapshot (5));
    // Globals counts as visible although it lies left of the panel, because isVisible says nothing
    // about position.
    const std::vector<int> alwaysShown { P::PitchBendUp, P::PitchBendDown, P::OutGain, P::OutPanMode, P::OutPan, P::Globals,
                                         P::Monophonic, P::DrumRemap, P::Song };
    EXPECT_EQ (visibleOnes (panel), alwaysShown);

    // A refresh to a program with monophonic and portamento on shows rate and attack at once.
    loadChannel5 ({ { ProgramLayout::globalByte, mono | portamento } });
    // The same panel is refreshed and checked with no dispatch between, so UpdateMe itself must
    // bring the hidden controls back.
    panel.UpdateMe (5, *engine->programSnapshot (5));
    EXPECT_EQ (visibleOnes (panel).size(), (size_t) P::numControls);

    // The user switches portamento off, then monophonic off.
    panel.controls[P::Portamento]->Toggle();
    // The rule takes effect when the toggle's message is handled, so visibility is read after the
    // dispatch.
    testsupport::dispatchPending();
    EXPECT_FALSE (panel.controls[P::Rate]->isVisible());
    EXPECT_FALSE (panel.controls[P::Attack]->isVisible());
    EXPECT_TRUE (panel.controls[P::LegatoPlay]->isVisible());

    panel.controls[P::Monophonic]->Toggle();
    testsupport::dispatchPending();
    EXPECT_EQ (visibleOnes (panel), alwaysShown);
    EXPECT_TRUE (panel.messages.isEmpty());  // edits are not passed up
}

TEST_F (CommonSection, EveryShownControlIsTheOneUnderItsMiddle)
{
    // Monophonic, portamento and every switch on: all fourteen controls shown at once.
    loadChannel5 ({ { ProgramLayout::globalByte, mono | portamento | global | attack | legato } });
    P panel (*engine);
    // getComponentAt finds nothing in a component that is invisible or has no size, so the panel
    // is given both here, without a window.
    panel.setBounds (0, 0, 944, 106);
    panel.setVisible (true);
    panel.UpdateMe (5, *engine->programSnapshot (5));

    for (int i = 0; i < P::numControls; ++i)
    {
        auto* control = panel.controls[i];
        // Globals lies outside the panel's bounds, where no point of the panel can hit it.
        if (i == P::Globals || ! control->isVisible())
            continue;
        auto* hit = panel.getComponentAt (control->getBounds().getCentre());
        // getComponentAt returns the deepest component at the point, which may be a child of the
        // control.
        EXPECT_TRUE (hit == control || control->isParentOf (hit))
            << control->caption << " is under " << (hit != nullptr ? hit->getBounds().toString() : juce::String ("nothing"));
    }
}

TEST_F (CommonSection, EditsGoOutOnTheShownChannel)
{
    loadChannel5 ({ { ProgramLayout::globalByte, mono } });
    P panel (*engine);
    panel.UpdateMe (5, *engine->programSnapshot (5));

    // A value goes out as value + 8192 in two 7-bit parts: -10 gives 8182 = 63 x 128 + 118. In the
    // next edit -7 becomes 7, and 8199 = 64 x 128 + 7.
    EXPECT_EQ (sentBy ([&] { panel.controls[P::OutGain]->Send_Change (-10); }), runOn (6, { 1, 0, 1, 0, 20 }, 63, 118));
    // The down range goes out positive.
    EXPECT_EQ (sentBy ([&] { panel.controls[P::PitchBendDown]->Send_Change (-7); }), runOn (6, { 1, 0, 1, 0, 19 }, 64, 7));
    // Legato and the crossfade share data id 103 but have their own addresses.
    EXPECT_EQ (sentBy ([&] { panel.controls[P::LegatoPlay]->Toggle(); }), runOn (6, { 1, 0, 1, 0, 27 }, 64, 1));
    EXPECT_EQ (sentBy ([&] { panel.controls[P::MonoSampleXfade]->Toggle(); }), runOn (6, { 1, 0, 1, 0, 28 }, 64, 1));
}

TEST_F (CommonSection, AValueEntryRequestGoesUpWithTheControlsIndex)
{
    loadChannel5 ({});
    P panel (*engine);
    panel.UpdateMe (5, *engine->programSnapshot (5));

    panel.controls[P::Song]->setiPadCntr();  // what a click on "Song" does
    testsupport::dispatchPending();
    ASSERT_EQ (panel.messages.size(), 1);
    // The second group is the data id, 8, and the third the channel, 5.
    EXPECT_EQ (panel.messages[0], 0x0013'0008'0005'0000ull);
    EXPECT_EQ (panel.touchedIndex, (int) P::Song);
    // The request must not stay behind in the control's own list once the panel has passed it up.
    EXPECT_TRUE (panel.controls[P::Song]->messages.isEmpty());

    // Legato and the crossfade are told apart by index, not by their shared id.
    panel.controls[P::MonoSampleXfade]->setiPadCntr();
    testsupport::dispatchPending();
    EXPECT_EQ (panel.touchedIndex, (int) P::MonoSampleXfade);
}
