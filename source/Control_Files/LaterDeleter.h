#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Hide now, delete later: a component that may be closing from inside its own callback (or a
    callback of one of its children) is hidden and taken from its parent at once, and deleted when
    the message loop takes its next turn, after that callback has returned.

    The owner keeps one as a member. A component still waiting when the owner goes is deleted with
    it; the queued turn then finds nothing to do. Message thread only.
*/
class LaterDeleter
{
public:
    LaterDeleter();
    ~LaterDeleter();

    /** Hides the component, takes it from its parent and deletes it on the message loop's next
        turn (nothing for null). */
    void retire (std::unique_ptr<juce::Component> component);

    /** Components hidden and not yet deleted. */
    int waiting() const { return parked.size(); }

private:
    juce::OwnedArray<juce::Component> parked;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LaterDeleter)
    JUCE_DECLARE_NON_COPYABLE (LaterDeleter)
};
