#pragma once

#include <juce_events/juce_events.h>

/** A list of byte blocks kept back to back in one block. The engine keeps two; nothing fills them. */
class Spool_Mem : public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    Spool_Mem() = default;
    ~Spool_Mem() override = default;

    /** Appends a block as the next item (after emptying the list when clearFirst), and sends a change
        message when notify. */
    void AddItem (const juce::MemoryBlock& block, bool clearFirst, bool notify);
    /** Item n, or an empty block when there is no item n. */
    juce::MemoryBlock getItem (int n) const;
    /** Empties the list. */
    void ClearAll ();
    /** Does nothing. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    /** The number of items. */
    int size () const noexcept { return starts.size(); }

private:
    juce::MemoryBlock items;
    juce::Array<int> starts, ends;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Spool_Mem)
};
