// Where the MIDI input thread and the message thread meet in the engine. These tests also run in the
// ThreadSanitizer build, which reports any access to shared state that the engine's lock misses.
#include "EngineTestSupport.h"
#include "SetupBuilder.h"

#include <set>
#include <thread>

namespace
{
    /** A dump from the instrument (F0 included) of one part of an edit buffer. */
    juce::MidiMessage instrumentDump (const VQ5Class& model, int type, int slot, int part, int index,
                                      const juce::MemoryBlock& data)
    {
        juce::MemoryBlock payload;
        model.Dump_Print (0, type, slot, part, index, data, DUMP_DATA, payload);
        const juce::uint8 header[] = { 0x07, 0x44, 0x03, 0x00 };
        payload.copyFrom (header, 0, 4);

        juce::MemoryBlock message;
        const juce::uint8 start = 0xF0;
        message.append (&start, 1);
        message.append (payload.getData(), payload.getSize());
        return juce::MidiMessage (message.getData(), (int) message.getSize());
    }

    /** A master MIDI section dump from the instrument (F0 included) whose base tempo is tempo / 100. */
    juce::MidiMessage masterTempoDump (const VQ5Class& model, int tempo)
    {
        juce::MemoryBlock section (40, true);
        section[23] = (char)(tempo / 256);
        section[24] = (char)(tempo % 256);
        return instrumentDump (model, MSG_MASTER, 0, 0, 0, section);
    }

    /** A common-section dump for a channel whose bend-up range and output gain are given. */
    juce::MidiMessage commonDump (const VQ5Class& model, int channel, int bendUp, int gain)
    {
        // The section's last 133 bytes are the program's bytes 25-157.
        constexpr int sectionLength = 150, firstProgramByte = 25 - (sectionLength - 133);
        juce::MemoryBlock section (sectionLength, true);
        section[ProgramLayout::pitchBendUp - firstProgramByte] = (char)bendUp;
        section[ProgramLayout::outGain - firstProgramByte] = (char)gain;
        return instrumentDump (model, MSG_PROGRAM, channel, 0, 0, section);
    }

    /** A two-zone setup whose zone 1 has the key range. */
    juce::MemoryBlock setupWithRange (int low, int high)
    {
        SetupBuilder builder (true, "Snapshots");
        builder.addZone();
        auto& zone = builder.addZone();
        zone.set (SetupFields::ZoneCommon_Key_Zone_Low, low);
        zone.set (SetupFields::ZoneCommon_Key_Zone_High, high);
        const auto bytes = builder.build();
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    /** Zone 1 of such a setup. */
    juce::MemoryBlock zoneWithRange (int low, int high)
    {
        ObjMultiClass setup;
        setup.Set_Data (setupWithRange (low, high));
        juce::MemoryBlock zoneBytes;
        setup.ExportZONE (1, zoneBytes);
        return zoneBytes;
    }

    /** The pairs a reader saw while the input thread took the two dumps in turn, 500 times, the
        first last. */
    std::set<std::pair<int, int>> pairsSeenDuring (MidiCntrState& engine, const juce::MidiMessage& first,
                                                   const juce::MidiMessage& second,
                                                   const std::function<std::pair<int, int>()>& read)
    {
        constexpr int rounds = 500;
        std::thread input (
            [&]
            {
                for (int i = 0; i < rounds; ++i)
                    engine.handleIncomingMidiMessage (nullptr, i % 2 == 0 ? second : first);
            });

        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < rounds; ++i)
            seen.insert (read());
        input.join();
        return seen;
    }

    using EngineThreads = EngineHomeTest;
}

TEST_F (EngineThreads, TheTempoSwitchReadsAWholeBaseTempoWhileMasterDumpsArrive)
{
    // 140.50 and 90.00 beats per minute: a read torn between the two gives 138 or 91.
    const auto fast = masterTempoDump (engine->VQ5, 14050);
    const auto slow = masterTempoDump (engine->VQ5, 9000);
    constexpr int rounds = 2000;

    std::thread input ([&]
    {
        for (int i = 0; i < rounds; ++i)
            engine->handleIncomingMidiMessage (nullptr, i % 2 == 0 ? fast : slow);
    });

    std::set<int> seen;
    for (int i = 0; i < rounds; ++i)
        seen.insert (engine->Check_QPN_Exceptions (1, 0, 5, 0, 5, 0, 24, 0));
    input.join();

    // 120 until the first dump is in, then one of the two tempos, never a mixture.
    for (const auto tempo : seen)
        EXPECT_TRUE (tempo == 120 || tempo == 140 || tempo == 90) << tempo;
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 0, 5, 0, 5, 0, 24, 0), 90);
}

TEST_F (EngineThreads, ASetupSnapshotNeverMixesTwoZoneDumps)
{
    // Two versions of zone 1; a page that read the key range value by value could show the low end
    // of one beside the high end of the other.
    const auto narrow = zoneWithRange (10, 20), wide = zoneWithRange (60, 70);
    engine->VQ5.SetupEdit->Set_Data (setupWithRange (10, 20));
    const auto first = instrumentDump (engine->VQ5, MSG_SETUP, 0, 2, 1, narrow);
    const auto second = instrumentDump (engine->VQ5, MSG_SETUP, 0, 2, 1, wide);

    const auto seen =
        pairsSeenDuring (*engine, first, second,
                         [&]
                         {
                             const auto setup = engine->setupSnapshot();
                             return std::pair (setup->r_MULTI_PAR_VALUE (43, 1, 17), setup->r_MULTI_PAR_VALUE (43, 1, 18));
                         });
    for (const auto& [low, high] : seen)
        EXPECT_TRUE ((low == 10 && high == 20) || (low == 60 && high == 70)) << low << "-" << high;
    const auto last = engine->setupSnapshot();
    EXPECT_EQ (last->r_MULTI_PAR_VALUE (43, 1, 17), 10);
    EXPECT_EQ (last->r_MULTI_PAR_VALUE (43, 1, 18), 20);
}

TEST_F (EngineThreads, AProgramSnapshotNeverMixesTwoCommonDumps)
{
    constexpr int channel = 6;
    const auto first = commonDump (engine->VQ5, channel, 2, 5), second = commonDump (engine->VQ5, channel, 12, 7);
    engine->handleIncomingMidiMessage (nullptr, first);

    const auto seen = pairsSeenDuring (*engine, first, second,
                                       [&]
                                       {
                                           const auto program = engine->programSnapshot (channel);
                                           return std::pair (program->Common_PitchBendUp(), program->Common_OutGain());
                                       });
    for (const auto& [bendUp, gain] : seen)
        EXPECT_TRUE ((bendUp == 2 && gain == 5) || (bendUp == 12 && gain == 7)) << bendUp << " " << gain;
    EXPECT_EQ (engine->programSnapshot (channel)->Common_PitchBendUp(), 2);
}

TEST_F (EngineThreads, SnapshotsAreCopiesOfTheWholeBuffers)
{
    // The program: payload, decoded lists and arpeggiator block; a later dump leaves it alone.
    constexpr int channel = 2;
    engine->Prepare_VP_mods (channel, engine->Get_CUR_INSERT (channel), engine->Get_CUR_AUX_1 (channel),
                             engine->Get_CUR_AUX_2 (channel));
    const auto arp = testsupport::bytes ({1, 2, 3, 4, 5, 6});
    engine->VQ5.ProgramEdit[channel]->importARP (arp, false);
    const auto program = engine->programSnapshot (channel);
    EXPECT_EQ (testsupport::toVector (program->Payload.GetData()), testsupport::toVector (engine->copyProgramEdit (channel)));
    EXPECT_EQ (testsupport::toVector (program->ArpData), testsupport::toVector (arp));
    const auto& lists = *engine->VQ5.ProgramEdit[channel]->Vinfo;
    EXPECT_EQ (program->Vinfo->Count_VP, lists.Count_VP);
    EXPECT_EQ (program->Vinfo->Text_IP, lists.Text_IP);
    EXPECT_EQ (program->Vinfo->Text_INS, lists.Text_INS);
    EXPECT_EQ (program->Vinfo->MidiCC_VP, lists.MidiCC_VP);
    engine->handleIncomingMidiMessage (nullptr, commonDump (engine->VQ5, channel, 9, 9));
    EXPECT_EQ (engine->programSnapshot (channel)->Common_PitchBendUp(), 9);
    EXPECT_NE (program->Common_PitchBendUp(), 9);
    EXPECT_FALSE (engine->programSnapshot (16)->exists()) << "no channel 17";

    // The setup: every zone and the common part as the buffer holds them.
    const auto setup = engine->setupSnapshot();
    const auto& live = *engine->VQ5.SetupEdit;
    EXPECT_EQ (setup->read_ZONE_COUNT(), live.read_ZONE_COUNT());
    EXPECT_EQ (setup->GETNAME(), live.GETNAME());
    EXPECT_EQ (setup->getCategory(), live.getCategory());
    for (int zone = 0; zone < 16; ++zone)
    {
        juce::MemoryBlock ours, theirs;
        setup->ExportZONE (zone, ours);
        live.ExportZONE (zone, theirs);
        EXPECT_EQ (testsupport::toVector (ours), testsupport::toVector (theirs)) << zone;
        EXPECT_EQ (setup->getZonePositions (zone).start, live.getZonePositions (zone).start) << zone;
    }
    juce::MemoryBlock ourFX, theirFX;
    setup->GetSFX (ourFX);
    live.GetSFX (theirFX);
    EXPECT_EQ (testsupport::toVector (ourFX), testsupport::toVector (theirFX));
}

TEST_F (EngineThreads, ListenersAreCalledWithTheLockFree)
{
    // A listener that needs another thread to reach the engine while it is called (as one that
    // closes the input port waits for the input thread): it would wait forever under the lock.
    struct Listener : stateListener
    {
        explicit Listener (MidiCntrState& e) : engine (e) {}
        void update_GUI_asyn() override { check(); }
        void Update_From_State_32 (StateMessage32) override { check(); }
        void Update_From_State_64 (StateMessage64) override { check(); }

        void check()
        {
            auto reached = std::make_shared<std::atomic<bool>> (false);
            std::thread other ([reached, &e = engine] { e.getSettingsSlot (SettingsSlot::MidiInPort); *reached = true; });
            const auto end = juce::Time::getMillisecondCounter() + 2000;
            while (! *reached && juce::Time::getMillisecondCounter() < end)
                std::this_thread::yield();
            blocked += *reached ? 0 : 1;
            ++calls;
            other.detach();  // joined or not, it ends once the lock is free
        }

        MidiCntrState& engine;
        std::atomic<int> calls { 0 }, blocked { 0 };
    } listener (*engine);
    engine->addListener (&listener);

    // Queued from the MIDI input thread, directly on the message thread, and after a table change.
    std::thread input ([&] { engine->handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)); });
    input.join();
    engine->Update_GUI_32 (StateCode::OnLine, false);
    engine->Update_GUI_64 (1, 5, 7, false);
    engine->APPLY_CHANGE (ParamTable::channelRow (0, 9), 30, false);

    EXPECT_EQ (listener.calls.load(), 4);
    EXPECT_EQ (listener.blocked.load(), 0);
    engine->removeListener (&listener);
    juce::Thread::sleep (50);  // lets a detached helper finish before the engine goes
}
