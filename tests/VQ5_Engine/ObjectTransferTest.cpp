/*
 * Runs ObjectTransfer against the instrument simulator in both directions and compares the banks
 * on the two sides afterwards. A receive opens each object, reads it in chunks and holds the
 * result; the banks change only when the whole range is done. A send gives one outcome for each
 * object it handles. The tests usually change the program's copy first, so that a stored object
 * can be told from one that was left alone, then start the transfer, wait for its end and look at
 * the outcomes, the banks and the messages the simulator heard.
 */
#include "EngineOnSimulatorTest.h"
#include "ObjectTransfer.h"

using testsupport::InstrumentSimulator;
using testsupport::SimulatorObjects;
using testsupport::toVector;
using Outcome = ObjectTransfer::Outcome;

namespace
{
    using Bytes = std::vector<int>;

    /** The engine on the simulator with a transfer listening to its receive slot. */
    class ObjectTransferOnSimulator : public testsupport::EngineOnSimulatorTest
    {
    protected:
        // The base class comes first, because the transfer needs the engine's link and the bank is
        // filled through the simulator.
        void SetUp () override
        {
            EngineOnSimulatorTest::SetUp();
            transfer = std::make_unique<ObjectTransfer> (engine->getTransferLink());
            simulator->withObjects ([] (SimulatorObjects& o) { o.fillUserBank (OBJ_PROGRAM, 8); });
        }

        // The transfer goes before the base class is torn down, because it was built on the
        // engine's link.
        void TearDown () override
        {
            transfer.reset();
            EngineOnSimulatorTest::TearDown();
        }

        // Gives false when the time runs out, so callers assert on it: outcomes read from a
        // transfer that is still running would be incomplete.
        bool waitUntilEnded (int timeoutMs = 10000)
        {
            return testsupport::waitFor ([this] { return ! transfer->isRunning(); }, timeoutMs);
        }

        // The outcomes of the latest run in the order of its objects. Each start clears the
        // earlier results, so a test with two runs sees only the second.
        std::vector<Outcome> outcomes () const
        {
            std::vector<Outcome> result;
            for (const auto& r : transfer->results())
                result.push_back (r.outcome);
            return result;
        }

        DataMBHolderClass& programs () { return *engine->VQ5.getBank (OBJ_PROGRAM); }

        juce::MemoryBlock simulatorObject (int type, int id)
        {
            // The object is copied out inside withObjects, so the caller compares a block of its
            // own and not the simulator's live data.
            juce::MemoryBlock object;
            simulator->withObjects ([&] (SimulatorObjects& o) { object = o.storedObject (type, id); });
            return object;
        }

        /** Gives the program a copy of a user program that differs from the instrument's. */
        void changeProgramsCopy (int id)
        {
            // The data comes from the factory program with the matching number. The XOR with 0x55
            // is sure to change byte 100, which lies behind the 20 name bytes, so a comparison of
            // the data alone notices it. A failed ASSERT leaves only this helper, not the test
            // that called it.
            auto payload = programs().GetItem (id - lastFactoryObjectId);
            ASSERT_GT (payload.getSize(), 200u);
            payload[100] = (char) (payload[100] ^ 0x55);
            ASSERT_TRUE (programs().SetItemX (id, payload));
        }

        /** The program's copy equals the instrument's: the same data, the same name. */
        void expectSameProgram (int id)
        {
            // The simulator's object starts with its 20 name bytes, so its data is taken from byte
            // 20 on. Names are compared without the blanks at their end, since padding is not part
            // of the name.
            const auto ours = programs().GetItem (id), theirs = simulatorObject (OBJ_PROGRAM, id);
            ASSERT_EQ (ours.getSize(), theirs.getSize()) << id;
            const auto theirBytes = toVector (theirs);
            EXPECT_EQ (toVector (programs().GetItemNoName (id)), Bytes (theirBytes.begin() + 20, theirBytes.end())) << id;
            EXPECT_EQ (programs().GetObjName (id).trimEnd(), juce::String (static_cast<const char*> (theirs.getData()), 20).trimEnd())
                << id;
        }

        std::unique_ptr<ObjectTransfer> transfer;
    };
}

TEST_F (ObjectTransferOnSimulator, ARangeOfProgramsIsReadWithChecksumsAndStored)
{
    for (int id = 1025; id <= 1027; ++id)
        changeProgramsCopy (id);

    transfer->startReceive (OBJ_PROGRAM, 1025, 1027);
    // The flag has to be up as soon as startReceive returns, and both flags have to be down once
    // the range has ended.
    EXPECT_TRUE (engine->TransferFlag);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_FALSE (engine->TransferFlag);
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);

    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored, Outcome::stored, Outcome::stored }));
    for (int id = 1025; id <= 1027; ++id)
        expectSameProgram (id);

    // The wire: open, read of the whole object (under 2048 bytes), and the next open.
    const auto heard = simulator->heard();
    const Bytes open1025{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x5A, 0x20, 0x00, 0x0A, 0x01, 0x01, 0x08, 0xF7 };
    ASSERT_NE (std::find (heard.begin(), heard.end(), open1025), heard.end());
    // The message heard right after the open has to be the read of the same object.
    const auto read = *(std::find (heard.begin(), heard.end(), open1025) + 1);
    const auto size = (int) programs().GetItemNoName (1025).getSize();
    // Keeps the expected bytes below valid: up to 2048 bytes one read is enough, and the third
    // size byte stays 0. The size leaves out the name.
    ASSERT_LE (size, 2048);
    EXPECT_EQ (read,
               (Bytes{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x01, 0x01, 0x08, 0, 0, 0, size % 128, size / 128, 0, 0xF7 }));
}

TEST_F (ObjectTransferOnSimulator, ObjectsLongerThanOneChunkAreReadInReadsOf2048)
{
    // An object of 5000 bytes in the instrument's bank.
    juce::MemoryBlock big (5020);
    // The first 20 bytes are the name, which leaves 5000 bytes of data to be read.
    for (int i = 0; i < 5020; ++i)
        big[(size_t) i] = (char) (i < 20 ? 'B' : i * 13);
    simulator->withObjects ([&] (SimulatorObjects& o) { ASSERT_TRUE (o.bank (OBJ_PROGRAM)->SetItemX (1500, big)); });

    transfer->startReceive (OBJ_PROGRAM, 1500, 1500);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored }));
    const auto bigBytes = toVector (big);
    EXPECT_EQ (toVector (programs().GetItemNoName (1500)), Bytes (bigBytes.begin() + 20, bigBytes.end()));

    std::vector<Bytes> reads;
    // A read is told by its length of 19 bytes, F0 included, and by the 0x00 after 0x5A. Bytes 12
    // to 17 are its offset and size.
    for (const auto& m : simulator->heard())
        if (m.size() == 19 && m[5] == 0x5A && m[6] == 0x00)
            reads.push_back (Bytes (m.begin() + 12, m.begin() + 18));
    // Low seven bits come first: 2048 bytes from 0, 2048 from 2048, and from 4096 the last 8 + 7 *
    // 128 = 904, together 5000.
    EXPECT_EQ (reads, (std::vector<Bytes>{ { 0, 0, 0, 0, 0x10, 0 }, { 0, 0x10, 0, 0, 0x10, 0 }, { 0, 0x20, 0, 0x08, 0x07, 0 } }));
}

TEST_F (ObjectTransferOnSimulator, ARefusalRemovesTheProgramsCopyOnlyWhenTheInstrumentHasNoSuchObject)
{
    for (int id = 1025; id <= 1027; ++id)
        changeProgramsCopy (id);
    // Taken after the change, so the check at the end proves that the refusal left this very copy
    // alone.
    const auto kept = toVector (programs().GetItem (1026));
    simulator->withObjects ([] (SimulatorObjects& o) { o.bank (OBJ_PROGRAM)->RemoveItem (1025); });
    ASSERT_TRUE (programs().ItemExists (1025));

    // 1025: not found, removed.
    transfer->startReceive (OBJ_PROGRAM, 1025, 1025);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::removed }));
    EXPECT_EQ (transfer->results()[0].text, "Nack_object_not_found");

    // 1026: being edited, kept. 1027: stored.
    simulator->withObjects ([] (SimulatorObjects& o) { o.refuseNext (NACK_OBJECT_BEING_EDITED); });
    transfer->startReceive (OBJ_PROGRAM, 1026, 1027);
    ASSERT_TRUE (waitUntilEnded());

    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::refused, Outcome::stored }));
    EXPECT_EQ (transfer->results()[0].text, "Nack_object_being_edited");
    EXPECT_FALSE (programs().ItemExists (1025));
    EXPECT_EQ (toVector (programs().GetItem (1026)), kept);
}

TEST_F (ObjectTransferOnSimulator, ADamagedChunkIsAskedForAgainAndAnObjectThatStaysDamagedIsSkipped)
{
    for (int id = 1025; id <= 1027; ++id)
        changeProgramsCopy (id);
    const auto before1025 = toVector (programs().GetItem (1025));

    // Every answer for 1025 is damaged: the first chunk and its three repeats, then the object is given up.
    simulator->withObjects ([] (SimulatorObjects& o) { o.corruptNextChunk (1 + ObjectTransfer::chunkRetries); });
    transfer->startReceive (OBJ_PROGRAM, 1025, 1025);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::damaged }));
    // Giving up must leave the copy as it was, with no part of the damaged object in it.
    EXPECT_EQ (toVector (programs().GetItem (1025)), before1025);

    int reads = 0;
    for (const auto& m : simulator->heard())
        reads += (m.size() == 19 && m[5] == 0x5A && m[6] == 0x00) ? 1 : 0;
    // Nothing but this receive has run so far, so each read in the list belongs to 1025.
    EXPECT_EQ (reads, 1 + ObjectTransfer::chunkRetries);

    // A chunk damaged once (a bad checksum, a size larger than its bytes) is asked again and stored.
    simulator->withObjects ([] (SimulatorObjects& o) { o.corruptNextChunk(); });
    transfer->startReceive (OBJ_PROGRAM, 1026, 1026);
    ASSERT_TRUE (waitUntilEnded());
    // The run for 1026 is over here, and the next start drops its outcome. That it was stored is
    // proved by the comparison of the banks below.
    simulator->withObjects ([] (SimulatorObjects& o) { o.oversizeNextChunk(); });
    transfer->startReceive (OBJ_PROGRAM, 1027, 1027);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored }));
    expectSameProgram (1026);
    expectSameProgram (1027);
}

TEST_F (ObjectTransferOnSimulator, TwoTransfersDoNotShareAReceive)
{
    for (int id = 1025; id <= 1028; ++id)
        changeProgramsCopy (id);

    // A second transfer listening to the same slot leaves the messages of this receive alone.
    ObjectTransfer other (engine->getTransferLink());
    // Both transfers listen to the same slot, but only the one that started the receive may use
    // its answers.
    transfer->startReceive (OBJ_PROGRAM, 1025, 1028);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored, Outcome::stored, Outcome::stored, Outcome::stored }));
    EXPECT_TRUE (other.results().empty());
    for (int id = 1025; id <= 1028; ++id)
        expectSameProgram (id);

    // Cancelling the idle one does not end the other's receive.
    simulator->setSilent (true);
    transfer->startReceive (OBJ_PROGRAM, 1025, 1026);
    other.cancel();
    EXPECT_TRUE (transfer->isRunning());
    transfer->cancel();
}

TEST_F (ObjectTransferOnSimulator, ChangesReachTheBanksOnlyWhenTheRangeIsDone)
{
    for (int id = 1025; id <= 1027; ++id)
        changeProgramsCopy (id);
    const auto ours1025 = toVector (programs().GetItem (1025));
    simulator->withObjects ([] (SimulatorObjects& o) { o.bank (OBJ_PROGRAM)->RemoveItem (1026); });

    // The instrument falls silent after two objects: the user cancels, the banks are as they were.
    struct StopAfterTwo : ObjectTransfer::Listener
    {
        // Counts the finished objects and silences the simulator at the second, so the third is
        // never answered and the range stays open. The end of the transfer is noted with its
        // completed flag.
        StopAfterTwo (InstrumentSimulator& s) : simulator (s) {}
        void objectStarted (int, int, const juce::String&) override {}
        void objectDone (const ObjectTransfer::Result&) override
        {
            if (++done == 2)
                simulator.setSilent (true);
        }
        void transferEnded (bool completed) override { ended.push_back (completed); }
        InstrumentSimulator& simulator;
        int done = 0;
        std::vector<bool> ended;
    } listener (*simulator);
    transfer->addListener (&listener);

    transfer->startReceive (OBJ_PROGRAM, 1025, 1027);
    ASSERT_TRUE (testsupport::waitFor ([&] { return listener.done == 2; }, 10000));
    // Gives the transfer time in which it could wrongly end or write to the banks before the
    // checks below.
    testsupport::dispatchPending (50);
    EXPECT_TRUE (transfer->isRunning());
    // Held means decided but not yet applied. That covers 1026 too, whose removal is still to
    // come.
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::held, Outcome::held }));
    transfer->cancel();
    // The listener has to hear of the end before cancel returns, and as not completed.
    EXPECT_EQ (listener.ended, (std::vector<bool>{ false }));
    EXPECT_EQ (toVector (programs().GetItem (1025)), ours1025);
    EXPECT_TRUE (programs().ItemExists (1026));

    // The same range done whole: stored and removed together at its end.
    simulator->setSilent (false);
    listener.done = 0;
    // The count starts at 0 again, so a listener left in place would silence the simulator during
    // the second run as well. It also must not stay registered after it goes out of scope.
    transfer->removeListener (&listener);
    transfer->startReceive (OBJ_PROGRAM, 1025, 1027);
    ASSERT_TRUE (waitUntilEnded());
    // The same range now shows what became of the held objects: two stored, one removed.
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored, Outcome::removed, Outcome::stored }));
    expectSameProgram (1025);
    EXPECT_FALSE (programs().ItemExists (1026));
}

TEST_F (ObjectTransferOnSimulator, AListenerMayDeleteTheTransferItListensTo)
{
    // The owner of a transfer deletes it from a progress call, as a panel's host may do.
    struct Deleter : ObjectTransfer::Listener
    {
        // Holds a reference to the fixture's own pointer, so that the reset empties the member the
        // test waits on.
        explicit Deleter (std::unique_ptr<ObjectTransfer>& t) : owned (t) {}
        void objectStarted (int, int, const juce::String&) override {}
        // This destroys the transfer while it is still inside its own call to the listener. After
        // the call returns, the transfer may not touch its members.
        void objectDone (const ObjectTransfer::Result&) override { owned.reset(); }
        void transferEnded (bool) override {}
        std::unique_ptr<ObjectTransfer>& owned;
    } deleter (transfer);

    const auto before = toVector (programs().GetItem (1025));
    changeProgramsCopy (1025);
    const auto changed = toVector (programs().GetItem (1025));
    // Makes sure that the copy really was changed, otherwise the last check would prove nothing.
    ASSERT_NE (before, changed);
    transfer->addListener (&deleter);
    transfer->startReceive (OBJ_PROGRAM, 1025, 1026);
    ASSERT_TRUE (testsupport::waitFor ([&] { return transfer == nullptr; }, 10000));
    // The simulator may still have answers under way. They must find no receive and do no harm, so
    // they get time to arrive before the checks.
    testsupport::dispatchPending (100);

    // The receive ended with it; nothing reached the banks, and later answers change nothing.
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);
    EXPECT_FALSE (engine->TransferFlag);
    EXPECT_EQ (toVector (programs().GetItem (1025)), changed);
}

TEST_F (ObjectTransferOnSimulator, ObjectsTheBankCannotTakeAreReportedNotStored)
{
    // Programs above the bank's last id have no slot in the program's bank.
    simulator->withObjects ([] (SimulatorObjects& o)
                            { ASSERT_TRUE (o.bank (OBJ_PROGRAM)->SetItemX (2100, o.storedObject (OBJ_PROGRAM, 5))); });
    // The instrument holds a readable object under this number, filled from its own program 5, so
    // the read itself succeeds and only the program's bank turns it down.
    transfer->startReceive (OBJ_PROGRAM, 2100, 2100);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::notStored }));
}

TEST_F (ObjectTransferOnSimulator, ASilentInstrumentLeavesTheTransferWaitingUntilCancelled)
{
    simulator->setSilent (true);
    transfer->startReceive (OBJ_PROGRAM, 1025, 1026);
    testsupport::dispatchPending (100);
    // The transfer does not give up by itself during this wait; cancel is what ends it.
    EXPECT_TRUE (transfer->isRunning());
    transfer->cancel();
    EXPECT_FALSE (transfer->isRunning());
    EXPECT_FALSE (engine->TransferFlag);
    // No object was finished, so not even the cancelled one leaves a result.
    EXPECT_TRUE (transfer->results().empty());
}

TEST_F (ObjectTransferOnSimulator, ARangeOfProgramsIsSentAndSaved)
{
    for (int id = 1025; id <= 1027; ++id)
        changeProgramsCopy (id);
    // The second send below relies on this program not being there.
    ASSERT_FALSE (programs().ItemExists (1028));

    transfer->startSend (OBJ_PROGRAM, 1025, 1027);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::sent, Outcome::sent, Outcome::sent }));
    transfer->startSend (OBJ_PROGRAM, 1028, 1028); // a program the bank does not hold: nothing to send
    ASSERT_TRUE (waitUntilEnded());
    // An object the bank does not hold gives no outcome at all, not a failed one.
    EXPECT_TRUE (outcomes().empty());

    for (int id = 1025; id <= 1027; ++id)
    {
        const auto theirs = toVector (simulatorObject (OBJ_PROGRAM, id));
        EXPECT_EQ (Bytes (theirs.begin() + 20, theirs.end()), toVector (programs().GetItemNoName (id))) << id;
    }
    int saved = 0, chunks = 0;
    simulator->withObjects (
        [&] (SimulatorObjects& o)
        {
            saved = o.savedObjects;
            chunks = o.chunksTaken;
        });
    // The empty send for 1028 must not have caused a save either. Each object takes at least one
    // chunk, so three is the lowest possible number.
    EXPECT_EQ (saved, 3);
    EXPECT_GE (chunks, 3);
}

TEST_F (ObjectTransferOnSimulator, RefusedWritesEndThatObjectOnly)
{
    for (int id = 1025; id <= 1026; ++id)
        changeProgramsCopy (id);
    // Damages the next chunk the simulator hears, which belongs to 1025. The simulator answers
    // with a refusal, the object is given up without a repeat, and 1026 is sent as usual.
    simulator->withObjects ([] (SimulatorObjects& o) { o.damageNextHeardChunk(); });
    transfer->startSend (OBJ_PROGRAM, 1025, 1026);
    ASSERT_TRUE (waitUntilEnded());
    ASSERT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::refused, Outcome::sent }));
    EXPECT_EQ (transfer->results()[0].text, "Nack_bad_checksum");

    // Set before the start, so that the only object of this range meets the refusal.
    simulator->withObjects ([] (SimulatorObjects& o) { o.refuseNext (NACK_NO_MEM_TO_PROCESS); });
    transfer->startSend (OBJ_PROGRAM, 1025, 1025);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::refused }));
    EXPECT_EQ (transfer->results()[0].text, "Nack_no_mem_to_process");
}

TEST_F (ObjectTransferOnSimulator, AStoredProgramIsReadBack)
{
    // The instrument stores channel 3's edit buffer (program 1) under 1030; the read-back brings it in.
    changeProgramsCopy (1030);
    engine->Write_Obj (2, 1030, 3, 0, 0, "Stored Piano");
    testsupport::dispatchPending (50);
    // The test does not start the transfer itself: the engine asks for the object, and the
    // transfer on its link does the reading, which the next line confirms.
    engine->Get_Written_Obj (2, 1030, 3, 0, 0);
    EXPECT_TRUE (transfer->isRunning());
    ASSERT_TRUE (waitUntilEnded());

    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored }));
    // The name comes back padded to 20 characters, 12 letters and blanks plus 8 blanks.
    EXPECT_EQ (programs().GetObjName (1030), "Stored Piano        ");
    // The edit buffer held program 1, so the copy changed at the start has been replaced by the
    // data of program 1.
    EXPECT_EQ (toVector (programs().GetItemNoName (1030)), toVector (programs().GetItemNoName (1)));
    expectSameProgram (1030);
    // The receive has to be closed when the read-back is over, and the slot's event shows it.
    EXPECT_EQ (engine->VQ5.Fifo->SlotEvent.load(), FIFO_Class::slotReceiveStopped);
}

TEST_F (ObjectTransferOnSimulator, OtherTypesMoveTheSameWayAndBanksThatCannotTakeThemSaySo)
{
    simulator->withObjects (
        [] (SimulatorObjects& o)
        {
            // User numbers start at 1025, so 1024 arpeggiator presets reach up to 2048. Both
            // numbers asked for below exist in the instrument, and only the program's bank decides
            // what is stored.
            o.fillUserBank (OBJ_SETUP, 2);
            o.fillUserBank (OBJ_ARP, 1024);
            o.fillUserBank (OBJ_SONG, 1);
        });

    transfer->startReceive (OBJ_SETUP, 1025, 1026);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored, Outcome::stored }));
    const auto theirs = toVector (simulatorObject (OBJ_SETUP, 1026));
    EXPECT_EQ (toVector (engine->VQ5.getBank (OBJ_SETUP)->GetItemNoName (1026)), Bytes (theirs.begin() + 20, theirs.end()));
    EXPECT_EQ (engine->VQ5.getBank (OBJ_SETUP)->GetObjName (1026).trimEnd(), "User 1026");

    // Arpeggiator presets above 2047 and songs (a bank never loaded) have no place to go.
    transfer->startReceive (OBJ_ARP, 2047, 2048);
    ASSERT_TRUE (waitUntilEnded());
    // One preset without a place does not affect the one before it: 2047 is stored and 2048 is
    // reported.
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::stored, Outcome::notStored }));
    transfer->startReceive (OBJ_SONG, 1025, 1025);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{ Outcome::notStored }));
}

TEST_F (ObjectTransferOnSimulator, AnAlgorithmWhoseInfoAnswerKeepsNoNameIsReadWhole)
{
    // Algorithms keep no name: the info answer's name is dropped, never copied as an empty block
    // (which handed memcpy a null pointer). Each one is read to its end; the algorithm bank takes none.
    transfer->startReceive (OBJ_ALG, 101, 102);
    ASSERT_TRUE (waitUntilEnded());
    EXPECT_EQ (outcomes(), (std::vector<Outcome>{Outcome::notStored, Outcome::notStored}));
    const auto heard = simulator->heard();
    const auto reads = std::count_if (heard.begin(), heard.end(),
                                      [] (const Bytes& m) { return m.size() == 19 && m[5] == 0x5A && m[6] == 0x00; });
    // One read for each algorithm shows that both were fetched, although neither is stored in the
    // end.
    EXPECT_EQ (reads, 2);
}
