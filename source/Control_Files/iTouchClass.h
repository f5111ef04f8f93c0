#pragma once

#include <juce_events/juce_events.h>

/** Times a touch drag, for the touch controls of another build: StartDrag marks the moment and
    EndDrag leaves the milliseconds since. Nothing builds it here; its timer is never started.
*/
class iTouchClass : public juce::Timer, public juce::ChangeBroadcaster
{
public:
    iTouchClass() = default;
    ~iTouchClass() override;

    /** Remembers the high-resolution millisecond counter. */
    void StartDrag();
    /** Replaces the remembered time by the milliseconds elapsed since StartDrag. */
    void EndDrag();
    void timerCallback() override {}

    juce::Range<int> FirstRange{0, 100};  ///< never read
    juce::Range<int> SecondRange{0, 127}; ///< never read
    double DragTime = 0.0;                ///< 0 until the first StartDrag

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iTouchClass)
};
