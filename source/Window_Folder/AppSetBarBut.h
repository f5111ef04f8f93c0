#pragma once

#include "ReportQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The settings button of the top bar: three grey bars; every release of a press that began on it
    reports code 128 by a change message, kept until the bar takes it (one per release). */
class AppSetBarBut : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit AppSetBarBut (MidiCntrState& engine);
    ~AppSetBarBut() override;

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& e) override;

    static constexpr int settingsCode = 128;

    MidiCntrState& engine;
    /** The code of the last change message. */
    int code = 0;
    /** The codes not yet taken by the bar. */
    ReportQueue reports;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};
