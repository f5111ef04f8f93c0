/*
 * Tests the drawbar panel on a running processor, from a program's stored entries to the MIDI
 * bytes that leave the port. organProgram builds the program, SetProgram puts it in a channel's
 * edit buffer, and UpdateMe reads a snapshot of it into the drawbars and the parameter rows
 * without sending. A drag then goes the other way, through Send_Change to the row and the wire.
 * Changes that start in a row reach the panel only when a test calls PARAMETER_b3d_Change, so
 * UpdateMe has to come first to give the bars their rows.
 */
#include "B3drawers.h"
#include "EditrixAudioProcessor.h"
#include "InstrumentSimulator.h"
#include "LinkedEngineTest.h"
#include "ParamTable.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "VirtualMidi.h"

namespace
{
    /** An organ program without layers whose virtual-parameter block holds these entries
        (controller, value). */
    juce::MemoryBlock organProgram (const std::vector<std::pair<int, int>>& entries)
    {
        // Name, common and organ block, no layers, a zero byte, an info block of two empty items
        // (20 bytes), then the VP block: a 4-byte head with the entry count, 4 bytes per entry
        // (subsystem, control id, value, controller).
        constexpr int info = 250, vp = info + 20;
        EditDataClass p;
        // Sized to end with the last entry: seven entries make 270 + 4 + 28 = 302 bytes. The zero
        // fill also leaves the layer count at 0, and the info block can start at 250 only because
        // no layers come before it.
        p.SetData (juce::MemoryBlock ((size_t) (vp + 4 + 4 * (int) entries.size()), true));
        p.SetChunk (0, juce::MemoryBlock ("Drawbar Organ       ", 20));
        p.Set_Int8 (157, 0x78);
        p.Set_Int16 (info + 2, 2);
        p.Set_Int16 (vp + 2, (int) entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const auto at = vp + 4 + 4 * (int) i;
            p.Set_Int8 (at + 1, (int) i + 1);
            // The pair is (controller, value) but the entry stores the value first, hence second
            // before first. The subsystem byte at the entry's start stays 0.
            p.Set_Int8 (at + 2, entries[i].second);
            p.Set_Int8 (at + 3, entries[i].first);
        }
        return p.GetData();
    }

    /** The processor's output on a recording device (HOME in a temporary folder). */
    class Drawbars : public testsupport::TempHomeTest
    {
    protected:
        // The base class goes first so that the processor is created with HOME already moved, and
        // the recorder comes before the processor, which needs its port number.
        void SetUp() override
        {
            TempHomeTest::SetUp();
            VirtualMidi::clear();
            wire = std::make_unique<testsupport::MidiRecorder> ("Wire");
            processor = testsupport::makeProcessorOnPorts (0, wire->portNumber());
        }

        // Undoes SetUp in reverse, so the processor is gone before the recorder whose port it
        // uses.
        void TearDown() override
        {
            processor.reset();
            wire.reset();
            VirtualMidi::clear();
            TempHomeTest::TearDown();
        }

        std::vector<std::vector<int>> sentBy (const std::function<void()>& action)
        {
            return testsupport::sentThrough (*wire, processor->engine, action);
        }

        std::unique_ptr<testsupport::MidiRecorder> wire;
        std::unique_ptr<EditrixAudioProcessor> processor;
    };

    constexpr int channel4 = 3, eightFoot = 2;
    // Channels count from 0 and have 128 rows each, so this is 329 + 384 = 713. It is spelled out
    // as a number to check controllerRow against.
    constexpr int row8FootChannel4 = 329 + 128 * channel4;
}

TEST_F (Drawbars, ShowTheProgramsDrawbarEntriesAndStoreThemUnsent)
{
    processor->engine.VQ5.ProgramEdit[channel4]->SetProgram (
        organProgram ({ { 7, 100 }, { 71, 30 }, { 71, 99 }, { 73, 200 }, { 128, 5 }, { 0, 9 }, { 25, 64 } }));

    B3drawers panel (processor.get());
    // The panel is filled inside sentBy, so a single message sent while showing the program would
    // fail the test.
    EXPECT_TRUE (sentBy ([&] { panel.UpdateMe (channel4, *processor->engine.programSnapshot (channel4)); }).empty());

    // 16' takes the first of two entries, 8' is held to 127, 2 2/3' has none, 1' is the last entry.
    const std::pair<int, int> shown[] = { { 0, 30 }, { 2, 127 }, { 4, 0 }, { 8, 64 } };
    for (const auto& [k, value] : shown)
    {
        const auto row = ParamTable::controllerRow (channel4, B3drawers::controllerOf (k));
        EXPECT_EQ (panel.drawbars[k]->index, row) << k;
        EXPECT_EQ (panel.drawbars[k]->channel, channel4) << k;
        EXPECT_EQ (panel.drawbars[k]->value, value) << k;
        EXPECT_EQ (panel.drawbars[k]->valueText, juce::String (value)) << k;
        EXPECT_EQ (processor->engine.Params.value (row), value) << k;
    }
    EXPECT_EQ (panel.drawbars[eightFoot]->index, row8FootChannel4);
    // Entries keep the program's order and their duplicates, while those for controllers 128 and 0
    // are left out.
    EXPECT_EQ (panel.controllers, juce::Array<int> ({ 7, 71, 71, 73, 25 }));

    panel.setBounds (14, 180, 944, 600);
    testsupport::saveRender (testsupport::renderComponent (panel), "B3drawers_channel4");
}

TEST_F (Drawbars, ADragStoresAndSendsTheRowAndAWheelStepDoesNothing)
{
    processor->engine.VQ5.ProgramEdit[channel4]->SetProgram (organProgram ({ { 73, 40 }, { 71, 0 }, { 72, 0 }, { 79, 0 } }));
    B3drawers panel (processor.get());
    panel.UpdateMe (channel4, *processor->engine.programSnapshot (channel4));
    auto& bar = *panel.drawbars[eightFoot];

    // 0xB3 is a control change, 0xB0, plus channel index 3. The bar stood at 40, so 100 is a real
    // change.
    EXPECT_EQ (sentBy ([&] { bar.Send_Change (100); }), (std::vector<std::vector<int>> { { 0xB3, 73, 100 } }));
    EXPECT_EQ (processor->engine.Params.value (row8FootChannel4), 100);
    EXPECT_EQ (bar.value, 100);

    EXPECT_TRUE (sentBy ([&] { bar.Send_Wheel (20); }).empty());
    EXPECT_EQ (bar.value, 100);
    EXPECT_EQ (processor->engine.Params.value (row8FootChannel4), 100);
}

TEST_F (Drawbars, RowChangesMoveTheDrawbarsOfTheShownChannelOnly)
{
    B3drawers panel (processor.get());
    panel.UpdateMe (channel4, *processor->engine.programSnapshot (channel4));
    auto& twoThirds = *panel.drawbars[4];  // controller 12

    panel.PARAMETER_b3d_Change (ParamTable::controllerRow (channel4, 12), 77);
    EXPECT_EQ (twoThirds.value, 77);
    EXPECT_EQ (twoThirds.valueText, processor->engine.GetParDesCnt (ParamTable::controllerRow (channel4, 12), 77));

    // The same controller one channel lower, then controller 14 on the shown channel: neither is
    // this bar's row, so it keeps 77.
    panel.PARAMETER_b3d_Change (ParamTable::controllerRow (channel4 - 1, 12), 5);
    panel.PARAMETER_b3d_Change (ParamTable::controllerRow (channel4, 14), 5);
    EXPECT_EQ (twoThirds.value, 77);
}

TEST_F (Drawbars, TheInstrumentsControllerReachesTheDrawbarsRow)
{
    // The fixture's processor is tied to the recorder and has to go before another is made on the
    // simulator's ports. The panel is built after that, as it is handed a plain pointer to the
    // processor.
    processor.reset();
    testsupport::InstrumentSimulator simulator;
    processor = testsupport::makeProcessorOnPorts (simulator.programInputPort(), simulator.programOutputPort());
    B3drawers panel (processor.get());
    panel.UpdateMe (channel4, *processor->engine.programSnapshot (channel4));

    // A drag goes to the instrument as controller 73 on MIDI channel 4.
    panel.drawbars[eightFoot]->Send_Change (90);
    // Messages arrive some time after they are sent, in both directions, so the test waits before
    // it looks.
    ASSERT_TRUE (simulator.waitForHeard (1));
    EXPECT_EQ (simulator.heard().back(), (std::vector<int> { 0xB3, 0x49, 90 }));

    // The instrument's own drawbar: the row takes it; the main view hands the change on.
    simulator.playController (channel4, 73, 33);
    ASSERT_TRUE (testsupport::waitFor ([&] { return processor->engine.Params.value (row8FootChannel4) == 33; }));
    panel.PARAMETER_b3d_Change (row8FootChannel4, processor->engine.Params.value (row8FootChannel4));
    EXPECT_EQ (panel.drawbars[eightFoot]->value, 33);
    // The simulator is local and is destroyed before TearDown runs, so the processor using its
    // ports is released here.
    processor.reset();
}
