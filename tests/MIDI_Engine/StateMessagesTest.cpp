/*
 * Tests the state words the engine hands to its listeners and the two ways they travel. A queued
 * post puts the word in a pending list and merely signals the listeners, and takePendingEvents
 * fetches it later; a direct post calls the listeners with the word itself. The first tests cover
 * how fields are packed into 64-bit words, the later ones the order of delivery, words posted from
 * another thread and the limit on the pending lists.
 */
#include "EngineTestSupport.h"

namespace
{
    /** Records what the engine hands it, and in which order listeners were called. */
    struct RecordingListener : stateListener
    {
        // Holds a reference to the caller's vector, which must therefore be declared before the
        // listener.
        RecordingListener (std::vector<int>& order, int id) : order (order), id (id) {}

        void update_GUI_asyn() override { ++asyncCalls; order.push_back (id); }
        void Update_From_State_32 (StateMessage32 word) override { words32.push_back (word); order.push_back (id); }
        void Update_From_State_64 (StateMessage64 word) override { words64.push_back (word); order.push_back (id); }

        std::vector<int>& order;
        int id;
        int asyncCalls = 0;
        std::vector<StateMessage32> words32;
        std::vector<StateMessage64> words64;
    };

    class StateMessages : public EngineHomeTest
    {
    };
}

TEST (StateMessage64Word, DecodersReadEveryField)
{
    struct Case { StateMessage64 word; int callType, index, edit, channel, value; };
    // From the top, the word holds 16 bits of call type, 16 of index, 12 of edit, 4 of channel and
    // 16 of signed value. So 123F splits into edit 0x123, which is 291, and channel 15, and a low
    // part of FFFB is -5.
    const std::vector<Case> cases {
        { 0x0001012C0000FFFBull, 1, 300, 0, 0, -5 },
        { 0x000000000000'8000ull, 0, 0, 0, 0, -32768 },
        { 0x000000000000'FFFFull, 0, 0, 0, 0, -1 },
        { 0x000000000000'7FFFull, 0, 0, 0, 0, 32767 },
        { 0x0000'0000'123F'0000ull, 0, 0, 291, 15, 0 },
        { 0xFFFF'FFFF'FFFF'FFFFull, 65535, 65535, 4095, 15, -1 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (c.word), c.callType);
        EXPECT_EQ (MidiCntrState::get_iK_INDEX (c.word), c.index);
        EXPECT_EQ (MidiCntrState::get_iK_EDIT (c.word), c.edit);
        EXPECT_EQ (MidiCntrState::get_iK_CHANNEL (c.word), c.channel);
        EXPECT_EQ (MidiCntrState::get_iVALUE (c.word), c.value);
    }

    EXPECT_EQ (MidiCntrState::get_iCTIX (0x1234'5678'9ABC'DEF0ull), 0x1234);
    EXPECT_EQ (MidiCntrState::get_iDMSG (0x1234'5678'9ABC'DEF0ull), 0x5678);
    EXPECT_EQ (MidiCntrState::get_iPMCH (0x1234'5678'9ABC'DEF0ull), 0x9ABC);
}

TEST (StateMessage64Word, EncoderMasksEachFieldToItsWidth)
{
    EXPECT_EQ (makeStateMessage64 (1, 300, 0, 0, -5), 0x0001012C0000FFFBull);
    // Excess high bits are dropped and do not spill into the neighbouring field: 0x1003 leaves
    // edit 003 and 0x14 leaves channel 4, together 0034.
    EXPECT_EQ (makeStateMessage64 (0x1FFFF, 0x10002, 0x1003, 0x14, 0x10005), 0xFFFF0002'0034'0005ull);
    EXPECT_EQ (makeStateMessage64 (0, 0, 4095, 15, 0), 0x0000'0000'FFFF'0000ull);
}

TEST_F (StateMessages, QueuedPostsWaitAndReachListenersLastRegisteredFirst)
{
    std::vector<int> order;
    RecordingListener first (order, 1), second (order, 2);
    engine->addListener (&first);
    engine->addListener (&second);
    engine->addListener (&first);  // a duplicate is ignored

    engine->Update_GUI_64 (1, 300, -5, true);
    EXPECT_EQ (order, std::vector<int> ({ 2, 1 }));
    EXPECT_EQ (first.asyncCalls, 1);
    EXPECT_TRUE (first.words64.empty());

    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine->takePendingEvents (words32, words64);
    EXPECT_TRUE (words32.isEmpty());
    ASSERT_EQ (words64.size(), 1);
    EXPECT_EQ (words64[0], 0x0001012C0000FFFBull);

    // A take empties the pending lists and overwrites the arrays passed in, so the word from the
    // first take is gone from both.
    engine->takePendingEvents (words32, words64);
    EXPECT_TRUE (words64.isEmpty());

    // The listeners are locals while the engine belongs to the fixture, so they must be removed
    // before they go out of scope.
    engine->removeListener (&second);
    engine->removeListener (&first);
}

TEST_F (StateMessages, DirectPostsGoStraightToListeners)
{
    std::vector<int> order;
    RecordingListener first (order, 1), second (order, 2);
    engine->addListener (&first);
    engine->addListener (&second);

    engine->Update_GUI_32 (StateCode::OnLine, false);
    engine->Update_GUI_64 (17, 5, 1, false);

    EXPECT_EQ (order, std::vector<int> ({ 2, 1, 2, 1 }));
    EXPECT_EQ (first.words32, std::vector<StateMessage32> ({ 0x03000000u }));
    EXPECT_EQ (second.words64, std::vector<StateMessage64> ({ makeStateMessage64 (17, 5, 0, 0, 1) }));
    EXPECT_EQ (first.asyncCalls, 0);

    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine->takePendingEvents (words32, words64);
    EXPECT_TRUE (words32.isEmpty() && words64.isEmpty());

    engine->removeListener (&first);
    engine->removeListener (&second);
}

TEST_F (StateMessages, WordBuildersQueueTheirWords)
{
    engine->Internal_Update_MIDI_controls (0xE0, 3, 0, 0x2000);
    engine->Internal_ControlChange (1, 7, 100);
    engine->Internal_ControlChange (1, 128, 100);   // not a controller: nothing
    engine->Internal_ProgramChange (2, 5);
    engine->Internal_ProgramChange (2, 128);        // not a program: nothing
    engine->Internal_NoteOn (0, 60, 90);
    engine->Internal_NoteOff (15, 60);
    engine->Internal_Pitch (4, 16383);

    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine->takePendingEvents (words32, words64);
    // Status in the top byte, then the channel, then 16 bits of data: controller 7 with value 100
    // on channel 1 gives B0 01 07 64. A note off has its note in the lowest byte. The two calls
    // with 128 add no word, hence six words from eight calls.
    const std::vector<StateMessage32> expected { 0xE0032000u, 0xB0010764u, 0xC0020005u, 0x90003C5Au, 0x800F003Cu, 0xE0043FFFu };
    EXPECT_EQ (std::vector<StateMessage32> (words32.begin(), words32.end()), expected);
}

TEST_F (StateMessages, WordsPostedFromAnotherThreadArriveWholeAndInOrder)
{
    std::thread midiThread ([this]
    {
        for (int i = 0; i < 1000; ++i)
        {
            engine->Internal_ControlChange (0, 1, i % 128);
            engine->Update_GUI_64 (1, 256 + 7, i, true);
        }
    });

    juce::Array<StateMessage32> all32, words32;
    juce::Array<StateMessage64> all64, words64;
    // Words lost on the way would keep the loop waiting: it gives up after ten seconds.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;
    // Each round posts its 32-bit word before its 64-bit one, so once a thousand 64-bit words are
    // here the others have been posted too.
    while (all64.size() < 1000 && juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        engine->takePendingEvents (words32, words64);
        all32.addArray (words32);
        all64.addArray (words64);
    }
    // Joined before the first ASSERT, which may return early: destroying a thread that is still
    // joinable ends the program.
    midiThread.join();

    ASSERT_EQ (all64.size(), 1000);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ (MidiCntrState::get_iVALUE (all64[i]), i);
    engine->takePendingEvents (words32, words64);
    all32.addArray (words32);
    EXPECT_EQ (all32.size(), 1000);
}

TEST_F (StateMessages, PendingListsAreCappedWhileNobodyTakesThem)
{
    for (int i = 0; i < MidiCntrState::maxPendingEvents + 10; ++i)
        engine->Update_GUI_64 (1, 0, i, true);

    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine->takePendingEvents (words32, words64);
    ASSERT_LE (words64.size(), MidiCntrState::maxPendingEvents);
    // The value field has 16 bits, so the expected number is narrowed the same way.
    EXPECT_EQ (MidiCntrState::get_iVALUE (words64.getLast()), (juce::int16) (MidiCntrState::maxPendingEvents + 9));
    // Neighbours differ only in the value, so the low 16 bits of the difference are 1 even where
    // the value wraps from FFFF to 0000.
    for (int i = 1; i < words64.size(); ++i)
        ASSERT_EQ ((juce::uint16) (words64[i] - words64[i - 1]), 1) << "words stay in order, only the oldest go";
}
