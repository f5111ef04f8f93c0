#pragma once

#include <juce_core/juce_core.h>

/** The listener list of a browser: a listener is added once, under the list's lock, and every word
    goes to the last added first. Calls walk the list without the lock (message thread only). */
template <class Listener>
class SelectorListeners
{
public:
    /** Adds a listener unless it is already there. */
    void add (Listener* listener)
    {
        const juce::ScopedLock lock (addLock);
        listeners.addIfNotAlreadyThere (listener);
    }

    /** Calls every listener, the last added first. */
    template <class Call>
    void call (Call&& callListener) const
    {
        for (int i = listeners.size(); --i >= 0;)
            if (auto* listener = listeners[i])
                callListener (*listener);
    }

    int size() const noexcept { return listeners.size(); }

private:
    juce::Array<Listener*> listeners;
    juce::CriticalSection addLock;
};
