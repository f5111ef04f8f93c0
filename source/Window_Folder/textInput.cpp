/*
 * Builds the entry box once in the constructor at fixed coordinates; paint draws the veil, frame
 * and caption behind those children, so the numbers in both must be moved together.
 */
#include "textInput.h"

#include "KitText.h"

textInput::textInput (const juce::String& text)
{
    field.setMultiLine (false);
    field.setReturnKeyStartsNewLine (false);
    field.setReadOnly (false);
    field.setScrollbarsShown (true);
    field.setCaretVisible (true);
    field.setPopupMenuEnabled (true);
    field.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    // The false keeps the initial text from being announced to listeners as a change.
    field.setText (text, false);
    field.setBounds (230, 136, 550, 24);
    addAndMakeVisible (field);

    // CANCEL starts at 510 + 80 + 15 = 605 and OK 95 further on at 700, so OK ends at 780, level
    // with the field's right edge (230 + 550).
    int x = 510 + 80 + 15;
    for (const auto& [caption, id] : { std::pair { "CANCEL", 968 }, { "OK", 969 } })
    {
        lastButton = buttons.add (new NrvBut (caption, id, 6, false, 12.0f));
        lastButton->setPosition (x, 176, 80, 20);
        addChildComponent (lastButton);
        x += 80 + 15;
    }
    for (auto* button : buttons)
        button->setVisible (true);
}

textInput::~textInput()
{
    buttons.clear();
}

void textInput::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x99262424));
    const juce::Rectangle<float> box (199.0f, 87.0f, 602.0f, 134.0f);
    g.setColour (juce::Colour (0xff101111));
    g.fillRoundedRectangle (box, 10.0f);
    g.setColour (juce::Colour (0xff908383));
    g.drawRoundedRectangle (box, 10.0f, 5.0f);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    KitText::draw (g, "New parameter description:", 324, 92, 332, 30, juce::Justification::centred);
}
