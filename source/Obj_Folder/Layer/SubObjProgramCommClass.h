#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The common part of a program edit buffer as an object of its own. It holds nothing: the common
    block is read and written in the buffer's payload. */
class SubObjProgramCommClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    SubObjProgramCommClass();
    ~SubObjProgramCommClass() override;

    /** Does nothing; no caller. */
    void SetDATA (juce::MemoryBlock&) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubObjProgramCommClass)
};
