#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An empty component of an older build, kept under its name; nothing builds it. Its only duty is
    to delete the child components it was given.
*/
class VQ5_Engine : public juce::Component
{
public:
    VQ5_Engine() = default;
    /** Deletes every child component. */
    ~VQ5_Engine() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5_Engine)
};
