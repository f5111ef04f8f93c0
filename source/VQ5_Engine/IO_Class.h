#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The state of one object receive in an older form (a bank receive opens ids one by one). Nothing in
    this program constructs it. A component only by descent: it is never shown. */
class IO_Class : public juce::Component
{
public:
    IO_Class() = default;
    ~IO_Class() override = default;

    /** Arms a bank receive (mode 786) of ids first..last and returns the open request of the first. */
    juce::MemoryBlock IOI_REQUEST_ROM_BANK (int type, int first, int last, int offset, int hint);
    /** The open request 5A 20 00 type(2) id(2) F7 (no placeholders); empty when not active, and when
        the id passes the last one the receive stops and the block is empty. */
    juce::MemoryBlock Open_Object (int type, int id);
    /** Cancels the repeat and ends the receive. */
    void STOP_RECEIVE ();
    /** Clears the repeat flag. */
    void RepeatReqestCancel () { Repeat = false; }

    bool Active = false;
    int Type = 0, FirstId = 0, CurrentId = 0, LastId = 0, Mode = 0;
    int Offset = 0, Hint = 0;
    bool Repeat = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IO_Class)
};
