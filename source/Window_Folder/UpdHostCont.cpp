/*
 * Lays out and paints a modal-looking box with a slot label, an editable name and two buttons, and
 * keeps the slot number that OK will answer. The box offset is worked out once in the constructor,
 * and the child components and the painting share it, so they must be changed together. A new slot
 * arrives through SetPatchIndex, which refreshes number, label and name in one go.
 */
#include "UpdHostCont.h"

#include "KitText.h"

// The box is centred in the given size: for 1000 x 700, boxX is (1000 - 500) / 2 = 250 and boxY is
// (700 - 200) / 2 = 250.
UpdHostCont::UpdHostCont (int slot, juce::String name, int width, int height)
    : slotIndex (slot), boxX ((width - boxWidth) / 2), boxY ((height - boxHeight) / 2)
{
    slotLabel.setText (juce::String (slot) + ": ", juce::dontSendNotification);
    slotLabel.setFont (juce::Font (18.0f, juce::Font::plain));
    slotLabel.setJustificationType (juce::Justification::centredLeft);
    slotLabel.setEditable (false, false, false);
    slotLabel.setColour (juce::Label::textColourId, juce::Colour (0xfffcf5f5));
    slotLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    slotLabel.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    slotLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    slotLabel.setBounds (boxX + 110, boxY + 50, 40, 24);
    addAndMakeVisible (slotLabel);

    nameField.setFont (juce::Font (18.0f));
    nameField.setMultiLine (false);
    nameField.setReturnKeyStartsNewLine (false);
    nameField.setReadOnly (false);
    nameField.setScrollbarsShown (false);
    nameField.setCaretVisible (true);
    nameField.setPopupMenuEnabled (true);
    nameField.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    nameField.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff272525));
    nameField.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40434141));
    nameField.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xffc0dbe6));
    nameField.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xffe8e8e8));
    // The false keeps the editor from sending a text change message for a text set by code.
    nameField.setText (name.trim(), false);
    nameField.setBounds (boxX + 150, boxY + 50, 200, 24);
    addAndMakeVisible (nameField);

    cancelButton.setPosition (boxX + 280, boxY + 164, 60, 24);
    okButton.setPosition (boxX + 368, boxY + 164, 60, 24);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (okButton);

    setBounds (0, 0, width, height);
}

UpdHostCont::~UpdHostCont() = default;

void UpdHostCont::SetPatchIndex (int slot, juce::String name)
{
    // pageCode and answerOf read slotIndex, so it has to change together with the label. After a
    // call with slot 12 the label reads "12: " and OK answers 12.
    slotIndex = slot;
    slotLabel.setText (juce::String (slot) + ": ", juce::dontSendNotification);
    nameField.setText (name, false);
}

void UpdHostCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x55000000));

    const auto box = juce::Rectangle<float> ((float) boxX, (float) boxY, (float) boxWidth, (float) boxHeight);
    // The shadow is the same box moved 10 pixels right and down. It is drawn first so that the
    // black box covers all but its lower right edge.
    g.setColour (juce::Colour (0x56000000));
    g.fillRoundedRectangle (box.translated (10.0f, 10.0f), 10.0f);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (box, 10.0f);
    g.setColour (juce::Colour (0xff777777));
    g.drawRoundedRectangle (box, 10.0f, 2.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (18.0f));
    KitText::draw (g, "Current Host FX Program:", boxX, boxY + 15, boxWidth, 24, juce::Justification::centred);
    KitText::draw (g, "Select the Host FX Program slot to be updated!", boxX, boxY + 85, boxWidth, 24, juce::Justification::centred);
}

void UpdHostCont::showPage (const PageCall& call)
{
    setBounds (0, 0, call.area.getWidth(), call.area.getHeight());
    setVisible (true);
}
