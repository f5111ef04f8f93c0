// The setup pages against the instrument simulator, hosted in a test window: edits reach the
// simulator's setup, and the dumps it gives back show on the pages.
#include "EngineOnSimulatorTest.h"
#include "MouseGestures.h"
#include "ObjMultiClass.h"
#include "RenderSupport.h"
#include "Setp_Common.h"
#include "Setp_FX.h"
#include "Setp_Mix.h"
#include "Setp_Zone.h"

using namespace testsupport;
using Edit = InstrumentSimulator::ParameterEdit;

namespace
{
    /** Records the change codes of the setup edit buffer as they arrive. */
    struct SetupChanges : juce::ChangeListener
    {
        explicit SetupChanges (ObjMultiClass& b) : buffer (b) { buffer.addChangeListener (this); }
        ~SetupChanges() override { buffer.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (buffer.ObjChangeCode); }

        ObjMultiClass& buffer;
        std::vector<int> codes;
    };

    class SetupPagesOnSimulator : public EngineOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            EngineOnSimulatorTest::SetUp();
            if (!haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";
            window = std::make_unique<TestWindow>();
            changes = std::make_unique<SetupChanges> (*engine->VQ5.SetupEdit);
        }

        void TearDown() override
        {
            changes.reset();
            window.reset();
            EngineOnSimulatorTest::TearDown();
        }

        void host (SetupTablePage& page)
        {
            page.SetPosition (1.0f, 110, 160, 840, 500);
            window->addAndMakeVisible (page);
        }

        /** Sends a dump request and waits until the dump has refreshed the buffer with that code. */
        bool ask (const juce::MemoryBlock& request, int code)
        {
            changes->codes.clear();
            engine->SEND_quin_SYSEX (request);
            return waitFor ([&]
                            { return std::find (changes->codes.begin(), changes->codes.end(), code) != changes->codes.end(); });
        }

        /** The simulator's edits from the given one on, once count more have arrived. */
        std::vector<Edit> editsAfter (size_t from, size_t count)
        {
            EXPECT_TRUE (waitFor ([&] { return simulator->edits().size() >= from + count; }));
            const auto all = simulator->edits();
            return {all.begin() + (long)std::min (from, all.size()), all.end()};
        }

        /** A byte of the simulator's setup edit buffer, by zone (-1: the whole payload). */
        int simulatorByte (int zone, int offset)
        {
            int value = 0;
            simulator->withObjects (
                [&] (SimulatorObjects& o)
                {
                    const auto setup = o.setupEdit();
                    ObjMultiClass reading;
                    reading.Set_Data (setup);
                    juce::MemoryBlock bytes;
                    if (zone >= 0)
                        reading.ExportZONE (zone, bytes);
                    else
                        bytes = setup;
                    value = offset < (int)bytes.getSize() ? (juce::uint8)bytes[(size_t)offset] : -1;
                });
            return value;
        }

        std::unique_ptr<TestWindow> window;
        std::unique_ptr<SetupChanges> changes;
    };

    constexpr int keyLowByte = 18, keyHighByte = 19;
} // namespace

TEST_F (SetupPagesOnSimulator, ZonePageEditsReachTheInstrumentAndComeBackWithTheZoneDump)
{
    Setp_Zone page (*engine);
    host (page);
    page.setZone (2);

    // Zone 3 of factory setup 1 as both sides hold it.
    auto& low = *page.controls[Setp_Zone::KeyLow];
    auto& high = *page.controls[Setp_Zone::KeyHigh];
    EXPECT_EQ (low.value, simulatorByte (2, keyLowByte));
    EXPECT_EQ (high.value, simulatorByte (2, keyHighByte));
    EXPECT_EQ (page.controls[Setp_Zone::Channel]->value, juce::jlimit (1, 16, simulatorByte (2, 3)));
    saveRender (renderComponent (page), "Setp_Zone_factory_setup1_zone3");

    // A range of 40..50, then Key Zone Low dragged up (4 pixels a key) past Key Zone High: both
    // ends go to zone byte 2.
    const auto before = simulator->edits().size() + 2; // after the two edits that set the range
    low.Send_Change (40);
    high.Send_Change (50);
    const auto target = 53, steps = target - 40;
    GestureSteps drag (low);
    drag.press ({20, 12});
    drag.dragTo ({20, 12 - 4 * steps - 2});
    drag.release ({20, 12 - 4 * steps - 2});
    dispatchPending();

    EXPECT_EQ (low.value, target);
    EXPECT_EQ (high.value, target);
    const auto edits = editsAfter (before, 2);
    ASSERT_GE (edits.size(), 2u);
    EXPECT_EQ (edits[edits.size() - 2], (Edit{0, 5, 2, 0, 0, 15, target}));
    EXPECT_EQ (edits.back(), (Edit{0, 5, 2, 0, 0, 16, target}));
    EXPECT_EQ (simulatorByte (2, keyLowByte), target);
    EXPECT_EQ (simulatorByte (2, keyHighByte), target);

    // The page shows something else for a moment; the zone dump brings back what the instrument holds.
    low.ValueChanged (0);
    high.ValueChanged (0);
    ASSERT_TRUE (ask (engine->VQ5.Fifo->ASK_SETUP_ZONE (0, 2), 2));
    page.setZone (2);
    EXPECT_EQ (low.value, target);
    EXPECT_EQ (high.value, target);
    EXPECT_EQ (page.keyStrip.lowKey, target);
}

TEST_F (SetupPagesOnSimulator, MixStripThreeEditsZoneThreeWhateverZoneIsShown)
{
    Setp_Mix page (*engine);
    host (page);
    page.setZones();
    saveRender (renderComponent (page), "Setp_Mix_factory_setup1");

    const auto before = simulator->edits().size();
    page.control (2, Setp_Mix::Volume).Send_Change (33);
    EXPECT_EQ (editsAfter (before, 1), (std::vector<Edit>{{0, 5, 2, 0, 0, 23, 33}}));

    ASSERT_TRUE (ask (engine->VQ5.Fifo->ASK_SETUP_ZONE (0, 2), 2));
    page.control (2, Setp_Mix::Volume).ValueChanged (0);
    page.setZones();
    EXPECT_EQ (page.control (2, Setp_Mix::Volume).value, 33);
}

TEST_F (SetupPagesOnSimulator, CommonClockSourceSwitchesTheInstrumentsTempo)
{
    Setp_Common page (*engine);
    host (page);
    page.DisplayCommon();
    EXPECT_EQ (page.controls[Setp_Common::Tempo]->ValCap(), "120 bpm");
    EXPECT_EQ (page.controls[Setp_Common::ClockSource]->ValCap(), "Internal");
    saveRender (renderComponent (page), "Setp_Common_factory_setup1");

    // External: tempo 0 on parameter 24; zone 0's dump then reads as an external clock.
    const auto before = simulator->edits().size();
    mouseClick (*page.controls[Setp_Common::ClockSource], {50, 28});
    EXPECT_EQ (editsAfter (before, 1), (std::vector<Edit>{{0, 5, 0, 5, 0, 24, 0}}));
    dispatchPending();
    EXPECT_FALSE (page.controls[Setp_Common::Tempo]->isVisible());
    ASSERT_TRUE (ask (engine->VQ5.Fifo->ASK_SETUP_ZONE (0, 0), 0));
    page.DisplayCommon();
    EXPECT_EQ (page.controls[Setp_Common::ClockSource]->ValCap(), "External");

    // Internal with the master's tempo brought in: its whole beats per minute.
    ASSERT_TRUE (waitFor (
        [&]
        {
            engine->SEND_quin_SYSEX (engine->VQ5.Fifo->ASK_MASTER_MIDI());
            return engine->VQ5.Master->Setup_Base_Tempo() == 120;
        }));
    mouseClick (*page.controls[Setp_Common::ClockSource], {50, 28});
    EXPECT_EQ (editsAfter (before + 1, 1), (std::vector<Edit>{{0, 5, 0, 5, 0, 24, 120}}));
    ASSERT_TRUE (ask (engine->VQ5.Fifo->ASK_SETUP_ZONE (0, 0), 0));
    page.DisplayCommon();
    EXPECT_EQ (page.controls[Setp_Common::Tempo]->ValCap(), "120 bpm");
    EXPECT_TRUE (page.controls[Setp_Common::Fraction]->isVisible());

    // The channels go to the master.
    page.controls[Setp_Common::AuxFxChannel]->Send_Change (6);
    ASSERT_TRUE (waitFor (
        [&]
        {
            int v = -1;
            simulator->withObjects ([&] (SimulatorObjects& o) { v = o.masterParameter (0, 0, 9); });
            return v == 6;
        }));
}

TEST_F (SetupPagesOnSimulator, MultiFXOverrideOneShowsItsChainAndTheInstrumentKeepsIt)
{
    Setp_FX page (*engine);
    host (page);
    page.DisplayFXPar();

    for (int j = 0; j < Setp_FX::numColumns; ++j)
        EXPECT_EQ (page.controls[Setp_FX::allocationFirst + j]->isVisible(), j < 4) << j;

    auto& override1 = *page.controls[Setp_FX::override1];
    override1.ValueChanged (0);
    page.HideOVR_1();
    const auto before = simulator->edits().size();
    mouseClick (override1, {25, 28});
    dispatchPending();
    EXPECT_EQ (override1.ValCap(), "YES");
    EXPECT_TRUE (page.controls[Setp_FX::chain1]->isVisible());
    EXPECT_TRUE (page.controls[Setp_FX::modulation1]->isVisible());
    EXPECT_EQ (editsAfter (before, 1), (std::vector<Edit>{{0, 6, 0, 0, 0, 2, 1}}));
    saveRender (renderComponent (page), "Setp_FX_factory_setup1_override1");

    // The FX dump brings the override back as the instrument holds it.
    override1.ValueChanged (0);
    ASSERT_TRUE (ask (engine->VQ5.Fifo->ASK_SETUP_FX (0), CHG_MLT_FX));
    page.DisplayFXPar();
    EXPECT_EQ (override1.value, 1);
    EXPECT_TRUE (page.override1On);
}
