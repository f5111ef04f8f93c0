#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An empty 600 x 400 holder panel of other editions with two placeholder labels. Nothing builds
    it here.
*/
class ModAlgCon_Class : public juce::Component
{
public:
    ModAlgCon_Class();
    ~ModAlgCon_Class() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void mouseDoubleClick (const juce::MouseEvent&) override {}

    std::unique_ptr<juce::Label> FirstLabel, SecondLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModAlgCon_Class)
};
