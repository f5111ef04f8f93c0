/*
 * Frames the main view and a resize corner in the plug-in window and keeps them in step with the
 * processor. A resize lays out both children and stores the size in the processor. A change
 * message from the processor empties the engine's event queues under the callback lock, then
 * passes slot events to the view.
 */
#include "EditrixAudioProcessorEditor.h"

#include "MainComp.h"

EditrixAudioProcessorEditor::EditrixAudioProcessorEditor (EditrixAudioProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse), filter (processorToUse)
{
    mainView = std::make_unique<MainComp> (&filter);
    addAndMakeVisible (*mainView);
    mainView->setBounds (0, 0, 10, 10);
    mainView->addChangeListener (this);

    corner = std::make_unique<juce::ResizableCornerComponent> (this, &constrainer);
    addAndMakeVisible (*corner);
    constrainer.setSizeLimits (452, 150, 1233, 1092);

    // Must follow the creation of mainView and corner, because it triggers resized, which
    // dereferences both.
    setSize (filter.editorWidth, filter.editorHeight);
    filter.addChangeListener (this);
}

EditrixAudioProcessorEditor::~EditrixAudioProcessorEditor()
{
    // Both listeners are detached before the children go, so no change message reaches a
    // half-destroyed editor.
    filter.removeChangeListener (this);
    mainView->removeChangeListener (this);
    corner.reset();
    mainView.reset();
}

void EditrixAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void EditrixAudioProcessorEditor::resized()
{
    mainView->setBounds (0, 0, getWidth(), getHeight());
    corner->setBounds (getWidth() - 16, getHeight() - 16, 16, 16);
    filter.editorWidth = getWidth();
    filter.editorHeight = getHeight();
}

void EditrixAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &filter)
        updateParametersFromFilter();
}

void EditrixAudioProcessorEditor::updateParametersFromFilter()
{
    auto& engine = filter.engine;
    juce::Array<juce::uint8> bytes;
    {
        const juce::ScopedLock lock (filter.getCallbackLock());
        // Swapping empties the queue in one short step, so the view is called after the lock is
        // released.
        bytes.swapWith (engine.HostEventBytes);
        engine.HostEventValues.clear();
    }

    // A slot event: the host changed its program while the host-update panel is open, which then
    // shows the processor's current slot.
    for (const auto code : bytes)
        if (code == EditrixAudioProcessor::hostSlotEvent)
            mainView->showHostSlot (filter.getCurrentProgram());
}
