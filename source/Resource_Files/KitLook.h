#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the framework's own widgets inside the main view: the framework's look, except that
    a label draws its text through KitText, so that a text too long for its label is drawn smaller
    or shortened (never squeezed or cut) and is recorded like every other text the program draws.
    A label's text is one line. */
class KitLook : public juce::LookAndFeel_V4
{
public:
    /** The label's background, its text through KitText (dimmed when the label is disabled, not
        drawn while it is being edited) inside its border, and its outline. */
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};
