/*
 * Checks the transfer window and the panel it opens, on an engine whose outgoing messages are
 * captured on a wire, with no instrument answering. A test shows the window for one direction,
 * presses a data kind button to open the panel, then starts, cancels or deletes the window. Two
 * flags follow these steps: TransferFlag is set while the panel is up, and TransferOn while a
 * receive runs. Both must be clear again however the window's work ends.
 */
#include "RecTrn.h"
#include "FIFO_Class.h"
#include "MidiCntrState.h"
#include "LinkedEngineTest.h"
#include "ProgBar.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    // Stands in for the owner of the window. Change messages arrive through the message loop, so
    // the count is read after pending messages have been dispatched.
    struct ChangeCounter : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };
}

// The window holds on to the engine, so it is created after the base has set the engine up and
// destroyed before the base takes it down.
class RecTrnTest : public testsupport::LinkedEngineTest
{
protected:
    void SetUp() override
    {
        LinkedEngineTest::SetUp();
        window = std::make_unique<RecTrn> (*engine);
    }

    void TearDown() override
    {
        window.reset();
        LinkedEngineTest::TearDown();
    }

    // Finds a button by its caption, so tests do not depend on the button order. An unknown
    // caption throws, which fails the test with the name in the message, since a reference cannot
    // stand for no result.
    NrvBut& button (const juce::String& caption)
    {
        for (auto* b : window->buttons)
            if (b->caption == caption)
                return *b;
        throw std::runtime_error ("no button " + caption.toStdString());
    }

    std::unique_ptr<RecTrn> window;
};

TEST_F (RecTrnTest, BuildsCloseAndTheDataKindButtons)
{
    struct Case
    {
        const char* caption;
        int id;
        juce::Rectangle<int> bounds;
        bool shown;
    };

    // Listed in the order of window->buttons, because the loop compares by index. All Objects is
    // created like the others but stays hidden.
    const Case cases[] = {
        { "CLOSE", 1111, { 660, 240, 100, 30 }, true },     { "All Objects", 999, { 120, 40, 140, 30 }, false },
        { "Programs", 138, { 120, 90, 140, 30 }, true },    { "Multi", 155, { 120, 140, 140, 30 }, true },
        { "FX Chains", 156, { 120, 190, 140, 30 }, true },  { "Key Maps", 133, { 120, 240, 140, 30 }, true },
    };

    ASSERT_EQ (window->buttons.size(), 6);
    for (int i = 0; i < 6; ++i)
    {
        const auto& c = cases[i];
        auto* b = window->buttons[i];
        SCOPED_TRACE (c.caption);
        EXPECT_EQ (b->caption, c.caption);
        EXPECT_EQ (b->id, c.id);
        EXPECT_EQ (b->style, 140);
        EXPECT_EQ (b->fontSize, 16.0f);
        EXPECT_FALSE (b->releaseFlag);
        EXPECT_EQ (b->getBounds(), c.bounds);
        EXPECT_EQ (b->isVisible(), c.shown);
        EXPECT_EQ (b->getParentComponent(), window.get());
    }

    // The window takes its width and height from the first two arguments and sits 64 pixels down
    // in its parent.
    window->ShowMe (1016, 696, 2012);
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (0, 64, 1016, 696));
    EXPECT_TRUE (window->isVisible());
    testsupport::saveRender (testsupport::renderComponent (*window), "RecTrn");
}

TEST_F (RecTrnTest, CloseAsksTheOwnerToCloseTheWindow)
{
    ChangeCounter owner;
    window->addChangeListener (&owner);
    button ("CLOSE").Action();
    testsupport::dispatchPending();
    EXPECT_EQ (window->closeCode, 1111);
    EXPECT_EQ (owner.count, 1);
    // The listener is a local that goes before the window does, so it must be taken off the
    // window's list here.
    window->removeChangeListener (&owner);
}

// Cancelling works in two steps: the transfer stops at once, while the panel, the engine flag and
// the CLOSE button change back when the window's timer fires.
TEST_F (RecTrnTest, ADataKindOpensThePanelAndCancelRemovesIt200msLater)
{
    window->ShowMe (1016, 696, 2012);
    button ("Multi").Action();

    ASSERT_NE (window->panel, nullptr);
    EXPECT_TRUE (engine->TransferFlag.load());
    EXPECT_TRUE (window->panel->isVisible());
    EXPECT_TRUE (window->panel->isCurrentlyModal());
    EXPECT_TRUE (window->panel->isAlwaysOnTop());
    EXPECT_EQ (window->panel->getBounds(), juce::Rectangle<int> (0, 0, 1016, 696));
    EXPECT_EQ (window->panel->title.getText(), "Receive Multi");
    EXPECT_FALSE (button ("CLOSE").isVisible());
    testsupport::saveRender (testsupport::renderComponent (*window), "RecTrn_with_panel");

    // START, then the user cancels while the instrument has not answered
    window->panel->startButton.Action();
    // Waits for the first request to leave, so that the cancel hits a transfer that is really
    // under way.
    EXPECT_TRUE (wire->waitForCount (1));
    EXPECT_TRUE (engine->VQ5.Fifo->TransferOn);
    window->panel->cancelButton.Action();

    EXPECT_TRUE (window->isTimerRunning());
    EXPECT_NE (window->panel, nullptr); // removed only 200 ms later
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);
    EXPECT_TRUE (testsupport::waitFor ([&] { return window->panel == nullptr; }, 2000));
    EXPECT_FALSE (engine->TransferFlag.load());
    EXPECT_TRUE (button ("CLOSE").isVisible());
    // The timer must stop after its one use, or it would keep firing with no panel to remove.
    EXPECT_FALSE (window->isTimerRunning());
}

// The third argument of ShowMe sets the direction: 2012 gives a title with Receive, 2013 one with
// Transmit. In the second case the start button sends nothing and starts no transfer.
TEST_F (RecTrnTest, TheTransmitDirectionOnlyShowsItsTitle)
{
    window->ShowMe (1016, 696, 2013);
    button ("Programs").Action();
    ASSERT_NE (window->panel, nullptr);
    EXPECT_EQ (window->panel->title.getText(), "Transmit Programs");

    window->panel->startButton.Action();
    // Leaves time for a stray message to reach the wire before it is checked to be empty.
    testsupport::dispatchPending (50);
    EXPECT_TRUE (wire->messageBytes().empty());
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);
}

TEST_F (RecTrnTest, DeletingTheWindowWithAPanelUpClearsTheFlag)
{
    window->ShowMe (1016, 696, 2012);
    button ("Key Maps").Action();
    window->panel->startButton.Action();
    // Deletes the window in the middle of a receive, without a cancel and without the timer. The
    // engine lives on, so its flags can be read afterwards, and the reset in TearDown then finds
    // an empty pointer, which is harmless.
    window.reset();
    EXPECT_FALSE (engine->TransferFlag.load());
    EXPECT_FALSE (engine->VQ5.Fifo->TransferOn);
}
