// The setup editor against the instrument simulator: the requests it sends bring back the dumps
// that refresh its pages, and an edit on a page reaches the simulator's setup.
#include "SetupEdit.h"
#include "EngineOnSimulatorTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "Setp_Common.h"
#include "Setp_FX.h"
#include "Setp_Zone.h"
#include "SetupPageTestData.h"

using namespace testsupport;
using S = SetupEdit;

namespace
{
    /** The instrument's setup: 4 zones, zone i on channel i with key low 10 i + 1, zone 0 at 90 bpm. */
    SetupBuilder instrumentSetup()
    {
        auto builder = setuppages::zones (true, 4);
        for (int i = 0; i < 4; ++i)
            builder.zone (i).set (SetupFields::ZoneCommon_Key_Zone_Low, 10 * i + 1);
        builder.zone (0).set (SetupFields::Arp_Tempo, 9000);
        return builder;
    }

    class SetupEditOnSimulator : public EngineOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            EngineOnSimulatorTest::SetUp();
            ZQ8_REQUIRE_DISPLAY();
            const auto bytes = instrumentSetup().build();
            simulator->withObjects ([&] (SimulatorObjects& o)
                                    { o.loadSetupEdit (juce::MemoryBlock (bytes.data(), bytes.size())); });
            setuppages::load (*engine, setuppages::zones (true, 4));
            window = std::make_unique<TestWindow>();
            editor = std::make_unique<S> (*engine);
            window->addAndMakeVisible (*editor);
            editor->ShowMe (0, 0, 0, 992, 684);
        }

        void TearDown() override
        {
            editor.reset();
            window.reset();
            EngineOnSimulatorTest::TearDown();
        }

        QvtCont& zoneControl (int index) { return *editor->pageAs<Setp_Zone>()->controls[index]; }

        /** Asks for a zone and waits until its dump has been taken into the edit buffer and announced. */
        bool zoneArrives (int zone, int keyLow)
        {
            engine->SEND_quin_SYSEX (engine->VQ5.Fifo->ASK_SETUP_ZONE (0, zone));
            return waitFor ([&] { return engine->setupSnapshot()->r_MULTI_PAR_VALUE (43, zone, 17) == keyLow; });
        }

        std::unique_ptr<TestWindow> window;
        std::unique_ptr<S> editor;
    };
} // namespace

TEST_F (SetupEditOnSimulator, ZoneDumpsRefreshThePageOnlyWhileTheirZoneIsCurrent)
{
    // The editor's own request for zone 3 brings the instrument's key low.
    editor->Action_Button (editor->zoneButtons[2], 2);
    ASSERT_TRUE (waitFor ([&] { return zoneControl (Setp_Zone::KeyLow).value == 21; }));
    EXPECT_TRUE (editor->zoneButtons[2]->value);

    // A dump of another zone leaves the page alone.
    zoneControl (Setp_Zone::KeyLow).ValueChanged (99);
    ASSERT_TRUE (zoneArrives (3, 31));
    dispatchPending (50);
    EXPECT_EQ (zoneControl (Setp_Zone::KeyLow).value, 99);

    // An edit reaches the simulator's zone 3; its dump comes back to the page.
    const auto before = simulator->edits().size();
    zoneControl (Setp_Zone::KeyLow).Send_Change (25);
    ASSERT_TRUE (waitFor ([&] { return simulator->edits().size() > before; }));
    EXPECT_EQ (simulator->edits()[before], (InstrumentSimulator::ParameterEdit{0, 5, 2, 0, 0, 15, 25}));
    zoneControl (Setp_Zone::KeyLow).ValueChanged (99);
    ASSERT_TRUE (zoneArrives (2, 25));
    ASSERT_TRUE (waitFor ([&] { return zoneControl (Setp_Zone::KeyLow).value == 25; }));
    saveRender (renderComponent (*editor), "SetupEdit_on_simulator_zone3");
}

TEST_F (SetupEditOnSimulator, CommonAndMultiFxAreRefreshedByTheDumpsTheyAskFor)
{
    editor->Action_Button (editor->zoneButtons[2], 2);

    // COMMON asks for the base and zone 0: the tempo of zone 0 arrives with zone 2 current.
    for (auto* t : editor->tabs)
        if (t->id == S::CommonPage)
            editor->Action_Button (t, t->id);
    auto* common = editor->pageAs<Setp_Common>();
    ASSERT_NE (common, nullptr);
    ASSERT_TRUE (waitFor ([&] { return common->controls[Setp_Common::Tempo]->value == 90; }));
    EXPECT_EQ (common->controls[Setp_Common::Tempo]->ValCap(), "90 bpm");

    // MULTI FX asks for the FX section only; its dump refreshes the page.
    for (auto* t : editor->tabs)
        if (t->id == S::MultiFXPage)
            editor->Action_Button (t, t->id);
    auto* fx = editor->pageAs<Setp_FX>();
    ASSERT_NE (fx, nullptr);
    auto& allocation = *fx->controls[Setp_FX::allocationFirst];
    const auto held = allocation.value;
    allocation.ValueChanged (held == 1 ? 2 : 1);
    engine->SEND_quin_SYSEX (engine->VQ5.Fifo->ASK_SETUP_FX (0));
    ASSERT_TRUE (waitFor ([&] { return allocation.value == held; }));
}
