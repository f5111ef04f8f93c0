#include "ProgComm_FXCont.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "ProgramLayout.h"
#include "RenderSupport.h"

using testsupport::runOn;
using F = ProgComm_FXCont;

namespace
{
    class FXSection : public testsupport::LinkedEngineTest
    {
    protected:
        /** Loads factory program 1 into a channel's edit buffer with the given common bytes. */
        void load (int channel, std::initializer_list<std::pair<int, int>> bytes)
        {
            auto& edit = *engine->VQ5.ProgramEdit[channel];
            edit.SetProgram (engine->VQ5.getBank (OBJ_PROGRAM)->GetItem (1));
            for (const auto& [position, value] : bytes)
                edit.setCommon_Parameter (position, value);
        }
    };

    /** The FX-outputs byte's bits: 0 insert output, 1 aux 1 type, 2 aux 2 type. */
    constexpr int aux1Percent = 2;
    constexpr int prePost = 128;
}

TEST_F (FXSection, SendsTakeTheScaleOfTheirAuxType)
{
    load (3, { { ProgramLayout::fxOutputsByte, aux1Percent }, { ProgramLayout::aux1Byte, prePost | 50 },
               { ProgramLayout::aux2Byte, 90 }, { ProgramLayout::aux1Mod, 200 } });
    engine->VQ5.ProgramEdit[3]->setCommon_Aux_2_FXC (17);

    F panel (*engine);
    EXPECT_TRUE (sentBy ([&] { panel.UpdateMe (3, *engine->programSnapshot (3)); }).empty());

    const auto& aux1Send = *panel.controls[F::Aux1Send];
    EXPECT_EQ (aux1Send.maximum, 100);
    EXPECT_EQ (aux1Send.displayId, 782);
    EXPECT_EQ (aux1Send.value, 50);
    EXPECT_EQ (panel.controls[F::Aux2Send]->maximum, 120);
    EXPECT_EQ (panel.controls[F::Aux2Send]->displayId, 119);
    EXPECT_EQ (panel.controls[F::Aux2Send]->value, 90);
    EXPECT_EQ (panel.controls[F::Aux1PrePost]->value, 1);
    EXPECT_EQ (panel.controls[F::Aux1Mod]->value, 200);
    EXPECT_EQ (panel.controls[F::Aux2FX]->value, 17);
    for (const auto i : { F::InsertOut, F::Aux1Out, F::Aux2Out })
        EXPECT_LE (panel.controls[i]->getBounds().getRight(), 0) << i;  // off the panel

    testsupport::saveRender (testsupport::renderComponent (panel), "ProgComm_FXCont_channel3");

    // The user switches Aux 1 to type 0: the send takes the dB scale and its value from the buffer.
    panel.controls[F::Aux1Type]->Toggle();
    testsupport::dispatchPending();
    EXPECT_EQ (aux1Send.maximum, 120);
    EXPECT_EQ (aux1Send.displayId, 119);
    EXPECT_EQ (aux1Send.value, 50);
    EXPECT_TRUE (panel.messages.isEmpty());
}

TEST_F (FXSection, EditsGoOutOnTheShownChannelAsTheEngineRewritesThem)
{
    load (3, { { ProgramLayout::aux1Byte, prePost | 50 } });
    F panel (*engine);
    panel.UpdateMe (3, *engine->programSnapshot (3));

    // The send goes out as the whole aux byte: pre/post in bit 7, the new send below it.
    EXPECT_EQ (sentBy ([&] { panel.controls[F::Aux1Send]->Send_Change (51); }), runOn (4, { 1, 0, 5, 0, 2 }, 65, 51));

    // "Aux 2" reaches the instrument as the channel's AUX 2 chain; its "Mod:" is locked.
    auto& aux2 = *panel.controls[F::Aux2FX];
    EXPECT_EQ (sentBy ([&] { aux2.Send_Change (300); }), runOn (4, { 1, 0, 5, 2, 1 }, 66, 44));
    EXPECT_TRUE (panel.controls[F::Aux2Mod]->locked);
    EXPECT_FALSE (panel.controls[F::Aux1Mod]->locked);
}

TEST_F (FXSection, OnlyAnUnlockedModAsksForTheValueEntryOnADoubleClick)
{
    load (3, {});
    F panel (*engine);
    panel.UpdateMe (3, *engine->programSnapshot (3));

    for (const auto& [index, asks] : {std::pair{F::Aux2Mod, false}, std::pair{F::Aux1Mod, true}})
    {
        auto& mod = *panel.controls[index];
        panel.messages.clear();
        mod.mouseDoubleClick (testsupport::mouseEventAt (mod, {5, 5}, {5, 5}));
        testsupport::dispatchPending();
        EXPECT_EQ (panel.messages.size(), asks ? 1 : 0) << mod.caption;
    }
}

TEST_F (FXSection, ChainControlsAskForTheSelectorThroughTheirIndex)
{
    load (3, {});
    F panel (*engine);
    panel.UpdateMe (3, *engine->programSnapshot (3));

    panel.controls[F::Aux2FX]->setiPadCntr();
    testsupport::dispatchPending();
    ASSERT_EQ (panel.messages.size(), 1);
    EXPECT_EQ (panel.messages[0], 0x0013'006C'0003'0000ull);  // data id 108, channel 3
    EXPECT_EQ (panel.touchedIndex, (int) F::Aux2FX);
}
