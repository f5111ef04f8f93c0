#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** A call that any thread may ask for and that runs later on the message thread, once however often
    it was asked for before it ran. Deleting it cancels a call not yet run. The engine uses it to
    hand file writes from the MIDI input thread to the message thread.
*/
class DeferredCall : private juce::AsyncUpdater
{
public:
    /** The call to run on the message thread. */
    explicit DeferredCall (std::function<void()> call);
    ~DeferredCall() override;

    /** Asks for the call; it runs on the message thread after the caller has returned. */
    void request() { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override;

    std::function<void()> call;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeferredCall)
};
