#pragma once

#include "NrvBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** An entry box for a new parameter description: a veil, a rounded box with the caption
    "New parameter description:", a one-line field and CANCEL (968) and OK (969). Nothing builds it
    and nobody listens to its buttons. */
class textInput : public juce::Component
{
public:
    /** Builds the field with the text and the two buttons. */
    explicit textInput (const juce::String& text);
    ~textInput() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::TextEditor field;
    juce::OwnedArray<NrvBut> buttons;
    /** The last button made. */
    NrvBut* lastButton = nullptr;

private:
    JUCE_LEAK_DETECTOR (textInput)
};
