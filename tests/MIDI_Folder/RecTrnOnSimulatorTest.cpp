#include "RecTrn.h"
#include "EngineOnSimulatorTest.h"
#include "FIFO_Class.h"
#include "ObjTypeId.h"
#include "ProgBar.h"
#include "SimulatorObjects.h"

/** The transfer window on an engine linked to the instrument simulator, whose user range holds
    programs of its own. */
class RecTrnOnSimulatorTest : public testsupport::EngineOnSimulatorTest
{
protected:
    void SetUp() override
    {
        EngineOnSimulatorTest::SetUp();
        simulator->withObjects ([] (testsupport::SimulatorObjects& o) { o.fillUserBank (OBJ_PROGRAM, 8); });
        window = std::make_unique<RecTrn> (*engine);
        window->ShowMe (1016, 696, 2012);
    }

    void TearDown() override
    {
        window.reset();
        EngineOnSimulatorTest::TearDown();
    }

    DataMBHolderClass& programs() { return *engine->VQ5.getBank (OBJ_PROGRAM); }

    juce::MemoryBlock simulatorProgram (int id)
    {
        juce::MemoryBlock stored;
        simulator->withObjects ([&] (testsupport::SimulatorObjects& o) { stored = o.storedObject (OBJ_PROGRAM, id); });
        return stored;
    }

    /** Opens the panel for programs and starts a receive of the range. */
    void receivePrograms (int from, int to)
    {
        window->buttons[2]->Action(); // "Programs"
        ASSERT_NE (window->panel, nullptr);
        window->panel->fromField.setText (juce::String (from));
        window->panel->toField.setText (juce::String (to));
        window->panel->startButton.Action();
    }

    /** Runs the message loop until the window has removed its panel, noting every status text shown. */
    bool waitForTheEnd (int timeoutMs = 20000)
    {
        return testsupport::waitFor (
            [&]
            {
                if (window->panel == nullptr)
                    return true;
                const auto text = window->panel->statusLine.getText();
                if (text.isNotEmpty() && ! statusTexts.contains (text))
                    statusTexts.add (text);
                return false;
            },
            timeoutMs);
    }

    std::unique_ptr<RecTrn> window;
    juce::StringArray statusTexts;
};

TEST_F (RecTrnOnSimulatorTest, ReceivesARangeOfUserProgramsIntoTheBank)
{
    for (int id = 1025; id <= 1030; ++id)
        ASSERT_FALSE (programs().ItemExists (id));

    receivePrograms (1025, 1030);
    EXPECT_TRUE (engine->TransferFlag.load());
    ASSERT_TRUE (waitForTheEnd());

    EXPECT_FALSE (engine->TransferFlag.load());
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);
    EXPECT_TRUE (window->buttons[0]->isVisible()); // CLOSE is back

    for (int id = 1025; id <= 1030; ++id)
    {
        SCOPED_TRACE (id);
        const auto expected = simulatorProgram (id);
        ASSERT_FALSE (expected.isEmpty());
        EXPECT_EQ (testsupport::toVector (programs().GetItem (id)), testsupport::toVector (expected));
    }
    EXPECT_FALSE (programs().ItemExists (1031));

    // progress was shown as "Receiving ID#: " with the id and the name of the object being read
    ASSERT_FALSE (statusTexts.isEmpty());
    for (const auto& text : statusTexts)
        EXPECT_TRUE (text.startsWith ("Receiving ID#: 10") || text.startsWith ("Checking...  ID#: 10")) << text;
    EXPECT_TRUE (statusTexts.contains ("Receiving ID#: 1030 " + programs().GetObjName (1030).paddedRight (' ', 20)))
        << statusTexts.joinIntoString (" | ");
}

TEST_F (RecTrnOnSimulatorTest, RefusalsRemoveOnlyObjectsTheInstrumentDoesNotHold)
{
    // the program's own user objects, which the refusals concern
    const juce::MemoryBlock name ("Own Program         ", 20);
    for (int id : { 1025, 1026 })
        ASSERT_TRUE (programs().SetItemWithName (id, juce::MemoryBlock (300, true), name));

    simulator->withObjects ([] (testsupport::SimulatorObjects& o) { o.refuseNext (4); }); // 1025: not found
    receivePrograms (1025, 1025);
    ASSERT_TRUE (waitForTheEnd());
    EXPECT_FALSE (programs().ItemExists (1025));

    simulator->withObjects ([] (testsupport::SimulatorObjects& o) { o.refuseNext (9); }); // 1026: being edited
    receivePrograms (1026, 1026);
    ASSERT_TRUE (waitForTheEnd());
    EXPECT_TRUE (programs().ItemExists (1026));
    EXPECT_EQ (programs().GetObjName (1026), "Own Program         ");
}

TEST_F (RecTrnOnSimulatorTest, ADamagedChunkIsReadAgain)
{
    simulator->withObjects ([] (testsupport::SimulatorObjects& o) { o.corruptNextChunk(); });
    receivePrograms (1025, 1026);
    ASSERT_TRUE (waitForTheEnd());

    for (int id : { 1025, 1026 })
        EXPECT_EQ (testsupport::toVector (programs().GetItem (id)), testsupport::toVector (simulatorProgram (id))) << id;
}

TEST_F (RecTrnOnSimulatorTest, ATransferTheInstrumentStopsAnsweringIsCancelledWithTheBanksAsTheyWere)
{
    receivePrograms (1025, 1032);

    // two objects arrive, then the instrument falls silent
    ASSERT_TRUE (testsupport::waitFor ([&] { return engine->VQ5.Fifo->CurrentId >= 1027; }, 10000));
    simulator->setSilent (true);
    testsupport::dispatchPending (300);
    ASSERT_NE (window->panel, nullptr);
    EXPECT_TRUE (engine->VQ5.Fifo->TransferOn); // waiting: there is no time-out

    window->panel->cancelButton.Action();
    ASSERT_TRUE (waitForTheEnd (2000));
    EXPECT_FALSE (engine->TransferFlag.load());
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);

    for (int id = 1025; id <= 1032; ++id)
        EXPECT_FALSE (programs().ItemExists (id)) << id;

    // with the window closed, instrument messages reach the dump decoder again
    simulator->setSilent (false);
    EXPECT_TRUE (pollAndWaitForTheAnswer());
}
