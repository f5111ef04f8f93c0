#include "LaterDeleter.h"
#include "TestSupport.h"

namespace
{
    /** A panel that closes itself from inside its own callback, as a CLOSE button's page does, and
        still touches its own members after asking to be closed. */
    struct SelfClosingPanel : juce::Component
    {
        explicit SelfClosingPanel (LaterDeleter& d) : deleter (d) {}

        void close (std::unique_ptr<SelfClosingPanel>& holder)
        {
            deleter.retire (std::move (holder));
            ++closes; // a delete inside the callback would make this a use of freed memory
        }

        LaterDeleter& deleter;
        int closes = 0;
    };
} // namespace

TEST (LaterDeleter, HidesAtOnceAndDeletesAfterTheMessageLoopsTurn)
{
    juce::Component parent;
    LaterDeleter deleter;
    auto panel = std::make_unique<SelfClosingPanel> (deleter);
    parent.addAndMakeVisible (*panel);
    const juce::Component::SafePointer<SelfClosingPanel> watched (panel.get());

    watched->close (panel);

    ASSERT_NE (watched.getComponent(), nullptr) << "not deleted inside its own callback";
    EXPECT_EQ (watched->closes, 1);
    EXPECT_FALSE (watched->isVisible());
    EXPECT_EQ (watched->getParentComponent(), nullptr);
    EXPECT_EQ (parent.getNumChildComponents(), 0);
    EXPECT_EQ (deleter.waiting(), 1);

    testsupport::dispatchPending();
    EXPECT_EQ (watched.getComponent(), nullptr) << "deleted on the message loop's next turn";
    EXPECT_EQ (deleter.waiting(), 0);
}

TEST (LaterDeleter, AnOwnerGoingFirstTakesItsWaitingComponentsWithIt)
{
    auto deleter = std::make_unique<LaterDeleter>();
    auto first = std::make_unique<juce::Component>();
    auto second = std::make_unique<juce::Component>();
    const juce::Component::SafePointer<juce::Component> watchedFirst (first.get()), watchedSecond (second.get());
    deleter->retire (std::move (first));
    deleter->retire (std::move (second));
    deleter->retire (nullptr);
    EXPECT_EQ (deleter->waiting(), 2);

    deleter.reset();
    EXPECT_EQ (watchedFirst.getComponent(), nullptr);
    EXPECT_EQ (watchedSecond.getComponent(), nullptr);

    // The queued turns find their deleter gone and do nothing (no second delete).
    testsupport::dispatchPending();
}
