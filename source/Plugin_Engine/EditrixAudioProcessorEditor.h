#pragma once

#include "EditrixAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

class MainComp;

/** The editor a plug-in host would open for the processor: the main view inside a frame with a
    resize corner. Its size lives in the processor, so a reopened editor comes back at its last
    size. A change message of the processor drains the engine's host event queues. */
class EditrixAudioProcessorEditor : public juce::AudioProcessorEditor, public juce::ChangeListener
{
public:
    explicit EditrixAudioProcessorEditor (EditrixAudioProcessor& processor);
    ~EditrixAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** The processor this editor belongs to. */
    EditrixAudioProcessor* getFilter() const noexcept { return &filter; }
    /** Takes and empties the engine's host event queues; a slot event (180) goes to the view's
        host-update panel. */
    void updateParametersFromFilter();

    EditrixAudioProcessor& filter;
    juce::ComponentBoundsConstrainer constrainer;
    juce::TooltipWindow tooltips { nullptr, 700 };
    std::unique_ptr<MainComp> mainView;
    std::unique_ptr<juce::ResizableCornerComponent> corner;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditrixAudioProcessorEditor)
};
