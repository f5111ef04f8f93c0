/*
 * Shows a white panel with two identical placeholder labels at fixed positions. Both labels are
 * made in the constructor's initialiser list, so they exist before anything tries to add or place
 * them.
 */
#include "ModAlgCon_Class.h"

namespace
{
    std::unique_ptr<juce::Label> placeholderLabel()
    {
        auto label = std::make_unique<juce::Label> ("new label", "label text");
        label->setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
        label->setJustificationType (juce::Justification::centred);
        label->setEditable (false, false, false);
        label->setColour (juce::Label::textColourId, juce::Colours::black);
        label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
        label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
        return label;
    }
} // namespace

ModAlgCon_Class::ModAlgCon_Class() : FirstLabel (placeholderLabel()), SecondLabel (placeholderLabel())
{
    addAndMakeVisible (*FirstLabel);
    addAndMakeVisible (*SecondLabel);
    // Setting the size makes JUCE call resized(), which dereferences both labels, so they must be
    // created before this line runs.
    setSize (600, 400);
}

ModAlgCon_Class::~ModAlgCon_Class() = default;

void ModAlgCon_Class::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void ModAlgCon_Class::resized()
{
    FirstLabel->setBounds (75, 60, 74, 16);
    SecondLabel->setBounds (158, 10, 100, 16);
}
