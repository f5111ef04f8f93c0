// A new user's walk through the setup editor in the main view, against the instrument simulator:
// from the setup selector's EDIT through every tab, a zone edit, the arpeggiator page and the
// copy-zone dialog, back to the setup selector.
#include "MainComp.h"
#include "Edit_Arp.h"
#include "InstrumentSimulator.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "SetupEdit.h"
#include "StpSelClass.h"
#include "../Setup_Controls/SetupPageTestData.h"
#include "Setp_Zone.h"
#include "Stp_Copy.h"
#include "TestSupport.h"
#include "VirtualMidi.h"
#include "nrvclass.h"

using namespace testsupport;
using Messages = std::vector<std::vector<int>>;

namespace
{
    std::vector<int> request (int type, int part, int index)
    {
        return {0xF0, 0x07, 0x44, 0x03, 0x00, type, 0, 0, 0, part, index, 0, 0xF7};
    }
    std::vector<int> zoneRequest (int zone)
    {
        return request (0x0B, 2, zone);
    }

    /** The setup both sides hold: 4 zones, zone i on channel i with key low 10 i + 1. */
    SetupBuilder editedSetup()
    {
        auto builder = setuppages::zones (true, 4);
        builder.setName ("Walk Setup");
        for (int i = 0; i < 4; ++i)
            builder.zone (i).set (SetupFields::ZoneCommon_Key_Zone_Low, 10 * i + 1);
        return builder;
    }

    /** The stored setup a zone is copied from: 3 zones on channel 12 + i, key low 60 + i. */
    SetupBuilder storedSetup()
    {
        SetupBuilder builder (true, "Stored Source");
        for (int i = 0; i < 3; ++i)
        {
            auto& z = builder.addZone();
            z.set (SetupFields::ZoneCommon_Channel, 12 + i);
            z.set (SetupFields::ZoneCommon_Key_Zone_Low, 60 + i);
        }
        return builder;
    }

    juce::MemoryBlock block (const SetupBuilder::Bytes& bytes)
    {
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    class SetupEditorWalk : public TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            ZQ8_REQUIRE_DISPLAY();
            VirtualMidi::clear();
            simulator = std::make_unique<InstrumentSimulator>();
            processor = makeProcessorOnPorts (simulator->programInputPort(), simulator->programOutputPort());
            auto& engine = processor->engine;
            engine.VQ5.SetupBank->getBank().SetItemX (storedId, block (storedSetup().build()));

            window = std::make_unique<TestWindow>();
            view = std::make_unique<MainComp> (processor.get());
            window->addAndMakeVisible (*view);
            view->setBounds (0, 0, 1024, 768);

            // The splash ends and program mode begins; the user then presses MULTI. Each mode change
            // closes the input for a while: the walk starts once it is open again.
            ASSERT_TRUE (waitFor ([&] { return !view->aboutShown; }));
            view->Change_MODE (2, true);
            ASSERT_TRUE (waitFor ([&] { return !engine.InputBlockFlag.load(); }));
            dispatchPending (100);

            // The setup being edited, on both sides, once the setup selector has chosen the current setup.
            const auto edited = block (editedSetup().build());
            simulator->withObjects ([&] (SimulatorObjects& o) { o.loadSetupEdit (edited); });
            engine.VQ5.SetupEdit->Set_Data (edited);
        }

        void TearDown() override
        {
            view.reset();
            window.reset();
            processor.reset();
            simulator.reset();
            VirtualMidi::clear();
            TempHomeTest::TearDown();
        }

        /** What the simulator heard while the action ran: waits for count messages, then a little
            longer, so that a message too many shows. */
        Messages heardDuring (size_t count, const std::function<void()>& action)
        {
            const auto from = simulator->heard().size();
            action();
            EXPECT_TRUE (simulator->waitForHeard (from + count));
            dispatchPending (100);
            const auto all = simulator->heard();
            return {all.begin() + (std::ptrdiff_t)std::min (from, all.size()), all.end()};
        }

        SetupEdit& editor() { return *view->setupEdit.as<SetupEdit>(); }

        NrvBut& tab (int page) { return setuppages::withId (editor().tabs, page); }
        NrvBut& action (int id) { return setuppages::withId (editor().actionButtons, id); }

        static void click (juce::Component& target) { mouseClick (target, target.getLocalBounds().getCentre()); }

        StpSelClass* setupSelector() { return view->stpSel.as<StpSelClass>(); }

        /** A click on the setup selector's EDIT. */
        void pressEditInTheSetupSelector()
        {
            ASSERT_NE (setupSelector(), nullptr);
            click (*setupSelector()->functionButtons[StpSelClass::editPlace]);
        }

        int zoneByte (int zone, int offset)
        {
            int value = -1;
            simulator->withObjects (
                [&] (SimulatorObjects& o)
                {
                    ObjMultiClass reading;
                    reading.Set_Data (o.setupEdit());
                    juce::MemoryBlock bytes;
                    reading.ExportZONE (zone, bytes);
                    value = offset < (int)bytes.getSize() ? (juce::uint8)bytes[(size_t)offset] : -1;
                });
            return value;
        }

        static constexpr int storedId = 2;
        std::unique_ptr<InstrumentSimulator> simulator;
        std::unique_ptr<EditrixAudioProcessor> processor;
        std::unique_ptr<TestWindow> window;
        std::unique_ptr<MainComp> view;
    };
} // namespace

TEST_F (SetupEditorWalk, FromTheSelectorsEditThroughEveryTabTheArpeggiatorAndACopiedZoneBackToTheSelector)
{
    auto& engine = processor->engine;

    // EDIT opens the editor on zone button 1 with the setup's name, asking for zone 0 (once as the
    // editor is built on the ZONE page, once as it shows).
    EXPECT_EQ (heardDuring (2, [&] { pressEditInTheSetupSelector(); }), (Messages{zoneRequest (0), zoneRequest (0)}));
    ASSERT_NE (view->setupEdit.as<SetupEdit>(), nullptr);
    EXPECT_EQ (engine.CurrentPanelCode, 114);
    EXPECT_TRUE (editor().isVisible());
    EXPECT_EQ (editor().getBounds(), view->Get_CompDefaultPosition());
    EXPECT_TRUE (editor().zoneButtons[0]->value);
    EXPECT_EQ (editor().display.name, "Walk Setup");
    saveRender (renderComponent (*view), "Walk_setup_editor");

    // Every tab builds its page and sends exactly its requests.
    const std::pair<int, Messages> tabs[] = {
        {SetupEdit::CommonPage, {request (0x0B, 0, 0), zoneRequest (0)}},
        {SetupEdit::MultiFXPage, {request (0x0B, 1, 0)}},
        {SetupEdit::WheelPage, {zoneRequest (0)}},
        {SetupEdit::PedalSwitchPage, {zoneRequest (0)}},
        {SetupEdit::CCPedalPage, {zoneRequest (0)}},
        {SetupEdit::SwitchPage, {zoneRequest (0)}},
        {SetupEdit::KnobPage, {zoneRequest (0)}},
        {SetupEdit::KeysPage, {zoneRequest (0)}},
        {SetupEdit::MixPage, {zoneRequest (0)}},
        {SetupEdit::ZonePage, {zoneRequest (0)}},
    };
    for (const auto& [page, requests] : tabs)
    {
        auto& t = tab (page);
        EXPECT_EQ (heardDuring (requests.size(), [&] { click (t); }), requests) << t.caption;
        EXPECT_NE (editor().page, nullptr) << t.caption;
        EXPECT_EQ (editor().pageNumber, page);
    }

    // Zone button 3 lights and asks for zone 2; the instrument's zone shows.
    EXPECT_EQ (heardDuring (1, [&] { click (*editor().zoneButtons[2]); }), (Messages{zoneRequest (2)}));
    EXPECT_TRUE (editor().zoneButtons[2]->value);
    EXPECT_FALSE (editor().zoneButtons[0]->value);
    auto& keyLow = *editor().pageAs<Setp_Zone>()->controls[Setp_Zone::KeyLow];
    ASSERT_TRUE (waitFor ([&] { return keyLow.value == 21; }));

    // An edit on the ZONE page reaches the simulator's zone 2.
    mouseWheel (keyLow, keyLow.getLocalBounds().getCentre(), 1.0f);
    const auto edited = keyLow.value;
    EXPECT_NE (edited, 21);
    ASSERT_TRUE (waitFor ([&] { return zoneByte (2, 18) == edited; }));

    // That zone's dump refreshes the page only while zone 2 is current.
    click (*editor().zoneButtons[1]);
    ASSERT_TRUE (waitFor ([&] { return keyLow.value == 11; }));
    engine.SEND_quin_SYSEX (engine.VQ5.Fifo->ASK_SETUP_ZONE (0, 2));
    ASSERT_TRUE (waitFor ([&] { return engine.setupSnapshot()->r_MULTI_PAR_VALUE (43, 2, 17) == edited; }));
    dispatchPending (100);
    EXPECT_EQ (keyLow.value, 11);
    click (*editor().zoneButtons[2]);
    ASSERT_TRUE (waitFor ([&] { return keyLow.value == edited; }));

    // ARP covers the editor; its CLOSE returns to the ZONE page.
    click (tab (SetupEdit::ArpPage));
    auto* arp = editor().pageAs<Edit_Arp>();
    ASSERT_NE (arp, nullptr);
    EXPECT_EQ (arp->getBounds(), editor().getLocalBounds());
    EXPECT_FALSE (action (SetupEdit::closeId).isVisible());
    saveRender (renderComponent (*view), "Walk_setup_editor_arp");
    mouseClick (*arp->page->closeButton, {10, 10});
    dispatchPending (50);
    EXPECT_NE (editor().pageAs<Setp_Zone>(), nullptr);
    EXPECT_TRUE (action (SetupEdit::closeId).isVisible());

    // IMPORT ZONE opens the dialog for zone 2.
    const auto targetChannel = engine.VQ5.SetupEdit->getZone (2)->read_ZONE_Common_Channel();
    click (action (SetupEdit::importZoneId));
    dispatchPending (50);
    auto* dialog = view->stpCopy.as<Stp_Copy>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->targetZone, 2);
    EXPECT_FALSE (editor().isVisible());
    EXPECT_EQ (dialog->Heading(), "Copy to Walk Setup Zone 3 From:");

    // Choosing the stored setup and clicking its zone 2 copies it with the target's channel.
    mouseClick (dialog->grid, {60, 34 * 1 + 17});
    dispatchPending (50);
    ASSERT_EQ (dialog->chosenId, storedId);
    const auto dumps = heardDuring (1, [&] { click (*dialog->strip.keyStrips[1]); });
    EXPECT_TRUE (dialog->status.getText().endsWith (" - Copied.")) << dialog->status.getText();
    EXPECT_TRUE (dialog->status.getText().startsWith ("Stored Source: zone 2: ")) << dialog->status.getText();
    saveRender (renderComponent (*view), "Walk_copy_zone");

    ObjMultiClass source;
    source.Set_Data (block (storedSetup().build()));
    source.getZone (1)->write_ZONE_Common_Channel (targetChannel);
    juce::MemoryBlock expected;
    source.ExportZONE (1, expected);
    juce::MemoryBlock inBuffer;
    engine.VQ5.SetupEdit->ExportZONE (2, inBuffer);
    EXPECT_EQ (inBuffer, expected);
    ASSERT_EQ (dumps.size(), 1u);
    EXPECT_EQ (Messages::value_type (dumps[0].begin(), dumps[0].begin() + 12),
               (std::vector<int>{0xF0, 0x07, 0x44, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 0x02, 0x01}));
    ASSERT_TRUE (waitFor (
        [&]
        {
            juce::MemoryBlock held;
            simulator->withObjects (
                [&] (SimulatorObjects& o)
                {
                    ObjMultiClass reading;
                    reading.Set_Data (o.setupEdit());
                    reading.ExportZONE (2, held);
                });
            return held == expected;
        }));

    // The dialog's CLOSE brings the editor back; the editor's CLOSE returns to the setup selector.
    click (*dialog->buttons[0]);
    dispatchPending (50);
    EXPECT_EQ (view->stpCopy.page, nullptr);
    EXPECT_TRUE (editor().isVisible());
    EXPECT_EQ (engine.CurrentPanelCode, 114);
    click (action (SetupEdit::closeId));
    dispatchPending (50);
    EXPECT_FALSE (view->setupEdit.shown);
    EXPECT_EQ (editor().getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
    ASSERT_NE (setupSelector(), nullptr);
    EXPECT_TRUE (setupSelector()->isVisible());
    EXPECT_EQ (engine.CurrentPanelCode, 123);
}
