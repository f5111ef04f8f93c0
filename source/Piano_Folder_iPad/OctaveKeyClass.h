#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A picture of all 128 MIDI notes (25 pixels per octave) with a lit two-octave window: the notes
    the on-screen keyboard plays. A click or drag moves the window about one octave left of the
    pointer; the release sends a change message, and the owner reads the octave. */
class OctaveKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** A 269 x 18 strip at note 0, scale 1. */
    OctaveKeyClass();
    ~OctaveKeyClass() override;

    /** Stores the scale and places the strip at the design rectangle times it, each product truncated. */
    void ScaleMe (float newScale, int x, int y, int w, int h);
    /** Moves the window to a note (limited to 0-127) and its octave (note / 12); sends nothing. */
    void PutValue (int newNote);
    /** The note of the white key under x (unscaled strip pixels); below 0 at the strip's left end. */
    static int GetNum (float x);
    /** The strip pixel where a note ends. */
    static int GetX2 (int note);
    /** The strip pixel where a note starts. */
    static int GetX1 (int note);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::Image strip;
    float scale = 1.0f;
    /** First note of the lit window, 0-127. */
    int note = 0;
    /** note / 12. */
    int octave = 0;

    /** Built-in picture of the 128 notes, 269 x 18. */
    ZQ8_PNG_RESOURCE (uOct127)

private:
    /** Moves the window for a pointer at x (scaled pixels) inside the strip. */
    void pointAt (int x);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
