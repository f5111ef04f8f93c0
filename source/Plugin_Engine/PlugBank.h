#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The arrangement bank: 64 arrangement records, owned by the engine. A component only by descent;
    it is never shown.
*/
class PlugBank : public juce::Component
{
public:
    PlugBank();
    ~PlugBank() override;

    /** The code of a one-character text when it is 20..159, otherwise 32 (a blank). */
    static int fromASC (const juce::String& character);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugBank)
};
