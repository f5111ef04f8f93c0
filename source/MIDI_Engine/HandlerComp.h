#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Collects parameter changes and gesture starts and ends made in an editor and announces them
    with a change message, so that a host-facing owner can take them on its own turn and hand them
    to a plug-in host. Several sends before the delivery fold into one: the listener reads every
    array and clears them. Message thread only. Kept from another build; nothing builds it here.
*/
class HandlerComp : public juce::Component, public juce::ChangeBroadcaster
{
public:
    HandlerComp() = default;
    ~HandlerComp() override;

    /** Queues an integer value for a parameter; announces it only when notify is set. */
    void Send_Param_Int (int index, int value, bool notify);
    /** Queues a float value for a parameter and announces it. */
    void SendParam (int index, float value);
    /** Queues the start of a gesture on a parameter and announces it. */
    void SendStartGesture (int index);
    /** Queues the end of a gesture on a parameter and announces it. */
    void SendStopGesture (int index);
    /** Announces what is queued, changing nothing. */
    void SendSA();

    juce::Array<int> IntValues;     ///< integer values, in the order sent
    int IntKind = 0;                ///< kind of the last integer change: 99 after Send_Param_Int
    juce::Array<int> IntIndexes;    ///< the parameter of each integer value
    juce::Array<int> GestureStarts; ///< parameters whose gestures began
    juce::Array<int> GestureEnds;   ///< parameters whose gestures ended
    juce::Array<float> FloatValues; ///< float values, in the order sent
    juce::Array<int> FloatIndexes;  ///< the parameter of each float value

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HandlerComp)
};
