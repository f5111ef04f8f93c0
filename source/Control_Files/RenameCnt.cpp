/*
 * Lays out the rename box: the editor takes the top 24 pixels, with Cancel below it on the left
 * and OK on the right.
 */
#include "RenameCnt.h"

juce::String RenameCnt::allowedCharacters()
{
    juce::String chars;
    // Gives 95 characters, space to tilde; both ends are included.
    for (juce::juce_wchar c = 0x20; c <= 0x7e; ++c)
        chars += juce::String::charToString (c);
    return chars;
}

RenameCnt::RenameCnt (int x, int y, juce::String name)
{
    okButton.setPosition (166, 26, 50, 18);
    addAndMakeVisible (okButton);

    cancelButton.setPosition (0, 26, 50, 18);
    addAndMakeVisible (cancelButton);

    editor.setMultiLine (false);
    editor.setReturnKeyStartsNewLine (false);
    editor.setReadOnly (false);
    editor.setScrollbarsShown (false);
    editor.setCaretVisible (true);
    editor.setPopupMenuEnabled (true);
    editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40ffffff));
    editor.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    editor.setInputRestrictions (16, allowedCharacters());
    editor.setBounds (0, 0, 216, 24);
    // The false argument fills in the current name without sending a text-change message.
    editor.setText (name, false);
    addAndMakeVisible (editor);

    setBounds (x, y, 216, 43);
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff221414));
}
