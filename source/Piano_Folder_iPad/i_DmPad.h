#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One square drum pad: moving the pointer onto it plays its note at velocity 100 on the
    instrument channel, leaving it ends the note; in configuration mode entering it announces it.
    Kept from another build; nothing builds it here.
*/
class i_DmPad : public juce::Component, public juce::ChangeBroadcaster, private juce::Timer
{
public:
    /** A pad of nothing, dynamic, unlit. */
    explicit i_DmPad (MidiCntrState& engine);
    ~i_DmPad() override;

    /** Stores the pad's values, takes its picture and places it. */
    void InitializeMe (int left, int top, int width, int height, const juce::String& name, int note, int velocity,
                       int velocityLow, int velocityHigh, bool dynamic);
    /** Plays the note unless it sounds already or the pointer is more than 370 down. */
    void NoteON (int y);
    /** Ends a sounding note. */
    void NoteOFF();
    /** Sets the configuration flag. */
    void SetConfigState (bool on);

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    /** Draws the pad picture at 0, 0 in 100 x 100. */
    void PaintPad (juce::Graphics& g);

    juce::String Name;
    int Note = 0, Velocity = 0, VelocityLow = 0, VelocityHigh = 0;
    bool Dynamic = true;
    bool PaintedLit = false;
    bool Lit = false;
    bool ConfigState = false;
    juce::Image PadImage;

    ZQ8_PNG_RESOURCE (padImg)

private:
    void timerCallback() override;
    /** The instrument channel, 1-16, as the engine sends on it. */
    int channel() const;

    MidiCntrState& engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_DmPad)
};
