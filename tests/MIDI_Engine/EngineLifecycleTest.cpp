/*
 * Follows one engine object through its life: start values, the input block timer, path helpers,
 * latency offsets, the host reset, the poll and the banks loaded at start. The tests set public
 * fields and call the engine directly, so no instrument has to answer. The poll test opens a
 * virtual output and reads back the bytes that reach it. A test that needs an engine builds its
 * own on the temporary home, so engine state does not pass from one test to the next.
 */
#include "MidiCntrState.h"
#include "MidiPorts.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

#include <mutex>

namespace
{
    class EngineLifecycle : public testsupport::TempHomeTest
    {
    };
}

TEST_F (EngineLifecycle, InputBlockIsOneShotAndRestartedByASecondCall)
{
    MidiCntrState engine;
    EXPECT_FALSE (engine.InputBlockFlag);

    engine.setBlockPrgChange (1000);
    // The second call replaces the first interval instead of adding to it: 2000 ms remain, not
    // 3000, and one callback is then enough to lift the block.
    engine.setBlockPrgChange (2000);
    EXPECT_TRUE (engine.InputBlockFlag);
    EXPECT_TRUE (engine.isTimerRunning());
    EXPECT_EQ (engine.getTimerInterval(), 2000);

    // Called by hand to avoid a two second wait. The callback has to stop the timer itself,
    // because a JUCE timer repeats until it is stopped.
    engine.timerCallback();
    EXPECT_FALSE (engine.InputBlockFlag);
    EXPECT_FALSE (engine.isTimerRunning());
}

TEST_F (EngineLifecycle, StartValues)
{
    MidiCntrState engine;
    EXPECT_EQ (engine.KeyboardOctave, 3);
    EXPECT_EQ (engine.QVT_CHANNEL(), 0);
    // Channels pass through the accessors zero-based, while QvtChannel holds them one-based: 4 is
    // stored as 5.
    engine.set_QVT_CHANNEL (4);
    EXPECT_EQ (engine.QvtChannel.load(), 5);
    EXPECT_FALSE (engine.WrongInstrumentFlag || engine.TransferFlag || engine.ScanningFlag || engine.AnsweredFlag);
    EXPECT_TRUE (engine.FavoritesBlock.isEmpty());
    for (const auto& list : engine.SpoolLists)
    {
        ASSERT_NE (list, nullptr);
        EXPECT_EQ (list->size(), 0);
    }
}

TEST_F (EngineLifecycle, SystemPaths)
{
    EXPECT_EQ (MidiCntrState::GetSystemPath (105), juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName());
    EXPECT_EQ (MidiCntrState::GetSystemPath (104), juce::File::getSpecialLocation (juce::File::currentApplicationFile).getFullPathName());
    EXPECT_EQ (MidiCntrState::GetSystemPath (101), juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory).getFullPathName());
    EXPECT_EQ (MidiCntrState::GetSystemPath (102), "");
    EXPECT_EQ (MidiCntrState::SoftVersion(), "1.0.4");

    // This folder is made beside the running program, outside the temporary home, so a random
    // suffix keeps the recursive delete below away from a folder that already exists.
    const auto name = "zq8-path-test-" + juce::String (juce::Random::getSystemRandom().nextInt (1000000));
    const auto path = MidiCntrState::CreateDirAppPath (name);
    const auto folder = juce::File::getSpecialLocation (juce::File::currentApplicationFile).getParentDirectory().getChildFile (name);
    // Unlike the paths from GetSystemPath, this one ends with a separator, so a file name can be
    // appended to it directly.
    EXPECT_EQ (path, folder.getFullPathName() + "/");
    EXPECT_TRUE (folder.isDirectory());
    folder.deleteRecursively();
}

TEST_F (EngineLifecycle, LatencyOffsetsBySyncMode)
{
    MidiCntrState engine;
    engine.SyncOffsets = { 1, 2, 3, 4, 5, 6, 7 };

    struct Case { int mode, index, expected; };
    // Modes 0 and 99 read SyncOffsets, where an index outside 0 to 6 gives 0. Modes 400 to 403 use
    // fixed values: index 3 in mode 400 gives 7, although SyncOffsets[3] is 4. Modes 100 and 404
    // lie just outside both groups and give 0.
    const std::vector<Case> cases {
        { 0, 0, 1 }, { 0, 6, 7 }, { 0, 7, 0 }, { 0, -1, 0 }, { 99, 2, 3 },
        { 400, 3, 7 }, { 401, 0, 66 }, { 401, 5, 20 }, { 402, 3, 31 }, { 403, 1, 128 }, { 403, 6, 0 },
        { 100, 0, 0 }, { 404, 0, 0 },
    };

    for (const auto& c : cases)
    {
        engine.SyncMode = c.mode;
        EXPECT_EQ (engine.GetOffSet (c.index), c.expected) << c.mode << " " << c.index;
    }
}

TEST_F (EngineLifecycle, HostHooksClearTheHostBuffer)
{
    MidiCntrState engine;
    engine.HostMidiBuffer.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    engine.HeldNotes[60] = true;
    engine.Prepare_To_Play();
    EXPECT_TRUE (engine.HostMidiBuffer.isEmpty());
    EXPECT_FALSE (engine.HeldNotes[60]);
}

TEST_F (EngineLifecycle, IdentityRequestGoesOutAndOffLineIsPosted)
{
    // The port's callback may run on another thread, so the vector is read and written under this
    // mutex. Both are declared before the port because the callback keeps references to them.
    std::mutex lock;
    std::vector<juce::MemoryBlock> sent;
    const auto handle = VirtualMidi::addOutput ("engine test out", [&] (const juce::MidiMessage& m)
    {
        const std::lock_guard<std::mutex> guard (lock);
        sent.emplace_back (m.getRawData(), (size_t) m.getRawDataSize());
    });

    {
        // The inner scope destroys the engine, and with it the output it owns, before the virtual
        // port is removed.
        MidiCntrState engine;
        engine.getPOLL();  // no output yet: only the event
        engine.MidiOut = std::make_unique<MIDI_OUT_Control>();
        engine.MidiOut->Activate_Port (MidiPorts::getOutputPortNumber (VirtualMidi::identifierFor (handle)));
        // Set as if an earlier poll had been answered, so the check below proves that polling
        // clears it.
        engine.AnsweredFlag = true;
        engine.getPOLL();

        EXPECT_FALSE (engine.AnsweredFlag);
        ASSERT_TRUE (testsupport::waitFor ([&] { const std::lock_guard<std::mutex> guard (lock); return ! sent.empty(); }));
        {
            const std::lock_guard<std::mutex> guard (lock);
            ASSERT_EQ (sent.size(), 1u);
            EXPECT_EQ (testsupport::hex (sent[0]), "F0 7E 7F 06 01 F7");
        }

        juce::Array<StateMessage32> words32;
        juce::Array<StateMessage64> words64;
        engine.takePendingEvents (words32, words64);
        // Two equal words, one for each poll: the first poll posted its event without any output
        // to send on.
        EXPECT_EQ (std::vector<StateMessage32> (words32.begin(), words32.end()),
                   std::vector<StateMessage32> ({ 0x04000000u, 0x04000000u }));
    }
    VirtualMidi::remove (handle);
}

TEST_F (EngineLifecycle, StartLoadsEightBanksAndSetupOne)
{
    MidiCntrState engine;
    auto& model = engine.VQ5;

    ASSERT_TRUE (model.getBank (OBJ_SETUP)->ItemExists (1));
    EXPECT_EQ (model.SetupEdit->GETNAME(), model.SetupBank->GETNAME (1));
    juce::MemoryBlock base;
    model.SetupEdit->Get_Base (base);
    EXPECT_EQ (testsupport::toVector (base), testsupport::toVector (model.getBank (OBJ_SETUP)->GetChunk (1, 23, 27)));

    struct Case { int type, count; };
    for (const auto& c : std::vector<Case> { { OBJ_PROGRAM, 2049 }, { OBJ_SETUP, 2049 }, { OBJ_FXCHAIN, 8193 }, { OBJ_KEYMAP, 8193 },
                                             { OBJ_INTONATION, 2561 }, { OBJ_SHIFTPATTERN, 2561 }, { OBJ_VELPATTERN, 2561 }, { OBJ_ARP, 2048 } })
    {
        EXPECT_EQ (model.getBank (c.type)->getCount(), c.count) << c.type;
        EXPECT_TRUE (model.getBank (c.type)->ItemExists (1)) << c.type;
    }

    const auto arpIds = model.getBank (OBJ_ARP)->PopulateBanks (BLM_ALL, 0);
    // One less than the bank's count of 2048, since the listed ids run from 1 to 2047 and leave
    // out 0.
    ASSERT_EQ (arpIds.size(), 2047);
    EXPECT_EQ (arpIds.getFirst(), 1);
    EXPECT_EQ (arpIds.getLast(), 2047);

    for (auto type : { OBJ_SONG, OBJ_ALG, OBJ_SAMPLE })
    {
        // These types start without data, and asking for a name must then give an empty string
        // instead of failing.
        EXPECT_EQ (model.getBank (type)->GetImage().getSize(), 0u) << type;
        EXPECT_EQ (model.getBank (type)->GetObjName (1), "") << type;
    }
}
