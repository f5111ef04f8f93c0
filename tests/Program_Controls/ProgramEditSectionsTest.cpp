// The three sections of the program edit page (common, FX, layer list) together, against the
// instrument simulator, as the edit page will hold them.
#include "EngineOnSimulatorTest.h"
#include "LayerSumCont.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "ParamTable.h"
#include "ProgComm_CommonCont.h"
#include "ProgComm_FXCont.h"
#include "RenderSupport.h"

using testsupport::runOn;
using C = ProgComm_CommonCont;
using F = ProgComm_FXCont;
using B = ButtonLayerClass;

namespace
{
    using Bytes = std::vector<int>;
    // Channels count from 0 here, so channel 5 is MIDI channel 6. Layer j starts at byte 249 + 318
    // x j of the program: layer 0 at 249, layer 1 at 567.
    constexpr int channel = 5, firstLayer = 249, layerSize = 318;

    /** The sections placed as on the edit page, in a host component. */
    struct Sections
    {
        explicit Sections (MidiCntrState& engine) : common (engine), fx (engine), layers (engine)
        {
            host.setBounds (0, 0, 1024, 700);
            common.setBounds (10, 58, 944, 106);
            fx.setBounds (10, 174, 944, 106);
            layers.setBounds (10, 290, 1000, 400);
            // The casts give the braced list one element type, without which it could not be
            // deduced.
            for (juce::Component* c : { (juce::Component*) &common, (juce::Component*) &fx, (juce::Component*) &layers })
                host.addAndMakeVisible (c);
        }

        void UpdateMe (MidiCntrState& engine, int ch, int layerCount)
        {
            // One snapshot serves all three sections, so they cannot show different states of the
            // program. The local keeps hold of it until the last of them has read it.
            const auto program = engine.programSnapshot (ch);
            common.UpdateMe (ch, *program);
            fx.UpdateMe (ch, *program);
            layers.UpdateMe (ch, *program);
            // The scroll range comes from the caller's layer count, not from the snapshot, so the
            // two have to belong to the same program.
            layers.SetScroll (layerCount);
        }

        // Members are destroyed in reverse order, so the sections leave the host before it goes.
        juce::Component host;
        C common;
        F fx;
        LayerSumCont layers;
    };

    // Runs the engine against a simulated instrument that receives its MIDI. The two hold separate
    // copies of the channel's program: engineProgram reads the engine's and instrument the
    // simulator's. The simulator reacts in its own time, so the helpers wait for a state to be
    // reached before anything is compared.
    class ProgramSectionsOnSimulator : public testsupport::EngineOnSimulatorTest
    {
    protected:
        /** The first ZOLT factory program that passes the test. */
        int factoryProgram (const std::function<bool (const ObjProgramEditClass&)>& wanted)
        {
            const auto* bank = engine->VQ5.getBank (OBJ_PROGRAM);
            for (int id = 1; id <= 2304; ++id)
            {
                ObjProgramEditClass p;
                p.SetProgram (bank->GetItem (id));
                // wanted is evaluated last, so it sees only programs that exist and for which
                // HW7on is false.
                if (p.exists() && ! p.HW7on() && wanted (p))
                    return id;
            }
            return 0;
        }

        /** A program of two or more layers, stereo ones. */
        int stereoProgram()
        {
            // The count is tested first so that LayerList[1] is read only where there is a second
            // layer. That layer must be the stereo one, since the test expects the second key map
            // to be visible on row 1.
            return factoryProgram ([] (const ObjProgramEditClass& p) { return p.NumOfLayers() >= 2 && p.LayerList[1]->Layer_StereoOn() != 0; });
        }

        /** A program of more layers than the list shows at once. */
        int manyLayerProgram()
        {
            // More than 7 layers bring up the scroll bar; fewer than 32 leave at least one of the
            // 32 rows hidden.
            return factoryProgram ([] (const ObjProgramEditClass& p) { return p.NumOfLayers() > 7 && p.NumOfLayers() < 32; });
        }

        /** Puts the program on channel 5 of the program and of the simulator. */
        void selectOnChannel (int id)
        {
            engine->PARAM_PRG_CHANGE (ParamTable::channelRow (channel, 11), id, true, false, false, false);
            // Without the wait, a test that reads the simulator's buffer next could still find the
            // previous program. A failed ASSERT_TRUE leaves only this helper, not the calling
            // test.
            ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (channel) == id; }));
        }

        /** The simulator's program edit buffer of the channel. */
        Bytes instrument() { return testsupport::toVector (simulator->programEdit (channel)); }
        // The vectors hold bytes as 0 to 255: 0xF6 is 246 and becomes -10, 0xEC is 236 and becomes
        // -20.
        static int signedByte (int b) { return (juce::int8) (juce::uint8) b; }

        /** The messages the simulator heard while the action ran (it hears them in order). */
        std::vector<Bytes> heardBy (const std::function<void()>& action, size_t count)
        {
            // The simulator's list keeps growing, so its length before the action marks where the
            // new messages start. count is the least to wait for, not a limit: further messages
            // that have arrived by then are returned too and make a comparison fail. With 0 there
            // is no wait for new ones.
            const auto before = simulator->heard().size();
            action();
            EXPECT_TRUE (simulator->waitForHeard (before + count));
            const auto heard = simulator->heard();
            return { heard.begin() + (long) before, heard.end() };
        }

        /** Asks for a part of the channel's program and waits until the program holds the answer. */
        void importFromInstrument (const juce::MemoryBlock& request, const std::function<bool()> arrived)
        {
            // The answer comes back later, so arrived has to test the engine's program for it. The
            // dispatch then delivers what is still pending before the caller goes on.
            engine->SEND_quin_SYSEX (request);
            EXPECT_TRUE (testsupport::waitFor (arrived));
            testsupport::dispatchPending();
        }

        Bytes engineProgram() { return testsupport::toVector (engine->copyProgramEdit (channel)); }
    };
}

TEST_F (ProgramSectionsOnSimulator, ShowTheChannelsProgramAndSendItsEditsToTheInstrument)
{
    const auto id = stereoProgram();
    ASSERT_GT (id, 0) << "no factory program with stereo layers";
    selectOnChannel (id);
    // Taken before any edit: the sections are checked against it now, and later it is the base of
    // the expected program.
    const auto held = instrument();
    // If the two copies already differed here, a later difference could not be put down to an
    // edit.
    ASSERT_EQ (engineProgram(), held);

    Sections s (*engine);
    s.UpdateMe (*engine, channel, engine->VQ5.ProgramEdit[channel]->NumOfLayers());

    // Values as the instrument holds them.
    const auto flags = held[61];
    EXPECT_EQ (s.common.controls[C::OutGain]->value, signedByte (held[80]));
    EXPECT_EQ (s.common.controls[C::OutPan]->value, signedByte (held[83]));
    EXPECT_EQ (s.common.controls[C::Monophonic]->value, flags & 1);
    EXPECT_EQ (s.common.controls[C::Portamento]->isVisible(), (flags & 1) != 0);
    EXPECT_EQ (s.common.controls[C::Rate]->isVisible(), (flags & 3) == 3);
    // Bit 1 of byte 108 picks the scale of the send, up to 100 when set and up to 120 when clear.
    // Byte 111 keeps pre/post in bit 7, so the send itself is the low seven bits.
    const auto aux1Percent = (held[108] >> 1) & 1;
    EXPECT_EQ (s.fx.controls[F::Aux1Send]->maximum, aux1Percent ? 100 : 120);
    EXPECT_EQ (s.fx.controls[F::Aux1Send]->value, held[111] & 0x7f);
    // Insert FX spans two bytes, the high one first: 1 and 44 would give 300.
    EXPECT_EQ (s.fx.controls[F::InsertFX]->value, held[109] * 256 + held[110]);

    const auto layers = held[60];
    for (int j = 0; j < 32; ++j)
    {
        const auto& row = *s.layers.rows[j];
        EXPECT_EQ (row.isVisible(), j < layers) << j;
        if (j >= layers)
            continue;
        const auto at = firstLayer + layerSize * j;
        EXPECT_EQ (row.controls[B::KeyZoneLow]->value, held[(size_t) at + 2]) << j;
        // The box keeps to levels from -96 to 24, so a stored 0x80, which is -128, shows as -96.
        EXPECT_EQ (row.controls[B::Level]->value, juce::jlimit (-96, 24, signedByte (held[(size_t) at + 208]))) << j;
        // Bit 0x20 of the layer's byte 7 decides whether the second key map is shown.
        EXPECT_EQ (row.controls[B::KeyMap2]->isVisible(), (held[(size_t) at + 7] & 0x20) != 0) << j;
    }
    EXPECT_TRUE (s.layers.rows[1]->controls[B::KeyMap2]->isVisible());
    EXPECT_EQ (s.layers.scrollBar.isVisible(), layers > 7);
    testsupport::saveRender (testsupport::renderComponent (s.host), "ProgramEditSections_channel5");

    // Edits go out on MIDI channel 6 and land in the instrument's program.
    EXPECT_EQ (heardBy ([&] { s.common.controls[C::OutGain]->Send_Change (-10); }, 7), runOn (6, { 1, 0, 1, 0, 20 }, 63, 118));

    // Pre/post shares its byte with the send and must survive the edit. When set, the byte is 128
    // + 51 = 179 and goes out as 65, 51; when clear, it goes out as 64, 51.
    const auto prePost = held[111] & 0x80;
    EXPECT_EQ (heardBy ([&] { s.fx.controls[F::Aux1Send]->Send_Change (51); }, 7),
               runOn (6, { 1, 0, 5, 0, 2 }, 64 + (prePost | 51) / 128, (prePost | 51) % 128));

    auto& mono = *s.common.controls[C::Monophonic];
    auto& portamento = *s.common.controls[C::Portamento];
    // Worked out before the toggles, which change the values these are read from.
    const auto monoOn = 1 - mono.value, portamentoOn = 1 - portamento.value;
    EXPECT_EQ (heardBy ([&] { mono.Toggle(); }, 7), runOn (6, { 1, 0, 1, 0, 24 }, 64, monoOn));
    EXPECT_EQ (heardBy ([&] { portamento.Toggle(); }, 7), runOn (6, { 1, 0, 1, 0, 25 }, 64, portamentoOn));
    testsupport::dispatchPending();
    EXPECT_EQ (s.common.controls[C::Rate]->isVisible(), monoOn == 1 && portamentoOn == 1);

    auto& row2 = *s.layers.rows[1];
    EXPECT_EQ (heardBy ([&] { row2.controls[B::Level]->Send_Change (-20); }, 7), runOn (6, { 2, 1, 11, 0, 1 }, 63, 108));
    // The key range becomes 24-127: the high end first, so that the low end moves inside it.
    auto& high = *row2.controls[B::KeyZoneHigh];
    // If the high key is already 127 there is no change to send, so no message is waited for.
    const auto highMoves = high.value != 127;
    heardBy ([&] { high.Send_Change (127); }, highMoves ? 7 : 0);
    EXPECT_EQ (heardBy ([&] { row2.controls[B::KeyZoneLow]->Send_Change (24); }, 7), runOn (6, { 2, 1, 1, 0, 3 }, 64, 24));

    // Starts from the bytes read before the edits and changes only the edited ones, so the
    // comparison also catches a write to any other byte. In byte 61 the two low bits are replaced
    // and the rest kept: 21 with monophonic 0 and portamento 1 becomes 20 + 2 = 22.
    auto expected = held;
    expected[80] = 0xF6;
    expected[111] = prePost | 51;
    expected[61] = (flags & ~3) | monoOn | (portamentoOn << 1);
    expected[firstLayer + layerSize + 208] = 0xEC;
    expected[firstLayer + layerSize + 2] = 24;
    expected[firstLayer + layerSize + 3] = 127;
    EXPECT_EQ (instrument(), expected);

    // The instrument's common section and layer, once imported, are what the sections show.
    auto& fifo = *engine->VQ5.Fifo;
    // The common section and the layer are asked for separately, layer index 1 being the second.
    // Each wait looks at an edited byte of its own part: 0xF6 is the gain of -10, 0xEC the level
    // of -20.
    importFromInstrument (fifo.ASK_PROGRAM_COMM (0, channel), [&] { return engineProgram()[80] == 0xF6; });
    importFromInstrument (fifo.ASK_PROGRAM_LAYER (0, channel, 1),
                          [&] { return engineProgram()[(size_t) firstLayer + layerSize + 208] == 0xEC; });
    EXPECT_EQ (engineProgram(), expected);

    // Both controls were just edited to the values checked below, so they are set to 0 first; -10
    // and -20 then have to come from UpdateMe.
    s.common.controls[C::OutGain]->ValueChanged (0);
    s.layers.rows[1]->controls[B::Level]->ValueChanged (0);
    s.UpdateMe (*engine, channel, layers);
    EXPECT_EQ (s.common.controls[C::OutGain]->value, -10);
    EXPECT_EQ (s.fx.controls[F::Aux1Send]->value, 51);
    EXPECT_EQ (s.common.controls[C::Monophonic]->value, monoOn);
    EXPECT_EQ (s.common.controls[C::Portamento]->value, portamentoOn);
    EXPECT_EQ (row2.controls[B::Level]->value, -20);
    EXPECT_EQ (row2.controls[B::KeyZoneLow]->value, 24);
    EXPECT_EQ (row2.controls[B::KeyZoneHigh]->value, 127);
}

TEST_F (ProgramSectionsOnSimulator, ClicksAskForTheValueEntryWithTheControlsIndex)
{
    // The clicks go through a real window here, not straight to a control's handler.
    ZQ8_REQUIRE_DISPLAY();
    const auto id = stereoProgram();
    ASSERT_GT (id, 0);
    selectOnChannel (id);

    // Declared before the sections, so the window outlives the host it shows.
    testsupport::TestWindow window;
    Sections s (*engine);
    window.addAndMakeVisible (s.host);
    s.UpdateMe (*engine, channel, engine->VQ5.ProgramEdit[channel]->NumOfLayers());

    // "Song" (110, 10, 170 x 38) in the common section, "Insert FX" (60, 30, 160 x 38) in the FX
    // section, the Level of the first layer (422, 16, 50 x 20).
    testsupport::mouseClick (s.host, { 10 + 195, 58 + 29 });
    // Each point is the section's origin plus the control's middle: here 60 + 160 / 2 = 140 and 30
    // + 38 / 2 = 49 inside a section placed at 10, 174.
    testsupport::mouseClick (s.host, { 10 + 140, 174 + 49 });
    testsupport::mouseClick (s.host, { 10 + 447, 290 + 26 });
    testsupport::dispatchPending();

    ASSERT_EQ (s.common.messages.size(), 1);
    // The middle groups hold the data id and the channel: id 8 here, 0x54 = 84 for Insert FX and
    // 0x4C = 76 for Level, each on channel 5.
    EXPECT_EQ (s.common.messages[0], 0x0013'0008'0005'0000ull);
    EXPECT_EQ (s.common.touchedIndex, (int) C::Song);
    ASSERT_EQ (s.fx.messages.size(), 1);
    EXPECT_EQ (s.fx.messages[0], 0x0013'0054'0005'0000ull);
    EXPECT_EQ (s.fx.touchedIndex, (int) F::InsertFX);
    ASSERT_EQ (s.layers.messages.size(), 1);
    EXPECT_EQ (s.layers.messages[0], 0x0013'004C'0005'0000ull);
    // The layer list reports two indexes, because the row and the control together name the box
    // that was clicked.
    EXPECT_EQ (s.layers.forwardedRowIndex, 0);
    EXPECT_EQ (s.layers.forwardedControlIndex, (int) B::Level);
}

TEST_F (ProgramSectionsOnSimulator, AProgramOfManyLayersScrolls)
{
    const auto id = manyLayerProgram();
    ASSERT_GT (id, 0) << "no factory program of eight to 31 layers";
    selectOnChannel (id);
    const auto layers = instrument()[60];

    // A list left scrolled by another program returns to its top.
    Sections s (*engine);
    // Scrolled away from the top on purpose, so that the controlTop of 0 checked at the end is the
    // work of the update.
    s.layers.SetControlTop (100);
    s.UpdateMe (*engine, channel, engine->VQ5.ProgramEdit[channel]->NumOfLayers());

    const auto held = instrument();
    for (int j = 0; j < 32; ++j)
    {
        EXPECT_EQ (s.layers.rows[j]->isVisible(), j < layers) << j;
        if (j < layers)
            EXPECT_EQ (s.layers.rows[j]->controls[B::KeyMap2]->isVisible(), (held[(size_t) (firstLayer + layerSize * j + 7)] & 0x20) != 0);
    }
    EXPECT_TRUE (s.layers.scrollBar.isVisible());
    // Rows take 50 pixels each and 350 are in view, which is 7 rows: 8 layers give a range of 50
    // and 31 give 1200.
    EXPECT_EQ (s.layers.scrollBar.maximum, layers * 50 - 350);
    EXPECT_EQ (s.layers.controlTop, 0);
    testsupport::saveRender (testsupport::renderComponent (s.host), "ProgramEditSections_manyLayers");
}
