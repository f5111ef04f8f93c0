/*
 * Checks the dialog that copies one zone of a stored setup into a zone of the setup edit buffer
 * and sends it to the instrument. A test first makes the grid name a setup id, which fills the
 * strip with that setup's zones, and then makes the strip name a row, which triggers the copy.
 * That order matters, because the strip stays hidden until a setup is chosen. Most tests compare
 * the edit buffer before and after and capture the MIDI output; the last one compares the buffer
 * with what the simulator ends up holding.
 */
#include "Stp_Copy.h"
#include "EngineOnSimulatorTest.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"
#include "nrvclass.h"

using namespace testsupport;

namespace
{
    // Two tests also store a second setup at storedId + 1.
    constexpr int storedId = 2000;

    /** A setup of count zones; zone i on channel 10 + i with key range 10 i .. 10 i + 5. */
    SetupBuilder storedSetup (int count)
    {
        SetupBuilder builder (true, "Source Setup");
        for (int i = 0; i < count; ++i)
        {
            // Zone 1, for example, gets channel 11, keys 10 to 15 and program 101. Channels start
            // at 10 so that they differ from channels 0 to 3 of the target setup, and a source
            // channel copied by mistake would show.
            auto& z = builder.addZone();
            z.set (SetupFields::ZoneCommon_Channel, 10 + i);
            z.set (SetupFields::ZoneCommon_Key_Zone_Low, 10 * i);
            z.set (SetupFields::ZoneCommon_Key_Zone_High, 10 * i + 5);
            z.set (SetupFields::ZoneCommon_Program, 100 + i);
        }
        return builder;
    }

    juce::MemoryBlock block (const SetupBuilder::Bytes& bytes)
    {
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    class CopyZoneDialog : public LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            // The base fixture has to run first, since the engine used below comes from it.
            LinkedEngineTest::SetUp();
            engine->VQ5.SetupBank->getBank().SetItemX (storedId, block (storedSetup (7).build()));
            setuppages::load (*engine, setuppages::zones (true, 4)); // zone i on channel i, named "Page Setup"
        }

        /** The dialog's grid chooses a setup, as a press on its row would. */
        static void choose (Stp_Copy& dialog, int id)
        {
            // The change message carries no data, so the word with the id must be in the grid's
            // queue before it is sent. JUCE delivers it later, hence dispatchPending before the
            // caller checks anything.
            dialog.grid.messages.add (makeStateMessage64 (7, 114, 114, 0, id));
            dialog.grid.sendChangeMessage();
            dispatchPending();
        }

        /** A click on a zone row of the dialog's strip. */
        static void clickZone (Stp_Copy& dialog, int row)
        {
            // The row is set first because the listener learns only that the strip changed and has
            // to read the row from it.
            dialog.strip.selectedRow = row;
            dialog.strip.sendChangeMessage();
            dispatchPending();
        }

        juce::MemoryBlock editZone (int index)
        {
            juce::MemoryBlock bytes;
            engine->VQ5.SetupEdit->ExportZONE (index, bytes);
            return bytes;
        }
    };
} // namespace

TEST_F (CopyZoneDialog, ChoosingASetupLoadsOnlyTheDialogsCopy)
{
    // Target zone index 3 is the last of the four loaded zones and appears in the heading as Zone
    // 4.
    Stp_Copy dialog (*engine, 3, 0);
    dialog.SortBank (4, 0);
    dialog.ShowMe (16, 0, 992, 768);
    EXPECT_FALSE (dialog.strip.isVisible());
    EXPECT_EQ (dialog.Heading(), "Copy to Page Setup Zone 4 From:");

    const auto before = editZone (3);
    EXPECT_TRUE (sentBy ([&] { choose (dialog, storedId); }).empty());
    EXPECT_EQ (editZone (3), before);
    EXPECT_TRUE (dialog.strip.isVisible());
    EXPECT_TRUE (dialog.status.isVisible());
    EXPECT_EQ (dialog.chosenId, storedId);
    EXPECT_EQ (dialog.chosenName, "Source Setup");
    // Each zone takes 28 pixels plus 20 for the strip, so seven zones give 216.
    EXPECT_EQ (dialog.strip.getHeight(), 7 * 28 + 20);
    EXPECT_EQ (dialog.status.getText(), "");

    // A setup of three zones keeps the strip at its smallest.
    engine->VQ5.SetupBank->getBank().SetItemX (storedId + 1, block (storedSetup (3).build()));
    choose (dialog, storedId + 1);
    // Three zones would need only 3 * 28 + 20 = 104 pixels, so the lower limit of 136 applies.
    EXPECT_EQ (dialog.strip.getHeight(), 136);
    saveRender (renderComponent (dialog), "Stp_Copy_three_zones");
}

TEST_F (CopyZoneDialog, AZoneIsCopiedWithTheTargetsChannelAndSentAsAZoneDump)
{
    Stp_Copy dialog (*engine, 3, 0);
    dialog.ShowMe (16, 0, 992, 768);
    choose (dialog, storedId);

    const auto sent = sentBy ([&] { clickZone (dialog, 1); });
    ASSERT_EQ (sent.size(), 1u);
    const auto& dump = sent[0];
    // Twelve leading bytes and the closing 0xF7 make 13, so a longer dump has at least one data
    // byte to unpack.
    ASSERT_GT (dump.size(), 13u);
    EXPECT_EQ (std::vector<int> (dump.begin(), dump.begin() + 12),
               (std::vector<int>{0xF0, 0x07, 0x44, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 0x03, 0x01}));
    EXPECT_EQ (dump.back(), 0xF7);

    // The source zone with the target's channel (3), in the buffer and in the dump.
    ObjMultiClass source;
    source.Set_Data (block (storedSetup (7).build()));
    // The expected zone is source zone 1 with a single difference: channel 3, which the target
    // zone had before the copy, replaces 11.
    source.getZone (1)->write_ZONE_Common_Channel (3);
    juce::MemoryBlock expected;
    source.ExportZONE (1, expected);
    EXPECT_EQ (editZone (3), expected);

    // The zone data lies between the twelve leading bytes and the final 0xF7, packed in seven-bit
    // bytes.
    std::vector<juce::uint8> septets (dump.begin() + 12, dump.end() - 1);
    juce::MemoryBlock unpacked;
    nrvclass::unpackInto (septets.data(), septets.size(), unpacked);
    // Cuts off whatever unpacking yields beyond the length of the zone, so that only zone bytes
    // are compared.
    unpacked.setSize (expected.getSize());
    EXPECT_EQ (unpacked, expected);

    EXPECT_TRUE (dialog.status.getText().startsWith ("Source Setup: zone 2: "));
    EXPECT_TRUE (dialog.status.getText().endsWith (" - Copied."));
    saveRender (renderComponent (dialog), "Stp_Copy_copied");
}

TEST_F (CopyZoneDialog, ATargetTheBufferRefusesIsNeitherSentNorReportedAsCopied)
{
    Stp_Copy dialog (*engine, 6, 0); // the edit buffer holds 4 zones: it takes indexes up to 5
    dialog.ShowMe (16, 0, 992, 768);
    choose (dialog, storedId);

    const auto before = editZone (6);
    EXPECT_TRUE (sentBy ([&] { clickZone (dialog, 2); }).empty());
    EXPECT_EQ (toVector (editZone (6)), toVector (before));
    // The status still names the zone that was clicked, but without the " - Copied." ending.
    EXPECT_EQ (dialog.status.getText(), "Source Setup: zone 3: " + dialog.strip.programAssign[2]->ValCap());
}

TEST_F (CopyZoneDialog, AZoneThatCannotReachTheInstrumentAsItIsIsNotCopied)
{
    // The same zones stored in the older layout, whose records and switch values have other sizes.
    constexpr int olderId = storedId + 1;
    SetupBuilder older (false, "Older Setup");
    older.addZone().set (SetupFields::ZoneCommon_Program, 100);
    older.addZone().set (SetupFields::ZoneCommon_Program, 101);
    ASSERT_TRUE (engine->VQ5.SetupBank->getBank().SetItemX (olderId, block (older.build())));

    struct Case
    {
        const char* what;
        int setup;
        bool outputOpen;
        juce::String said;
    };
    // The closed-output case has to come last, because nothing reopens the port and a later case
    // would fail for the wrong reason.
    const Case cases[]{
        {"a zone of the other layout", olderId, true, " - Not copied: that setup's zones are laid out differently."},
        {"no MIDI output open", storedId, false, " - Not copied: no MIDI output is open."},
    };
    for (const auto& c : cases) // the output stays closed once a case closes it
    {
        Stp_Copy dialog (*engine, 2, 0);
        dialog.ShowMe (16, 0, 992, 768);
        choose (dialog, c.setup);

        const auto before = editZone (2);
        if (c.outputOpen)
        {
            EXPECT_TRUE (sentBy ([&] { clickZone (dialog, 1); }).empty()) << c.what;
        }
        else
        {
            engine->MidiOut->Deactivate_Port();
            clickZone (dialog, 1);
        }
        EXPECT_EQ (toVector (editZone (2)), toVector (before)) << c.what;
        // The reason is appended to the dialog's caption text, so both the chosen zone and the
        // refusal are checked.
        EXPECT_EQ (dialog.status.getText(), dialog.CapStr() + c.said) << c.what;
    }
}

TEST_F (CopyZoneDialog, CloseAndCancelPostWordThirteen)
{
    Stp_Copy dialog (*engine, 0, 1);
    for (auto* button : dialog.buttons)
    {
        // Without clearing, the second button would find two words in the queue.
        dialog.messages.clear();
        // Calling the handler directly also covers the second button, which is hidden in this
        // dialog and could not be clicked.
        dialog.Action_Button (button, button->id);
        ASSERT_EQ (dialog.messages.size(), 1);
        EXPECT_EQ (dialog.messages[0], makeStateMessage64 (13, 0, 0, 0, 0));
    }
    EXPECT_TRUE (dialog.buttons[0]->isVisible());
    EXPECT_FALSE (dialog.buttons[1]->isVisible());
}

namespace
{
    // Adds nothing to the simulator fixture; it only gives the suite a name of its own.
    class CopyZoneOnSimulator : public EngineOnSimulatorTest
    {
    };
} // namespace

TEST_F (CopyZoneOnSimulator, TheInstrumentTakesTheCopiedZoneWithTheTargetsChannel)
{
    engine->VQ5.SetupBank->getBank().SetItemX (storedId, block (storedSetup (7).build()));
    // Read before the copy, which overwrites this zone.
    const auto targetChannel = engine->VQ5.SetupEdit->getZone (2)->read_ZONE_Common_Channel();

    Stp_Copy dialog (*engine, 2, 0);
    dialog.ShowMe (16, 0, 992, 768);
    // The same steps as choose and clickZone, which belong to the other fixture and cannot be
    // reached from here.
    dialog.grid.messages.add (makeStateMessage64 (7, 114, 114, 0, storedId));
    dialog.grid.sendChangeMessage();
    dispatchPending();
    dialog.strip.selectedRow = 1;
    dialog.strip.sendChangeMessage();
    dispatchPending();

    juce::MemoryBlock expected;
    engine->VQ5.SetupEdit->ExportZONE (2, expected);
    EXPECT_EQ (engine->VQ5.SetupEdit->getZone (2)->read_ZONE_Common_Channel(), targetChannel);
    // Low key 10 belongs to source zone 1 (10 * 1), which shows that the zone really was replaced.
    EXPECT_EQ (engine->VQ5.SetupEdit->getZone (2)->read_ZONE_Common_Key_Zone_Low(), 10);

    // The dump takes time to reach the simulator, so its setup is read again until zone 2 matches
    // byte for byte.
    ASSERT_TRUE (waitFor (
        [&]
        {
            juce::MemoryBlock held;
            simulator->withObjects (
                [&] (SimulatorObjects& o)
                {
                    ObjMultiClass setup;
                    setup.Set_Data (o.setupEdit());
                    setup.ExportZONE (2, held);
                });
            return held == expected;
        }));
}
