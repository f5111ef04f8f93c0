#pragma once

#include "NrvBut.h"

/** A small box in which the user types a new object name: a one-line editor of at most 16
    characters, "Cancel" (id 1113) and "OK" (id 1111). The owner listens to both buttons, reads the
    editor's text and deletes the box afterwards (deferred, never inside the button's callback).

    Only printable 7-bit characters can be typed: the name goes into objects whose readers keep
    7-bit bytes only.
*/
class RenameCnt : public juce::Component
{
public:
    /** Builds the box for the current name and places it at (x, y, 216, 43). */
    RenameCnt (int x, int y, juce::String name);
    ~RenameCnt() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The characters the editor accepts: 0x20 to 0x7E. */
    static juce::String allowedCharacters();

    NrvBut okButton { "OK", 1111, 140, false, 12.0f };
    NrvBut cancelButton { "Cancel", 1113, 140, false, 12.0f };
    juce::TextEditor editor;

private:
    JUCE_LEAK_DETECTOR (RenameCnt)
};
