// The engine's copies into its edit buffers: a layer into a channel's program, a zone into the
// setup. Each is made, announced and sent only when the instrument can hear it.
#include "ButtonLayerSm.h"
#include "LinkedEngineTest.h"
#include "ObjProgramEditClass.h"

namespace
{
    // Adds snapshots of the two edit buffers to the linked engine. A test takes one before and one
    // after a copy, so a refused copy that still altered the buffer shows up.
    class EngineCopies : public testsupport::LinkedEngineTest
    {
    protected:
        // Reads from the channel's edit buffer, not from the bank, into a new block, so an earlier
        // snapshot stays as it was.
        juce::MemoryBlock layerOfChannel (int channel, int layer)
        {
            juce::MemoryBlock bytes;
            engine->VQ5.ProgramEdit[channel]->GetLayer (layer, bytes);
            return bytes;
        }

        juce::MemoryBlock setupZone (int zone)
        {
            juce::MemoryBlock bytes;
            engine->VQ5.SetupEdit->ExportZONE (zone, bytes);
            return bytes;
        }

        /** True when the action sent exactly one whole SysEx message. */
        bool sentOneSysex (const std::function<void()>& action)
        {
            const auto sent = sentBy (action);
            // The size is tested before front and back are read, so an empty message cannot reach
            // them. F0 first and F7 last show that the dump was not cut.
            return sent.size() == 1 && sent[0].size() > 2 && sent[0].front() == 0xf0 && sent[0].back() == 0xf7;
        }
    };
} // namespace

TEST_F (EngineCopies, ALayerGoesIntoTheBufferAndOutOnlyWhenItCanBeHeard)
{
    ObjProgramEditClass stored;
    stored.SetProgram (ButtonLayerSm::storedProgram (*engine, 1));
    ASSERT_GT (stored.layersInPayload(), 0);
    juce::MemoryBlock layer;
    stored.LayerList[0]->GetLayer (layer);
    // An empty layer is itself a reason for refusal, so the other cases need a filled one to fail
    // for their own reason.
    ASSERT_FALSE (layer.isEmpty());

    using Copy = MidiCntrState::LayerCopy;
    // One refused copy: the input, whether the output is open, and the outcome that must name the
    // reason.
    struct Case
    {
        const char* what;
        int channel;
        juce::MemoryBlock bytes;
        bool outputOpen;
        Copy outcome;
    };
    // The closed output must come last: nothing opens the port again within the loop, and the
    // cases before it expect their own outcome with the output open.
    const Case cases[] = {
        {"a channel outside 0-15", 16, layer, true, Copy::refused},
        {"an empty layer", 1, {}, true, Copy::refused},
        {"no output open", 1, layer, false, Copy::noOutput},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (!c.outputOpen)
            engine->MidiOut->Deactivate_Port();
        // Channel 1, layer 2 is watched in each case, including the one aimed at channel 16, which
        // has no buffer of its own to compare.
        const auto before = testsupport::toVector (layerOfChannel (1, 2));
        // Starts at the one outcome no case expects, so a copy that never ran cannot pass.
        auto outcome = Copy::copied;
        const auto copy = [&] { outcome = engine->copyIntoProgramLayer (c.channel, 2, c.bytes); };
        if (c.outputOpen)
            EXPECT_TRUE (sentBy (copy).empty());
        else
            copy(); // nothing can go out: the port is closed
        EXPECT_EQ (outcome, c.outcome);
        EXPECT_EQ (testsupport::toVector (layerOfChannel (1, 2)), before) << "the buffer is as it was";
    }
}

TEST_F (EngineCopies, ACopiedLayerIsSentAsOneDump)
{
    ObjProgramEditClass stored;
    stored.SetProgram (ButtonLayerSm::storedProgram (*engine, 1));
    juce::MemoryBlock layer;
    stored.LayerList[0]->GetLayer (layer);

    // Starts at refused for the same reason turned round: only the call itself can make it copied.
    auto outcome = MidiCntrState::LayerCopy::refused;
    EXPECT_TRUE (sentOneSysex ([&] { outcome = engine->copyIntoProgramLayer (1, 2, layer); }));
    EXPECT_EQ (outcome, MidiCntrState::LayerCopy::copied);
}

TEST_F (EngineCopies, AZoneGoesIntoTheSetupAndOutOnlyWhenItFitsAndCanBeHeard)
{
    const auto zone = setupZone (0);
    ASSERT_FALSE (zone.isEmpty());
    // The flag tells which of two layouts the setup uses. Passing it along with the zone marks the
    // bytes as fitting; its negation makes the same bytes count as foreign.
    const auto layout = engine->VQ5.SetupEdit->Version_Multi();

    using Copy = MidiCntrState::ZoneCopy;
    struct Case
    {
        const char* what;
        int target;
        bool newLayout, outputOpen;
        Copy outcome;
    };
    // As with the layers, the case that closes the port stands last because the port stays closed.
    const Case cases[] = {
        {"a target outside 0-15", 16, layout, true, Copy::targetRefused},
        {"a zone of the other layout", 1, !layout, true, Copy::otherLayout},
        {"no output open", 1, layout, false, Copy::noOutput},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (!c.outputOpen)
            engine->MidiOut->Deactivate_Port();
        // Zone 1 is the target of the two cases with a valid number; with target 16 it shows that
        // the refused copy did not land there instead.
        const auto before = testsupport::toVector (setupZone (1));
        auto outcome = Copy::copied;
        const auto copy = [&] { outcome = engine->copyIntoSetupZone (zone, c.newLayout, c.target); };
        if (c.outputOpen)
            EXPECT_TRUE (sentBy (copy).empty());
        else
            copy(); // nothing can go out: the port is closed
        EXPECT_EQ (outcome, c.outcome);
        EXPECT_EQ (testsupport::toVector (setupZone (1)), before) << "the buffer is as it was";
    }
}

TEST_F (EngineCopies, ACopiedZoneIsSentAsOneDump)
{
    const auto zone = setupZone (0);
    auto outcome = MidiCntrState::ZoneCopy::targetRefused;
    // Zone 0 goes over zone 1 of the same setup with the setup's own layout flag, so neither the
    // target nor the layout gives a reason to refuse.
    EXPECT_TRUE (sentOneSysex ([&] { outcome = engine->copyIntoSetupZone (zone, engine->VQ5.SetupEdit->Version_Multi(), 1); }));
    EXPECT_EQ (outcome, MidiCntrState::ZoneCopy::copied);
}
