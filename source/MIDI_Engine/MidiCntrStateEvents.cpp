// Events to the view: StateMessage32 and StateMessage64 words, the listener list and the pending
// lists handed over under the engine lock.
#include "MidiCntrState.h"

void MidiCntrState::notifyListeners (const std::function<void (stateListener&)>& call)
{
    // The list is copied under the lock and called outside it: a listener may close a port, whose
    // input thread may be waiting for the lock. Off the message thread the calls hold ListenerCalls,
    // so that removeListener returns only when no other thread is still calling the listener.
    juce::Array<stateListener*> listeners;
    {
        const juce::ScopedLock lock (EngineLock);
        listeners = Listeners;
    }

    const auto onMessageThread = juce::MessageManager::existsAndIsCurrentThread();
    if (! onMessageThread)
        ListenerCalls.enter();

    for (int i = listeners.size(); --i >= 0;)
    {
        auto* listener = listeners[i];
        bool listed;
        {
            const juce::ScopedLock lock (EngineLock);
            listed = Listeners.contains (listener);  // a listener may leave while others are called
        }
        if (listed && listener != nullptr)
            call (*listener);
    }

    if (! onMessageThread)
        ListenerCalls.exit();
}

namespace
{
    /** Appends a word, dropping the oldest quarter when nobody has taken the list for long. */
    template <typename Word>
    void appendCapped (juce::Array<Word>& pending, Word word, int cap)
    {
        if (pending.size() >= cap)
            pending.removeRange (0, cap / 4);
        pending.add (word);
    }
}

template <typename Word>
void MidiCntrState::deliver (juce::Array<Word>& pending, Word word, bool queued)
{
    if (queued)
    {
        {
            const juce::ScopedLock lock (EngineLock);
            appendCapped (pending, word, maxPendingEvents);
        }
        notifyListeners ([] (stateListener& l) { l.update_GUI_asyn(); });
    }
    else if constexpr (std::is_same_v<Word, StateMessage32>)
    {
        notifyListeners ([word] (stateListener& l) { l.Update_From_State_32 (word); });
    }
    else
    {
        notifyListeners ([word] (stateListener& l) { l.Update_From_State_64 (word); });
    }
}

void MidiCntrState::Update_GUI_64 (int callType, int index, int value, bool queued)
{
    deliver (Pending64, makeStateMessage64 (callType, index, 0, 0, value), queued);
}

void MidiCntrState::Update_GUI_32 (StateMessage32 word, bool queued)
{
    deliver (Pending32, word, queued);
}

void MidiCntrState::Internal_Update_MIDI_controls (juce::uint8 status, juce::uint8 channel, juce::uint8 data1, int data2)
{
    Update_GUI_32 (((StateMessage32) status << 24) + ((StateMessage32) channel << 16) + ((StateMessage32) data1 << 8)
                       + (StateMessage32) data2,
                   true);
}

void MidiCntrState::Internal_ControlChange (int channel, int controller, int value)
{
    if (controller < 128)
        Internal_Update_MIDI_controls (0xB0, (juce::uint8) channel, (juce::uint8) controller, value);
}

void MidiCntrState::Internal_ProgramChange (int channel, int program)
{
    if (program < 128)
        Internal_Update_MIDI_controls (0xC0, (juce::uint8) channel, 0, program);
}

void MidiCntrState::Internal_NoteOn (int channel, int note, int velocity)
{
    if (note < 128)
        Internal_Update_MIDI_controls (0x90, (juce::uint8) channel, (juce::uint8) note, velocity);
}

void MidiCntrState::Internal_NoteOff (int channel, int note)
{
    if (note < 128)
        Internal_Update_MIDI_controls (0x80, (juce::uint8) channel, 0, note);
}

void MidiCntrState::Internal_Pitch (int channel, int value)
{
    Internal_Update_MIDI_controls (0xE0, (juce::uint8) channel, 0, value);
}

void MidiCntrState::addListener (stateListener* listener)
{
    const juce::ScopedLock lock (EngineLock);
    if (listener != nullptr)
        Listeners.addIfNotAlreadyThere (listener);
}

void MidiCntrState::removeListener (stateListener* listener)
{
    {
        const juce::ScopedLock lock (EngineLock);
        Listeners.removeAllInstancesOf (listener);
    }
    // Waits for a call still running on the MIDI input thread.
    const juce::ScopedLock calls (ListenerCalls);
}

void MidiCntrState::takePendingEvents (juce::Array<StateMessage32>& words32, juce::Array<StateMessage64>& words64)
{
    const juce::ScopedLock lock (EngineLock);
    words32.swapWith (Pending32);
    words64.swapWith (Pending64);
    Pending32.clearQuick();
    Pending64.clearQuick();
}

juce::String MidiCntrState::GetCapDescription (int row) const
{
    const auto caption = Params.caption (row);
    switch (Params.group (row))
    {
        case ParamGroup::Channel:    return ParDes::Captions_MIX (caption.getIntValue());
        case ParamGroup::Eq:         return ParDes::Captions_EQC (caption.getIntValue());
        case ParamGroup::Controller: return caption.isNotEmpty() ? caption : "MIDI " + juce::String (Params.number (row));
        case ParamGroup::Global:     return ParDes::Captions_SYS (caption.getIntValue());
        default:                     return "N " + juce::String (row);
    }
}

juce::String MidiCntrState::GetCapDes (int row) const
{
    const auto group = Params.group (row);
    if (group == ParamGroup::Channel || group == ParamGroup::Controller)
        return GetCapDescription (row) + " Ch." + juce::String (Params.channel (row) + 1);
    return GetCapDescription (row);
}
