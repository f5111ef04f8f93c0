// Where the MIDI input thread and the message thread meet in the engine. These tests also run in the
// ThreadSanitizer build, which reports any access to shared state that the engine's lock misses.
#include "EngineTestSupport.h"

#include <set>
#include <thread>

namespace
{
    /** A master MIDI section dump from the instrument (F0 included) whose base tempo is tempo / 100. */
    juce::MidiMessage masterTempoDump (const VQ5Class& model, int tempo)
    {
        juce::MemoryBlock section (40, true);
        section[23] = (char) (tempo / 256);
        section[24] = (char) (tempo % 256);

        juce::MemoryBlock payload;
        model.Dump_Print (0, MSG_MASTER, 0, 0, 0, section, DUMP_DATA, payload);
        const juce::uint8 header[] = { 0x07, 0x44, 0x03, 0x00 };
        payload.copyFrom (header, 0, 4);

        juce::MemoryBlock message;
        const juce::uint8 start = 0xF0;
        message.append (&start, 1);
        message.append (payload.getData(), payload.getSize());
        return juce::MidiMessage (message.getData(), (int) message.getSize());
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
