/*
 * Plays the instrument's side of an object transfer against a panel whose outgoing MIDI is
 * recorded. A receive opens one id at a time, takes an info answer with size and name, reads the
 * object in chunks of up to 2048 bytes, and stores the collected range only once the last id is
 * done. Tests alternate between answer or answerData, which feed the panel, and sentSinceLast,
 * which returns the requests that followed. That last helper moves a cursor shared by the whole
 * fixture, so traffic left uncollected turns up in the next call. The remaining tests cover the
 * panel's form, its name tables, its rendering and the building of write messages.
 */
#include "ProgBar.h"
#include "FIFO_Class.h"
#include "MidiCntrState.h"
#include "LinkedEngineTest.h"
#include "ObjTypeId.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    // Splits n into 7-bit values, lowest first, since MIDI data bytes must stay below 0x80. With
    // two groups 1025 becomes 1, 8 (1 + 8 x 128); with three, 5000 becomes 8, 39, 0. Bits beyond
    // the last group are dropped, so two groups hold at most 16383.
    std::vector<int> groups (int n, int count)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back ((n >> (7 * i)) & 0x7F);
        return out;
    }

    /** An object message as the receive slot holds it: no F0, header, 5A, command, 0, body, F7. */
    juce::MemoryBlock slotMessage (int command, const std::vector<int>& body)
    {
        std::vector<int> bytes { 0x07, 0x44, 0x03, 0x00, 0x5A, command, 0x00 };
        bytes.insert (bytes.end(), body.begin(), body.end());
        bytes.push_back (0xF7);
        juce::MemoryBlock block;
        for (auto b : bytes)
        {
            const auto v = (juce::uint8) b;
            block.append (&v, 1);
        }
        return block;
    }

    // Type and id take two groups each, so type 138 with id 1025 gives 10, 1, 1, 8. Answers and
    // requests built here all begin their body with these four bytes.
    std::vector<int> head (int type, int id)
    {
        auto v = groups (type, 2);
        const auto i = groups (id, 2);
        v.insert (v.end(), i.begin(), i.end());
        return v;
    }

    // The body is the head, three groups of size, a zero byte and then the name without padding or
    // terminator; the F7 from slotMessage follows the last character directly.
    juce::MemoryBlock infoMessage (int type, int id, int size, const std::string& name)
    {
        auto body = head (type, id);
        const auto s = groups (size, 3);
        body.insert (body.end(), s.begin(), s.end());
        body.push_back (0);
        for (auto c : name)
            body.push_back ((juce::uint8) c);
        return slotMessage (0x05, body);
    }

    juce::MemoryBlock nackMessage (int type, int id, int reason)
    {
        auto body = head (type, id);
        body.push_back (reason);
        return slotMessage (0x03, body);
    }

    /** Wire form of the requests the panel sends. */
    std::vector<int> openRequest (int type, int id)
    {
        std::vector<int> v { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x5A, 0x20, 0x00 };
        const auto h = head (type, id);
        v.insert (v.end(), h.begin(), h.end());
        v.push_back (0xF7);
        return v;
    }

    // Offset and size follow the head as three groups each: offset 2048 is 0, 16, 0 and size 904
    // is 8, 7, 0. Unlike the slot form, the recorded form starts with F0.
    std::vector<int> readRequest (int type, int id, int offset, int size)
    {
        std::vector<int> v { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x5A, 0x00, 0x00 };
        for (const auto& part : { head (type, id), groups (offset, 3), groups (size, 3) })
            v.insert (v.end(), part.begin(), part.end());
        v.push_back (0xF7);
        return v;
    }

    /** Object bytes that differ from any factory object. */
    juce::MemoryBlock objectBytes (int size, int seed)
    {
        juce::MemoryBlock block ((size_t) size);
        // Byte i is i * 7 + seed modulo 256, so seed 1 starts 1, 8, 15. The values also pass 0x7F,
        // which a MIDI data byte cannot carry unpacked.
        for (int i = 0; i < size; ++i)
            block[(size_t) i] = (char) ((i * 7 + seed) & 0xFF);
        return block;
    }

    // A receive that runs to its end triggers the cancel button itself, so presses also tells
    // whether the panel has reported completion.
    struct CancelListener : public nrvbutListener
    {
        void Action_Button (NrvBut*, int) override { ++presses; }
        int presses = 0;
    };
}

/** A panel on an engine whose output goes to a recorder; answers are handed to the receive slot
    as the MIDI input thread would. */
class ProgBarTest : public testsupport::LinkedEngineTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, as the panel is constructed on its engine.
        LinkedEngineTest::SetUp();
        panel = std::make_unique<ProgBar> (*engine, 1016, 696);
        panel->cancelButton.addListener (&owner);
    }

    void TearDown() override
    {
        // Reverses the order of SetUp, so the panel is gone before the base fixture takes down
        // what it prepared. A test may already have reset the panel; resetting an empty pointer
        // does nothing.
        panel.reset();
        LinkedEngineTest::TearDown();
    }

    FIFO_Class& fifo() { return *engine->VQ5.Fifo; }
    DataMBHolderClass& programs() { return *engine->VQ5.getBank (OBJ_PROGRAM); }

    /** Hands an answer to the slot and lets the panel take it. */
    void answer (const juce::MemoryBlock& message)
    {
        fifo().RECEIVE_DATA (message);
        testsupport::dispatchPending();
    }

    /** A data answer for a chunk; damaged flips a packed byte so that the checksum fails. */
    void answerData (int type, int id, int offset, const juce::MemoryBlock& chunk, bool damaged = false)
    {
        auto message = fifo().Format_Object (chunk, offset, type, id);
        const juce::uint8 header[] = { 0x07, 0x44, 0x03, 0x00 };
        // Replaces the first four bytes with the header slotMessage uses, so a data answer looks
        // like the other answers in the slot.
        message.copyFrom (header, 0, 4);
        // Flipping only the lowest bit keeps the byte below 0x80, so the message is still valid
        // MIDI and just its content is wrong.
        if (damaged)
            message[20] = (char) (message[20] ^ 0x01);
        answer (message);
    }

    /** The requests sent since the last call. */
    std::vector<std::vector<int>> sentSinceLast (size_t expectedAtLeast)
    {
        // Waits until the recorder holds expectedAtLeast messages more than were already returned,
        // or until the time limit passes. Too few messages therefore show up in the caller's
        // comparison and do not hang the test.
        wire->waitForCount (seen + expectedAtLeast, 2000);
        // Dispatching a little longer lets surplus requests arrive as well, which is what gives
        // meaning to exact comparisons and to calls with 0 that expect nothing.
        testsupport::dispatchPending (30);
        const auto all = wire->messageBytes();
        std::vector<std::vector<int>> fresh (all.begin() + (long) seen, all.end());
        seen = all.size();
        return fresh;
    }

    /** Puts a program of its own into the user range (the factory bank leaves it empty). */
    void seedProgram (int id)
    {
        const auto name = juce::MemoryBlock ("Seeded Program      ", 20);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE (programs().SetItemWithName (id, objectBytes (400, id), name));
        ASSERT_TRUE (programs().ItemExists (id));
    }

    void startPrograms (int from, int to)
    {
        // ShowMe must come before the fields are set, because it writes its own default range into
        // them, 1025 to 2048 for programs.
        panel->ShowMe (OBJ_PROGRAM, 2012, 1, 0);
        panel->fromField.setText (juce::String (from));
        panel->toField.setText (juce::String (to));
        panel->startButton.Action();
    }

    std::unique_ptr<ProgBar> panel;
    CancelListener owner;
    // Number of recorded messages that sentSinceLast has already returned.
    size_t seen = 0;
};

TEST_F (ProgBarTest, ShowMeSetsTitleAndRangeByType)
{
    struct Case
    {
        int type, direction;
        const char* title;
        const char* from;
        const char* to;
        bool fields;
    };

    // Direction 2012 gives a "Receive" title and 2013 a "Transmit" one. Type 999 hides the range
    // fields and sets allFlag, and a type without a name, such as 77, leaves the title at the bare
    // verb.
    const Case cases[] = {
        { 138, 2012, "Receive Programs", "1025", "2048", true },
        { 155, 2012, "Receive Multi", "1025", "2048", true },
        { 156, 2012, "Receive FX Chains", "1025", "2048", true },
        { 133, 2012, "Receive Keymaps", "1025", "2048", true },
        { 163, 2012, "Receive Shift Patterns", "1", "2560", true },
        { 151, 2012, "Receive FX Presets", "0", "1", true }, // an empty range becomes one id
        { 999, 2012, "Receive Programs", "0", "2048", false },
        { 138, 2013, "Transmit Programs", "1025", "2048", true },
        { 77, 2012, "Receive ", "0", "1", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.type << " " << c.direction);
        // Each case gets a new panel, since the check before ShowMe relies on the title a panel
        // has when just constructed.
        ProgBar bar (*engine, 1016, 696);
        EXPECT_EQ (bar.title.getText(), "label text");
        bar.ShowMe (c.type, c.direction, 1, 0);
        EXPECT_EQ (bar.title.getText(), c.title);
        EXPECT_EQ (bar.fromField.getText(), c.from);
        EXPECT_EQ (bar.toField.getText(), c.to);
        EXPECT_EQ (bar.fromField.isVisible(), c.fields);
        EXPECT_EQ (bar.toCaption.isVisible(), c.fields);
        EXPECT_TRUE (bar.statusLine.getText().isEmpty());
        EXPECT_TRUE (bar.startButton.isVisible());
        EXPECT_EQ (bar.allFlag, c.type == 999);
    }
}

TEST_F (ProgBarTest, TheSingleFormHidesFieldsAndButtons)
{
    // A last argument of 1 selects the single form: the id passed in becomes both ends of the
    // range, and the title is left as constructed.
    panel->ShowMe (OBJ_PROGRAM, 2012, 1030, 1);
    for (juce::Component* c : { (juce::Component*) &panel->fromField, (juce::Component*) &panel->toField,
                                (juce::Component*) &panel->cancelButton, (juce::Component*) &panel->startButton })
        EXPECT_FALSE (c->isVisible());
    EXPECT_EQ (panel->firstId, 1030);
    EXPECT_EQ (panel->lastId, 1030);
    EXPECT_EQ (panel->title.getText(), "label text");
}

TEST_F (ProgBarTest, StartLimitsTheRangeAndOpensTheFirstId)
{
    struct Case
    {
        int type;
        const char* from;
        const char* to;
        int first, last;
    };

    // The start is held between 1 and a top that depends on the type, and an end below the start
    // is raised to it: 3000..10 becomes 2047..2047 and 7..3 becomes 7..7. Text without a number
    // ends up as 1. For type 156 the end may go one past the highest start, so 9000..9999 becomes
    // 8191..8192. The 16383 for type 133 is also the largest id two 7-bit groups can carry.
    const Case cases[] = {
        { 138, "3000", "10", 2047, 2047 }, { 155, "0", "0", 1, 1 },          { 138, "abc", "", 1, 1 },
        { 156, "9000", "9999", 8191, 8192 }, { 133, "20000", "30000", 16383, 16383 }, { 155, "5", "5", 5, 5 },
        { 163, "7", "3", 7, 7 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.type << " " << c.from << ".." << c.to);
        ProgBar bar (*engine, 1016, 696);
        bar.ShowMe (c.type, 2012, 1, 0);
        bar.fromField.setText (c.from);
        bar.toField.setText (c.to);
        bar.startButton.Action();

        EXPECT_EQ (bar.fromField.getText(), juce::String (c.first));
        EXPECT_EQ (bar.toField.getText(), juce::String (c.last));
        EXPECT_FALSE (bar.fromField.isEnabled());
        EXPECT_FALSE (bar.startButton.isVisible());
        EXPECT_EQ (bar.cancelButton.getBounds(), juce::Rectangle<int> (690, 340, 90, 30));
        EXPECT_TRUE (fifo().TransferOn);
        // Object_Action names this mode "Get Bank".
        EXPECT_EQ (fifo().TransferMode, 786);
        // Only the first id is opened; the next request waits for an answer.
        EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { openRequest (c.type, c.first) }));
        // Ends this transfer before the next case starts one on the same fifo.
        bar.cancelButton.Action();
    }
}

TEST_F (ProgBarTest, ReceivesARangeChunkByChunkAndStoresItWhenDone)
{
    // The first object needs reads of 2048, 2048 and 904 bytes, the second fits into one of 300.
    const auto big = objectBytes (5000, 1), small = objectBytes (300, 2);
    seedProgram (1026);
    // Kept so that the size check further down can show that the refusal of 1026 has not touched
    // the bank while the receive is running.
    const auto oldSecond = programs().GetItem (1026);
    ASSERT_FALSE (oldSecond.isEmpty());

    startPrograms (1025, 1027);
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { openRequest (138, 1025) }));
    EXPECT_EQ (panel->statusLine.getText(), "");

    // id 1025: 5000 bytes in three reads
    answer (infoMessage (138, 1025, 5000, "Grand Piano"));
    EXPECT_EQ (panel->statusLine.getText(), "Receiving ID#: 1025 Grand Piano         ");
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { readRequest (138, 1025, 0, 2048) }));
    answerData (138, 1025, 0, juce::MemoryBlock (big.begin(), 2048));
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { readRequest (138, 1025, 2048, 2048) }));
    answerData (138, 1025, 2048, juce::MemoryBlock (big.begin() + 2048, 2048));
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { readRequest (138, 1025, 4096, 904) }));
    answerData (138, 1025, 4096, juce::MemoryBlock (big.begin() + 4096, 904));

    // id 1026 is refused as not found; 1027 is one chunk
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { openRequest (138, 1026) }));
    answer (nackMessage (138, 1026, 4));
    EXPECT_EQ (panel->statusLine.getText(), "Checking...  ID#: 1026");
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { openRequest (138, 1027) }));
    answer (infoMessage (138, 1027, 300, "Tine EP"));
    // The bar shows the distance walked from the first id to the last: for 1027 in 1025..1027 that
    // is 384 x 2 / 2, the full width, although the object itself has yet to arrive.
    EXPECT_EQ (panel->barFill.getWidth(), 384);
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { readRequest (138, 1027, 0, 300) }));

    EXPECT_EQ (programs().GetItem (1026).getSize(), oldSecond.getSize()); // nothing changes before the end
    EXPECT_EQ (owner.presses, 0);
    answerData (138, 1027, 0, small);

    // past the last id: nothing more is sent, the banks take the range, CANCEL tells the owner
    EXPECT_TRUE (sentSinceLast (0).empty());
    EXPECT_FALSE (fifo().TransferOn);
    EXPECT_EQ (owner.presses, 1);
    // The bytes are compared without the name, which is checked on its own because the bank holds
    // it padded with spaces.
    EXPECT_EQ (testsupport::toVector (programs().GetItemNoName (1025)), testsupport::toVector (big));
    EXPECT_EQ (programs().GetObjName (1025), "Grand Piano         ");
    // The removal caused by the refusal takes effect here, together with the stored objects.
    EXPECT_FALSE (programs().ItemExists (1026));
    EXPECT_EQ (testsupport::toVector (programs().GetItemNoName (1027)), testsupport::toVector (small));
}

TEST_F (ProgBarTest, ProgressFollowsTheCurrentId)
{
    startPrograms (1025, 1029);
    sentSinceLast (1);
    answer (infoMessage (138, 1025, 10, "A"));
    // The first id lies 0 steps into a span of 4, so the bar is still empty.
    EXPECT_EQ (panel->barFill.getWidth(), 0);
    answerData (138, 1025, 0, objectBytes (10, 3));
    answer (infoMessage (138, 1026, 10, "B"));
    EXPECT_EQ (panel->barFill.getWidth(), 96); // 384 x 1 / 4
    answer (nackMessage (138, 1026, 9));       // refusals keep the bar
    EXPECT_EQ (panel->barFill.getWidth(), 96);

    // a range of one id leaves the bar empty
    panel->cancelButton.Action();
    ProgBar one (*engine, 1016, 696);
    one.ShowMe (OBJ_PROGRAM, 2012, 1, 0);
    // With both ends at 5 the span is 0 and the fraction used above has no value, so the panel has
    // to treat this range separately.
    one.fromField.setText ("5");
    one.toField.setText ("5");
    one.startButton.Action();
    answer (infoMessage (138, 5, 10, "C"));
    EXPECT_EQ (one.barFill.getWidth(), 0);
    one.cancelButton.Action();
}

TEST_F (ProgBarTest, OnlyANoSuchObjectRefusalRemovesTheProgramsCopy)
{
    struct Case
    {
        int reason;
        bool removed;
    };

    int id = 1040;
    // Reasons 4 and 3 remove the stored copy, the others keep it. The -1 is not sent: it marks a
    // refusal built without any reason byte, which must keep the copy too.
    for (const auto& c : { Case { 4, true }, Case { 3, true }, Case { 9, false }, Case { 8, false }, Case { 2, false },
                           Case { -1, false } })
    {
        SCOPED_TRACE (c.reason);
        // A new id for each case, 1041 to 1046, keeps one outcome from affecting the next.
        ++id;
        seedProgram (id);
        const auto before = testsupport::toVector (programs().GetItem (id));
        // With a range of one id, the refusal alone finishes the walk, so its effect on the bank
        // can be checked straight away.
        startPrograms (id, id);
        sentSinceLast (1);
        answer (c.reason < 0 ? slotMessage (0x03, head (138, id)) : nackMessage (138, id, c.reason));
        EXPECT_FALSE (fifo().TransferOn);
        EXPECT_EQ (programs().ItemExists (id), ! c.removed);
        if (! c.removed)
            EXPECT_EQ (testsupport::toVector (programs().GetItem (id)), before);
    }
}

TEST_F (ProgBarTest, ACancelledOrStalledReceiveLeavesTheBanksAsTheyWere)
{
    seedProgram (1025);
    seedProgram (1026);
    const auto first = testsupport::toVector (programs().GetItem (1025));
    const auto second = testsupport::toVector (programs().GetItem (1026));

    startPrograms (1025, 1030);
    sentSinceLast (1);
    answer (infoMessage (138, 1025, 100, "New One"));
    answerData (138, 1025, 0, objectBytes (100, 9));
    // Had the walk finished, this refusal would have removed 1026, so the later comparison also
    // proves that pending removals are dropped on cancel.
    answer (nackMessage (138, 1026, 4));
    answer (infoMessage (138, 1027, 5000, "Stalls"));
    // Collects the read of 1025, the opens of 1026 and 1027 and the read of 1027, so that the
    // check for silence after the cancel starts from a clean cursor.
    sentSinceLast (4);

    // the instrument stops answering; the user cancels
    panel->cancelButton.Action();
    EXPECT_FALSE (fifo().TransferOn);
    EXPECT_EQ (testsupport::toVector (programs().GetItem (1025)), first);
    EXPECT_EQ (testsupport::toVector (programs().GetItem (1026)), second);

    // answers still on their way are not acted on
    answerData (138, 1027, 0, objectBytes (2048, 4));
    answer (infoMessage (138, 1028, 10, "Late"));
    EXPECT_TRUE (sentSinceLast (0).empty());
    EXPECT_EQ (testsupport::toVector (programs().GetItem (1026)), second);

    // deleting a panel in the middle of a receive ends it the same way
    startPrograms (1025, 1030);
    sentSinceLast (1);
    answer (infoMessage (138, 1025, 100, "Again"));
    answerData (138, 1025, 0, objectBytes (100, 9));
    panel.reset();
    // The fifo belongs to the engine and outlives the panel, so its flag can still be read here.
    EXPECT_FALSE (fifo().TransferOn);
    EXPECT_EQ (testsupport::toVector (programs().GetItem (1025)), first);
}

TEST_F (ProgBarTest, ADamagedChunkIsAskedForAgainAndNeverStored)
{
    seedProgram (1026);
    const auto before = testsupport::toVector (programs().GetItem (1026));
    const auto good = objectBytes (500, 5);

    startPrograms (1025, 1026);
    sentSinceLast (1);
    answer (infoMessage (138, 1025, 500, "Retry"));
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { readRequest (138, 1025, 0, 500) }));

    // a damaged chunk is asked for again; a good one then completes the object
    answerData (138, 1025, 0, good, true);
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { readRequest (138, 1025, 0, 500) }));
    answerData (138, 1025, 0, good);
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { openRequest (138, 1026) }));

    // 1026 keeps arriving damaged: after the retries it is given up and the walk ends
    answer (infoMessage (138, 1026, 500, "Broken"));
    sentSinceLast (1);
    // Runs chunkRetries + 1 times: one damaged answer to the original read and one to each repeat.
    for (int i = 0; i <= ObjectTransfer::chunkRetries; ++i)
        answerData (138, 1026, 0, good, true);

    EXPECT_FALSE (fifo().TransferOn);
    // Giving up on 1026 does not cost the range its good objects: 1025 is stored, and 1026 keeps
    // the copy it had before.
    EXPECT_EQ (testsupport::toVector (programs().GetItemNoName (1025)), testsupport::toVector (good));
    EXPECT_EQ (testsupport::toVector (programs().GetItem (1026)), before);
}

TEST_F (ProgBarTest, AnswersForOtherObjectsAndEmptyObjectsDoNotStallTheWalk)
{
    startPrograms (1025, 1027);
    sentSinceLast (1);

    // an info for another id, a data chunk nobody asked for: ignored
    answer (infoMessage (138, 1099, 100, "Stray"));
    // Type and id match the open request, but no info has arrived yet, so no read is outstanding
    // that this chunk could answer.
    answerData (138, 1025, 0, objectBytes (100, 1));
    EXPECT_TRUE (sentSinceLast (0).empty());
    EXPECT_TRUE (fifo().TransferOn);

    // an object of size 0 has nothing to read: the next id is opened at once
    answer (infoMessage (138, 1025, 0, "Empty"));
    EXPECT_EQ (sentSinceLast (1), (std::vector<std::vector<int>> { openRequest (138, 1026) }));

    // a data answer at an offset that was not asked for is ignored
    answer (infoMessage (138, 1026, 4000, "Two Chunks"));
    sentSinceLast (1);
    // The outstanding read is for offset 0; this is the second part of the 4000 bytes, 2048 +
    // 1952, arriving too early.
    answerData (138, 1026, 2048, objectBytes (1952, 2));
    EXPECT_TRUE (sentSinceLast (0).empty());
    panel->cancelButton.Action();
}

TEST_F (ProgBarTest, ATypeWithoutABankWalksItsIdsAndStoresNothing)
{
    ProgBar bar (*engine, 1016, 696);
    bar.ShowMe (OBJ_FXPRESET, 2012, 1, 0);
    bar.fromField.setText ("1");
    bar.toField.setText ("1");
    bar.startButton.Action();
    sentSinceLast (1);
    answer (infoMessage (OBJ_FXPRESET, 1, 30, "Preset"));
    sentSinceLast (1);
    answerData (OBJ_FXPRESET, 1, 0, objectBytes (30, 1));
    // No cancel is pressed here, so the transfer has to end by itself after the last data answer.
    EXPECT_FALSE (fifo().TransferOn);
}

TEST_F (ProgBarTest, NamesOfTypesCommandsAndModes)
{
    struct Case
    {
        int code;
        const char* text;
    };

    // Commands and transfer modes share one lookup, and codes it does not know, such as 0x30 and
    // 788, give an empty string.
    for (const auto& c : { Case { 0x00, "Dump" }, Case { 0x01, "Load" }, Case { 0x05, "Info" }, Case { 0x20, "Open Object" },
                           Case { 0x23, "Dispose" }, Case { 786, "Get Bank" }, Case { 787, "Get One" },
                           Case { 789, "Get Name" }, Case { 0x30, "" }, Case { 788, "" } })
        EXPECT_EQ (ProgBar::Object_Action (c.code), c.text) << c.code;

    for (const auto& c : { Case { 103, "Intonation Table" }, Case { 112, "Songs" }, Case { 149, "Algs" },
                           Case { 158, "Samples" }, Case { 164, "Velocity Patterns" }, Case { 168, "" }, Case { 5, "" } })
        EXPECT_EQ (ProgBar::Object_Name (c.code), c.text) << c.code;

    EXPECT_EQ (panel->Resp_Nack (7), "Nack_size_or_offset_bad");
    // Gives the type that follows the passed one: 138 leads to 149, while 112 has no successor and
    // yields 0.
    EXPECT_EQ (ProgBar::nextTypeOfAll (138), 149);
    EXPECT_EQ (ProgBar::nextTypeOfAll (112), 0);
}

TEST_F (ProgBarTest, RendersOverItsHost)
{
    panel->ShowMe (OBJ_PROGRAM, 2012, 1, 0);
    panel->statusLine.setText ("Receiving ID#: 1030 Grand Piano", juce::dontSendNotification);
    // Sets the bar by hand, so the picture needs no running transfer.
    panel->barFill.setSize (120, 24);
    const auto image = testsupport::renderComponent (*panel);
    testsupport::saveRender (image, "ProgBar");
    // The first point lies on the filled part of the bar, the second to the right of it on the
    // unfilled part.
    EXPECT_TRUE (testsupport::pixelNear (image, 450, 312, juce::Colour (0xff37a6c8), 40));
    EXPECT_TRUE (testsupport::pixelNear (image, 700, 312, juce::Colour (0xff767681), 40));
}

TEST_F (ProgBarTest, GetSpoolBuildsTheWriteMessagesButHandsNoneOut)
{
    seedProgram (1100);
    // prepare, one data message, save: more than one message, so none is handed out
    EXPECT_FALSE (panel->Get_Spool (OBJ_PROGRAM, 1100));
    EXPECT_EQ (panel->spoolEnds.size(), 3);
    EXPECT_EQ (panel->nextSpoolMessage, 1);
    // The entries of spoolEnds are running end offsets into spool, so the last one equals its
    // total size.
    EXPECT_EQ ((int) panel->spool.getSize(), panel->spoolEnds.getLast());

    // A single end at 12 makes message 0 the first 12 bytes of the spool and leaves no message 1,
    // which is why the second Send_Object call returns false.
    panel->spoolEnds = { 12 };
    EXPECT_TRUE (panel->Send_Object (1100, 0));
    EXPECT_EQ (panel->lastSpoolMessage.getSize(), 12u);
    EXPECT_FALSE (panel->Send_Object (1100, 1));

    EXPECT_FALSE (panel->Get_Spool (OBJ_PROGRAM, 1101)); // nothing there
    EXPECT_FALSE (panel->Get_Spool (OBJ_FXPRESET, 1));
    // None of the calls above may put anything on the wire, not even the Send_Object that
    // succeeds.
    EXPECT_TRUE (sentSinceLast (0).empty());
}
