/*
 * Exercises the processor end to end: the arrangement bank with its file, the host's parameter
 * table, parameter and mode changes, applying arrangements, and the audio callback. Three fixtures
 * share a temporary home and differ in the far end of the MIDI link: no ports, a recorder that
 * shows the exact bytes sent, or a simulator that answers as the instrument. Tests without ports
 * build the processor themselves, since its start reads the bank file and its destruction writes
 * it. Expected sizes come from one layout: a bank is 26 bytes of head and 64 records of 300 bytes,
 * a single arrangement 30 bytes of head and one record.
 */
#include "ArrangementBankChunk.h"
#include "ArrangementTables.h"
#include "EditrixAudioProcessor.h"
#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "LinkedEngineTest.h"
#include "MidiRecorder.h"
#include "ProcessorSupport.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

using testsupport::factoryRecord;

namespace
{
    // The programs that slot 0 must select, indexed by channel from 0. They count through the
    // banks, 128 to a bank: 261 is 2 x 128 + 5.
    const std::vector<int> edmPrograms { 261, 99, 375, 330, 327, 124, 354, 112, 449, 239, 331, 182, 492, 102, 68, 74 };

    // Cuts one record out of a bank chunk. Slot 1 starts at 26 + 300 = 326 and slot 63 at 18926.
    // Nothing checks the slot against the chunk's size, so callers assert the size first or rely
    // on a full bank.
    juce::MemoryBlock slotOf (const juce::MemoryBlock& bankChunk, int slot)
    {
        return { static_cast<const char*> (bankChunk.getData()) + 26 + 300 * slot, 300 };
    }

    // Reads the bank the way a host does when it saves its session, so comparing two results
    // compares all slots at once.
    juce::MemoryBlock bankChunkOf (EditrixAudioProcessor& processor)
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    /** A processor in an empty HOME without ports. */
    class ProcessorTest : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            VirtualMidi::clear();
        }

        void TearDown() override
        {
            // The processor goes first because its destructor writes the bank file, which has to
            // land in the temporary home while that is still in place.
            processor.reset();
            VirtualMidi::clear();
            TempHomeTest::TearDown();
        }

        // Reset a running processor before calling this again. The assignment builds the new one
        // before it destroys the old one, so the new one would read the bank file before the old
        // one had written it.
        void start() { processor = testsupport::makeProcessorOnPorts (0, 0); }

        // Has to run before start(), since the file is read when the processor is built. The
        // assertion leaves only this helper on failure, not the calling test.
        void writeBankFile (const juce::MemoryBlock& bytes) { ASSERT_TRUE (FileMan::SaveFileI (FileMan::Arrangement_FXP_BANK(), bytes)); }

        std::unique_ptr<EditrixAudioProcessor> processor;
    };

    /** A processor whose output is a recording device. */
    class ProcessorOnWireTest : public ProcessorTest
    {
    protected:
        void SetUp() override
        {
            ProcessorTest::SetUp();
            wire = std::make_unique<testsupport::MidiRecorder> ("Wire");
            // The recorder must exist by now, because the processor is given its port number as it
            // is built.
            processor = testsupport::makeProcessorOnPorts (0, wire->portNumber());
            ASSERT_TRUE (processor->engine.MidiOut->isActive());
        }

        void TearDown() override
        {
            // The processor is destroyed while its output device still exists. The base class
            // resets the pointer again, which does nothing on null.
            processor.reset();
            wire.reset();
            ProcessorTest::TearDown();
        }

        // Runs the action and returns what the recorder heard from it, one inner vector of byte
        // values per message. An empty result means that the action sent nothing.
        std::vector<std::vector<int>> sentBy (const std::function<void()>& action)
        {
            return testsupport::sentThrough (*wire, processor->engine, action);
        }

        // Takes the pending events and returns the 64-bit words; the 32-bit ones are dropped with
        // them. Tests also call it for its side effect, to clear out earlier words before the
        // action they measure.
        std::vector<StateMessage64> takeWords64()
        {
            juce::Array<StateMessage32> words32;
            juce::Array<StateMessage64> words64;
            processor->engine.takePendingEvents (words32, words64);
            return { words64.begin(), words64.end() };
        }

        std::unique_ptr<testsupport::MidiRecorder> wire;
    };

    /** A processor linked to the instrument simulator. */
    class ProcessorOnSimulatorTest : public ProcessorTest
    {
    protected:
        void SetUp() override
        {
            ProcessorTest::SetUp();
            simulator = std::make_unique<testsupport::InstrumentSimulator>();
            // The simulator names its ports from the program's side: its output port is passed
            // second, the place where the wire fixture passes the port the processor sends to.
            processor = testsupport::makeProcessorOnPorts (simulator->programInputPort(), simulator->programOutputPort());
        }

        void TearDown() override
        {
            processor.reset();
            simulator.reset();
            ProcessorTest::TearDown();
        }

        /** Index of the first message heard for which the test holds, or -1. */
        int firstHeard (const std::function<bool (const std::vector<int>&)>& test) const
        {
            const auto heard = simulator->heard();
            for (size_t i = 0; i < heard.size(); ++i)
                if (test (heard[i]))
                    return (int) i;
            return -1;
        }

        // The size is tested first, so the indexed reads stay inside the message. Byte 5 tells the
        // kinds apart: 0x20 selects a program and is followed by channel, bank and program; 0x11
        // selects a setup and is followed by two number bytes.
        static bool isProgramSelect (const std::vector<int>& m) { return m.size() == 10 && m[0] == 0xF0 && m[5] == 0x20; }
        static bool isSetupSelect (const std::vector<int>& m) { return m.size() == 9 && m[0] == 0xF0 && m[5] == 0x11; }
        // Controller 110 with value 12 on the first MIDI channel; 12 is also the domain that
        // modeEdits() counts.
        static bool isModeRun (const std::vector<int>& m) { return m == std::vector<int> { 0xB0, 110, 12 }; }

        std::unique_ptr<testsupport::InstrumentSimulator> simulator;
    };

    // Counts how often the simulator received the given mode, so a test can tell one send from a
    // repeated one.
    int modeEdits (const testsupport::InstrumentSimulator& simulator, int mode)
    {
        int count = 0;
        // The conditional binds more loosely than the comparisons and &&, so 1 is added only when
        // domain, parameter and value all match.
        for (const auto& edit : simulator.edits())
            count += edit.domain == 12 && edit.param == 11 && edit.value == mode ? 1 : 0;
        return count;
    }
}

//==================================================================================================
// The arrangement bank and its file

TEST_F (ProcessorTest, FirstStartInAnEmptyFolderGivesTheFactoryBank)
{
    start();
    const auto chunk = bankChunkOf (*processor);

    // 26 + 64 x 300 = 19226: a bank chunk holds all 64 slots even when no file was there to read.
    ASSERT_EQ (chunk.getSize(), 19226u);
    EXPECT_EQ (testsupport::textAt (chunk, 0, 26), "ZQ8TonalDockBankVersion100");
    EXPECT_EQ (slotOf (chunk, 0), factoryRecord ("EDM"));
    EXPECT_EQ (slotOf (chunk, 1), factoryRecord ("Hip Hop"));
    EXPECT_EQ (slotOf (chunk, 2), factoryRecord ("Rock"));
    for (int slot = 3; slot < 64; ++slot)
        EXPECT_EQ (slotOf (chunk, slot), factoryRecord ("blank")) << slot;
    EXPECT_TRUE (processor->engine.takeFileReports().isEmpty());
}

TEST_F (ProcessorTest, DestroyingWritesTheBankFileThatTheNextStartReads)
{
    start();
    processor->changeProgramName (5, "Mine");
    // Renaming a slot also makes it the current one.
    EXPECT_EQ (processor->getCurrentProgram(), 5);
    // Destruction is the save: no other call in this test writes the file.
    processor.reset();

    const auto file = FileMan::Arrangement_FXP_BANK();
    EXPECT_EQ (file.getFileName(), "ZQ8 Preset bank.arrbank");
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    EXPECT_EQ (written.getSize(), 19226u);
    EXPECT_EQ (testsupport::textAt (written, 0, 26), "ZQ8TonalDockBankVersion100");

    start();
    // Names fill a fixed field of 24 characters, so the four letters come back with 20 spaces.
    EXPECT_EQ (processor->getProgramName (5), "Mine" + juce::String::repeatedString (" ", 20));
    EXPECT_EQ (bankChunkOf (*processor), written);
    EXPECT_TRUE (processor->engine.takeFileReports().isEmpty());
}

TEST_F (ProcessorTest, AShortBankFileGivesItsSlotsAndFactoryRecordsAfterThemWithAReport)
{
    // 3000 bytes make exactly ten whole records, so slots 0 to 9 come from the file and slot 10 is
    // the first that needs a factory record.
    juce::MemoryBlock records (3000, false);
    records.fillWith ('A');
    const auto shortBank = ArrangementBankChunk::make (records);
    writeBankFile (shortBank);

    start();
    const auto chunk = bankChunkOf (*processor);
    ASSERT_EQ (chunk.getSize(), 19226u);
    // The name is the first 24 bytes of a record, hence 24 letters A from a record filled with
    // them.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ (processor->getProgramName (slot), juce::String::repeatedString ("A", 24)) << slot;
    for (int slot = 10; slot < 64; ++slot)
        EXPECT_EQ (slotOf (chunk, slot), factoryRecord ("blank")) << slot;
    EXPECT_EQ (processor->engine.takeFileReports(),
               juce::StringArray ("ZQ8 Preset bank.arrbank holds 10 arrangements: factory arrangements used for the others"));

    // The refused file is kept aside before the whole bank is written over it.
    processor.reset();
    const auto file = FileMan::Arrangement_FXP_BANK();
    juce::MemoryBlock kept;
    ASSERT_TRUE (file.withFileExtension ("arrbank.rejected").loadFileAsData (kept));
    EXPECT_EQ (kept, shortBank);
    EXPECT_EQ (file.getSize(), 19226);
}

TEST_F (ProcessorTest, AForeignOrTinyBankFileGivesTheFactoryBankWithAReport)
{
    // The size is that of a real bank and only the tag differs, which shows that size alone does
    // not make a file acceptable.
    juce::MemoryBlock foreign (19226, true);
    foreign.copyFrom ("ZQ8TonalDockSettings", 0, 20);

    // Three ways to fail: too short for the tag, full size with another tag, and an empty file.
    // All give the same report.
    for (const auto& bytes : { testsupport::bytes ({ 'Z', 'Q', '8' }), foreign, juce::MemoryBlock() })
    {
        writeBankFile (bytes);
        start();
        EXPECT_EQ (slotOf (bankChunkOf (*processor), 0), factoryRecord ("EDM"));
        EXPECT_EQ (slotOf (bankChunkOf (*processor), 63), factoryRecord ("blank"));
        EXPECT_EQ (processor->engine.takeFileReports(),
                   juce::StringArray ("ZQ8 Preset bank.arrbank is not an arrangement bank: factory arrangements used"));
        processor.reset();
        // Removes the copy that was set aside, so that the next round starts without one.
        FileMan::Arrangement_FXP_BANK().withFileExtension ("arrbank.rejected").deleteFile();
    }
}

TEST_F (ProcessorTest, BankChunksFillAtMostSixtyFourSlotsAndForeignOnesAreIgnored)
{
    start();
    // Six records more than the bank holds. The surplus is dropped, and slot 63 still gets its
    // record.
    juce::MemoryBlock records (70 * 300, false);
    records.fillWith ('B');
    const auto longChunk = ArrangementBankChunk::make (records);
    processor->setStateInformation (longChunk.getData(), (int) longChunk.getSize());

    const auto chunk = bankChunkOf (*processor);
    ASSERT_EQ (chunk.getSize(), 19226u);
    EXPECT_EQ (processor->getProgramName (63), juce::String::repeatedString ("B", 24));

    juce::MemoryBlock other (longChunk);
    other[0] = 'X';
    // Three refusals in turn: 15 bytes, one short of the 16-byte tag; a whole chunk with a wrong
    // first letter; and no data at all. The bank must come out of them byte for byte the same.
    processor->setStateInformation (other.getData(), 15);
    processor->setStateInformation (other.getData(), (int) other.getSize());
    processor->setStateInformation (nullptr, 0);
    EXPECT_EQ (bankChunkOf (*processor), chunk);
}

//==================================================================================================
// The host table

TEST_F (ProcessorTest, HostTableNamesTheProcessorAndAnswersNothingOutsideTheTable)
{
    start();
    // These index-based parameter calls are marked deprecated in JUCE, so the warning is silenced
    // for this block only.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    EXPECT_EQ (processor->getName(), "Quintrel VST");
    EXPECT_EQ (processor->getNumPrograms(), 64);
    EXPECT_EQ (processor->getNumParameters(), 2314);
    EXPECT_EQ (processor->getInputChannelName (0), "1");
    EXPECT_EQ (processor->getOutputChannelName (3), "4");

    // Valid rows run from 0 to 2313, which makes 2314 the first index past the end. Such an index
    // answers with zero or empty text.
    for (const int index : { 2314, 5000, -1 })
    {
        EXPECT_EQ (processor->getParameter (index), 0.0f) << index;
        EXPECT_EQ (processor->getParameterName (index), "") << index;
        EXPECT_EQ (processor->getParameterText (index), "") << index;
    }

    // The mode row 1..2 at 2 is the top of its range; channel 1's program 1 of 1..max is 0.
    processor->engine.Program_Param_Set (2305, 2);
    EXPECT_EQ (processor->getParameter (2305), 1.0f);
    EXPECT_EQ (processor->getParameterName (2305), processor->engine.GetCapDes (2305));

    // A program within a bank is shown as bank x 128 + program.
    processor->engine.Program_Param_Set (14, 2);
    processor->engine.Program_Param_Set (15, 5);
    // Rows 14 and 15 hold bank and program of the first channel: 2 x 128 + 5 = 261. The space
    // after the number keeps a longer number such as 2610 from matching.
    EXPECT_TRUE (processor->getParameterText (15).startsWith ("261 ")) << processor->getParameterText (15);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

TEST_F (ProcessorTest, SlotsAreRenamedAndChosenOnlyInsideTheBankAndNotInHostUpdateMode)
{
    start();
    processor->changeProgramName (64, "Out");
    processor->setCurrentProgram (-1);
    // Slots are 0 to 63, so both calls are out of range. As a rename also selects its slot, the
    // unchanged 0 shows that neither call got through.
    EXPECT_EQ (processor->getCurrentProgram(), 0);

    struct ChangeCount : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } changes;
    // The listener lives on the stack and the processor outlives the test body, so it must be
    // removed again before the end.
    processor->addChangeListener (&changes);

    processor->engine.HostUpdateFlag = true;
    processor->changeProgramName (3, "Host");
    // In host-update mode the rename is refused and the slot keeps the 24 dashes of the blank
    // arrangement. Choosing slot 7 below still works and leaves the byte 180 for the host.
    EXPECT_EQ (processor->getProgramName (3), juce::String::repeatedString ("-", 24));
    processor->setCurrentProgram (7);
    // The listener is told through the message loop; the count is read only after that has run.
    testsupport::dispatchPending();
    EXPECT_EQ (processor->getCurrentProgram(), 7);
    EXPECT_EQ (processor->engine.HostEventBytes, juce::Array<juce::uint8> (180));
    EXPECT_EQ (changes.count, 1);
    processor->removeChangeListener (&changes);
}

//==================================================================================================
// Parameter changes and the mode

TEST_F (ProcessorOnWireTest, ParamChangeActsByRowKind)
{
    auto& engine = processor->engine;

    // A program row loads the program into its channel and sends the program select.
    const auto programSent = sentBy ([&] { processor->PARAM_CHANGE (2 * 16 + 11, 330, true, false, false, true); });
    // Row 2 x 16 + 11 is the program row of channel index 2. Program 330 travels as bank and
    // remainder: 330 = 2 x 128 + 74, which gives the data bytes 2, 2, 74 after the 0x20.
    EXPECT_EQ (programSent, (std::vector<std::vector<int>> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 2, 2, 74, 0xF7 } }));
    EXPECT_EQ (engine.Get_CUR_PROGRAM (2), 330);
    EXPECT_EQ (engine.CurrentProgram[2], 330);

    // The setup row is stored and sent as the setup number.
    const auto setupSent = sentBy ([&] { processor->PARAM_CHANGE (2304, 200, true, false, false, false); });
    // The setup number is split the same way: 200 = 1 x 128 + 72.
    EXPECT_EQ (setupSent, (std::vector<std::vector<int>> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x11, 1, 72, 0xF7 } }));
    EXPECT_EQ (engine.Params.value (2304), 200);

    // An FX-chain row is stored and sent as the engine sends that row.
    const auto chainSent = sentBy ([&] { processor->PARAM_CHANGE (16 + 3, 7, true, false, false, false); });
    EXPECT_EQ (engine.Params.value (16 + 3), 7);
    EXPECT_FALSE (chainSent.empty());
    // The expected bytes come from the engine's own send of the same row and value, so this test
    // ties the two paths together without fixing the bytes.
    EXPECT_EQ (chainSent, sentBy ([&] { engine.Send_PARAM (16 + 3, 7, 0, 0.0); }));

    // Without send nothing leaves; rows outside the table do nothing at all.
    EXPECT_TRUE (sentBy ([&] { processor->PARAM_CHANGE (2308, 9, false, false, false, true); }).empty());
    EXPECT_EQ (engine.Params.value (2308), 9);
    // Clears whatever the calls above queued, so that the empty queue checked below speaks for the
    // two out-of-range rows alone.
    takeWords64();
    // One row below the table and one past its end, with sending and reporting switched on, so
    // silence can only come from the range check.
    EXPECT_TRUE (sentBy ([&] {
                     processor->PARAM_CHANGE (-1, 1, true, false, true, true);
                     processor->PARAM_CHANGE (2314, 1, true, false, true, true);
                 }).empty());
    EXPECT_TRUE (takeWords64().empty());
}

TEST_F (ProcessorOnWireTest, ParamChangeReportsToTheViewAndTellsAHostWithoutSendingTwice)
{
    struct HostListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { heard.push_back ({ index, value }); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        std::vector<std::pair<int, float>> heard;
    } host;
    processor->addListener (&host);
    // Words queued before this point would spoil the count of exactly one below.
    takeWords64();

    const auto sent = sentBy ([&] { processor->PARAM_CHANGE (2305, 2, true, false, true, true); });
    // Comparing the whole list shows that the row went out once: telling the host must not come
    // back as a second send.
    EXPECT_EQ (sent, testsupport::runOn (1, { 12, 0, 0, 0, 11 }, 64, 2));
    ASSERT_EQ (host.heard.size(), 1u);
    // The host gets the value scaled to its row's range: 2 in 1..2 is (2 - 1) / (2 - 1) = 1.0.
    EXPECT_EQ (host.heard[0], (std::pair<int, float> { 2305, 1.0f }));

    const auto words = takeWords64();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (words[0]), 1);
    EXPECT_EQ (MidiCntrState::get_iK_INDEX (words[0]), 2305);
    EXPECT_EQ (MidiCntrState::get_iVALUE (words[0]), 2);
    processor->removeListener (&host);
}

TEST_F (ProcessorOnWireTest, ModeChangeBlocksInputForTwoSecondsAndSendsTheModeRow)
{
    auto& engine = processor->engine;
    // The order matters: ending on 1 gives the refused mode below a known value to leave in place.
    for (const int mode : { 2, 1 })
    {
        takeWords64();
        const auto sent = sentBy ([&] { processor->Qvt_Change_Mode (mode); });
        EXPECT_EQ (sent, testsupport::runOn (1, { 12, 0, 0, 0, 11 }, 64, mode));
        EXPECT_TRUE (engine.InputBlockFlag.load());
        EXPECT_EQ (engine.getTimerInterval(), 2000);
        EXPECT_EQ (engine.PlayMode, mode);
        EXPECT_EQ (engine.Params.value (2305), mode);
        const auto words = takeWords64();
        ASSERT_EQ (words.size(), 1u);
        EXPECT_EQ (MidiCntrState::get_iK_INDEX (words[0]), 2305);
    }

    // Another mode changes and sends nothing.
    engine.timerCallback();
    // The timer callback was run by hand to lift the input block without waiting two seconds. The
    // flag is therefore clear beforehand, and would be set again if mode 3 were taken.
    EXPECT_TRUE (sentBy ([&] { processor->Qvt_Change_Mode (3); }).empty());
    EXPECT_FALSE (engine.InputBlockFlag.load());
    EXPECT_EQ (engine.PlayMode, 1);
}

//==================================================================================================
// Applying arrangements

TEST_F (ProcessorOnSimulatorTest, ChoosingSlotZeroSendsProgramModeAndTheSixteenEdmPrograms)
{
    processor->setCurrentProgram (0);
    // Messages reach the simulator asynchronously, so the test waits for the last channel before
    // it looks at all sixteen.
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (15) == edmPrograms[15]; }));

    for (int channel = 0; channel < 16; ++channel)
    {
        EXPECT_EQ (simulator->selectedProgram (channel), edmPrograms[(size_t) channel]) << channel;
        EXPECT_EQ (processor->engine.Get_CUR_PROGRAM (channel), edmPrograms[(size_t) channel]) << channel;
    }
    EXPECT_EQ (modeEdits (*simulator, 1), 1);
    // The mode has to arrive ahead of the programs, so the position of the first message of each
    // kind is compared.
    EXPECT_LT (firstHeard (isModeRun), firstHeard (isProgramSelect));
    EXPECT_EQ (firstHeard (isSetupSelect), -1);  // program mode selects no setup
}

TEST_F (ProcessorOnSimulatorTest, InMultiModeTheSetupIsSelectedBeforeThePrograms)
{
    juce::MemoryBlock chunk;
    processor->engine.Program_Param_Set (2305, 2);
    processor->engine.Program_Param_Set (2304, 9);
    // The chunk is taken from the live rows, so it carries the mode 2 and setup 9 just set: 30
    // bytes of head and 300 of record make 330.
    processor->getCurrentProgramStateInformation (chunk);
    ASSERT_EQ (chunk.getSize(), 330u);

    processor->setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
    // The program numbers are not the point here, so any selection on the last channel ends the
    // wait.
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (15) > 0; }));

    EXPECT_EQ (simulator->selectedSetup(), 9);
    EXPECT_EQ (modeEdits (*simulator, 2), 1);
    EXPECT_LT (firstHeard (isModeRun), firstHeard (isSetupSelect));
    EXPECT_LT (firstHeard (isSetupSelect), firstHeard (isProgramSelect));
}

TEST_F (ProcessorOnSimulatorTest, AnArrangementWithModeZeroIsAppliedInProgramMode)
{
    auto record = factoryRecord ("blank");  // mode byte 0
    // Puts the record straight into slot 9, without a bank file or chunk.
    processor->engine.Arrangements.Set_Program_MB (9, record);
    processor->setCurrentProgram (9);
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeEdits (*simulator, 1) == 1; }));
    // The stored 0 is not passed on: row and engine both hold 1, the mode that was sent.
    EXPECT_EQ (processor->engine.Params.value (2305), 1);
    EXPECT_EQ (processor->engine.PlayMode, 1);
}

TEST_F (ProcessorTest, AChunkTakenAndAppliedAgainRestoresItsRows)
{
    start();
    auto& engine = processor->engine;
    // Program rows of the first, sixth and last channel, then rows 2304 to 2311, which include the
    // setup (2304) and the mode (2305).
    const std::vector<std::pair<int, int>> saved { { 11, 17 }, { 5 * 16 + 11, 449 }, { 15 * 16 + 11, 3 }, { 2304, 12 },
                                                   { 2305, 1 }, { 2306, 300 }, { 2307, 1 }, { 2308, 200 },
                                                   { 2309, 2048 }, { 2310, 1 }, { 2311, 77 } };
    for (const auto& [row, value] : saved)
        engine.Program_Param_Set (row, value);

    juce::MemoryBlock chunk;
    processor->getCurrentProgramStateInformation (chunk);
    // The record starts after the 30-byte head, and its first 24 bytes are the name, padded with
    // spaces.
    EXPECT_EQ (testsupport::textAt (chunk, 30, 24), "EDM" + juce::String::repeatedString (" ", 21));

    // None of the saved values is 2, so each row differs from its saved value until the chunk is
    // applied.
    for (const auto& entry : saved)
        engine.Program_Param_Set (entry.first, 2);

    // A chunk one byte short is ignored.
    processor->setCurrentProgramStateInformation (chunk.getData(), 329);
    // Still 2: a chunk of 329 bytes must not be applied even in part.
    EXPECT_EQ (engine.Params.value (2311), 2);

    processor->setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
    for (const auto& [row, value] : saved)
        EXPECT_EQ (engine.Params.value (row), value) << row;
    EXPECT_EQ (engine.Get_CUR_PROGRAM (5), 449);
}

TEST_F (ProcessorOnWireTest, AnArrangementOutOfRangeChangesNothingSendsNothingAndIsReported)
{
    // One bad field: where it lies in the record, how many bytes it takes, the value put there and
    // the exact report expected. Programs are accepted from 1 to 2048, so 0 and 2049 lie just
    // outside. Reports count channels from 1, so index 2 is channel 3.
    struct Case
    {
        int offset, width, value;
        const char* report;
    };
    // Offsets in the 300-byte record: channel k's program at 24 + 2k, the setup at 56, the mode at 58.
    const Case cases[]{
        {24 + 2 * 2, 2, 0, "Arrangement not applied: program of channel 3 0 is out of range"},
        {24 + 2 * 15, 2, 2049, "Arrangement not applied: program of channel 16 2049 is out of range"},
        {58, 1, 3, "Arrangement not applied: mode 3 is out of range"},
        {58, 1, 255, "Arrangement not applied: mode 255 is out of range"},
        {56, 2, 128, "Arrangement not applied: setup 128 is out of range"},
    };

    auto& engine = processor->engine;
    // Drops reports from the start, as each case expects its own report and no other.
    engine.takeFileReports();
    juce::MemoryBlock live;
    processor->getCurrentProgramStateInformation (live);
    // Reads the program rows of channels 0, 2 and 15 and rows 2304 to 2311, which covers each kind
    // of field the cases spoil.
    const auto rowsNow = [&engine]
    {
        std::vector<int> values;
        for (int row : {11, 43, 251, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311})
            values.push_back (engine.Params.value (row));
        return values;
    };
    const auto before = rowsNow();

    for (const auto& c : cases)
    {
        // Each bad record goes in by both routes, as a host chunk and as a stored slot that is
        // then chosen, and both must refuse it alike.
        for (const bool throughSlot : {false, true})
        {
            // A fresh copy of the live arrangement, so the field under test is the only bad one.
            auto chunk = live;
            auto* bytes = static_cast<juce::uint8*> (chunk.getData()) + 30;
            // Two-byte fields are stored high byte first: 2049 becomes 8 and 1. The line below
            // writes the low byte, or the only byte of a one-byte field.
            if (c.width == 2)
                bytes[c.offset] = (juce::uint8) (c.value >> 8);
            bytes[c.offset + c.width - 1] = (juce::uint8)c.value;

            const auto sent = sentBy (
                [&]
                {
                    if (throughSlot)
                    {
                        engine.Arrangements.Set_Program_MB (7, juce::MemoryBlock (bytes, 300));
                        processor->setCurrentProgram (7);
                    }
                    else
                    {
                        processor->setCurrentProgramStateInformation (chunk.getData(), (int)chunk.getSize());
                    }
                });
            EXPECT_TRUE (sent.empty()) << c.report << throughSlot;
            // The mode lies behind the programs in the record, yet a bad mode leaves the program
            // rows alone too: the whole record is checked before any row changes.
            EXPECT_EQ (rowsNow(), before) << c.report << throughSlot;
            EXPECT_EQ (engine.takeFileReports(), juce::StringArray (c.report)) << throughSlot;
        }
    }

    // In multi mode the setup is selected, so setup 0 is refused there; in program mode it is not read.
    auto multi = live;
    auto* record = static_cast<juce::uint8*> (multi.getData()) + 30;
    // Both bytes of the setup are cleared, then the mode is set to 2, the case in which setup 0
    // counts as an error.
    record[56] = record[57] = 0;
    record[58] = 2;
    processor->setCurrentProgramStateInformation (multi.getData(), (int)multi.getSize());
    EXPECT_EQ (engine.takeFileReports(), juce::StringArray ("Arrangement not applied: setup 0 is out of range"));
    EXPECT_EQ (rowsNow(), before);
}

TEST_F (ProcessorOnWireTest, TheBuiltInBlankArrangementWithModeAndSetupZeroIsApplied)
{
    processor->engine.takeFileReports();
    processor->engine.Arrangements.Set_Program_MB (20, factoryRecord ("blank"));
    const auto sent = sentBy ([&] { processor->setCurrentProgram (20); });
    EXPECT_FALSE (sent.empty());
    // Setup 0 passes here because mode 0 is applied as program mode, where the setup is not
    // selected. It is still stored in its row.
    EXPECT_TRUE (processor->engine.takeFileReports().isEmpty());
    EXPECT_EQ (processor->engine.Params.value (2305), 1);
    EXPECT_EQ (processor->engine.Params.value (2304), 0);
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_EQ (processor->engine.Params.value (channel * 16 + 11), 1) << channel;
}

//==================================================================================================
// Host audio and MIDI

TEST_F (ProcessorTest, ProcessBlockSpreadsTheEngineEventsOverTheBlockAndTakesHostMidi)
{
    start();
    auto& engine = processor->engine;
    processor->prepareToPlay (96000.0, 64);
    EXPECT_EQ (engine.LatencyIndex, 3);
    EXPECT_EQ (engine.BlockSize, 64);

    // The times are the engine's own and not sample positions; all three lie beyond the 64 samples
    // of the block.
    for (const int time : { 100, 200, 300 })
        engine.HostMidiBuffer.addEvent (juce::MidiMessage::controllerEvent (1, 7, time / 100), time);

    juce::AudioBuffer<float> audio (2, 64);
    audio.clear();
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (3, 60, (juce::uint8) 100), 5);
    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    // Empties the queues, so the one word found later must come from the host's note.
    engine.takePendingEvents (words32, words64);

    processor->processBlock (audio, midi);

    std::vector<int> positions;
    for (const auto event : midi)
        positions.push_back (event.samplePosition);
    // The first event goes to sample 0, the last to the final sample 63 and the middle one
    // halfway, to 32. The host's note at 5 is gone, since the block took it as input.
    EXPECT_EQ (positions, (std::vector<int> { 0, 32, 63 }));
    EXPECT_TRUE (engine.HostMidiBuffer.isEmpty());
    EXPECT_TRUE (engine.HeldNotes[60]);
    engine.takePendingEvents (words32, words64);
    // The word packs the note byte by byte: 0x90 for note-on, 2 for channel 3 counted from 0, 0x3C
    // = 60 and 0x64 = 100.
    EXPECT_EQ (words32, juce::Array<StateMessage32> (0x90023C64u));

    // An empty block with nothing to move is harmless.
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer none;
    processor->processBlock (empty, none);
    EXPECT_TRUE (none.isEmpty());
}

TEST_F (ProcessorTest, SampleRatesHaveTheirCodes)
{
    start();
    // 22050 is not among the known rates and falls back to code 0, while the engine still keeps
    // the true rate.
    const std::vector<std::pair<double, int>> codes { { 44100.0, 0 }, { 48000.0, 1 }, { 88200.0, 2 }, { 96000.0, 3 },
                                                      { 176400.0, 4 }, { 192000.0, 5 }, { 22050.0, 0 } };
    for (const auto& [rate, code] : codes)
    {
        processor->SetSampleRate (rate);
        EXPECT_EQ (processor->engine.LatencyIndex, code) << rate;
        EXPECT_EQ (processor->engine.SampleRate, rate);
    }
}

TEST_F (ProcessorTest, ThePlugInEntryPointMakesAProcessor)
{
    // The entry point returns a raw pointer that the caller owns. The fixture matters even without
    // start(), as this processor also uses files in the home folder.
    std::unique_ptr<juce::AudioProcessor> made (createPluginFilter());
    EXPECT_NE (dynamic_cast<EditrixAudioProcessor*> (made.get()), nullptr);
}
