#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One playable key of the on-screen keyboard: a press turns the height at which the key was hit
    into a velocity and plays the key's note (its index plus 12 x the engine's KeyboardOctave) on the
    instrument channel; the release ends it. In touch mode, or while a key is held by the mouse,
    the pointer plays a key just by resting on it. The key repaints 40 ms after a change, only when
    its down state differs from the one last painted. */
class PianoKey : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** Key looks. */
    enum Type
    {
        white = 0,
        black = 1,
        pad = 2
    };

    /** An up key of no size. */
    explicit PianoKey (MidiCntrState& engine);
    ~PianoKey() override;

    /** Stores the key index (semitone above the octave's C) and type, takes the type's pictures and
        places the key at x, y in the type's size. */
    void InitializeMe (int keyIndex, int keyType, int x, int y);
    /** Plays the key with the velocity of height y, unless it is down already or y is past 370. */
    void NoteON (int y);
    /** Ends the key's note when it is down (at the octave of this moment). */
    void NoteOFF();
    /** Stores a mode that nothing reads. */
    void ChangeMode (int newMode) { mode = newMode; }

    /** The velocity, 5-127, that a press at height y gives on a key of the type. */
    static int velocityAt (int keyType, int y);

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    /** Repaints once when the down state changed since the last paint. */
    void timerCallback() override;

    int index = 0;
    int type = white;
    /** The key's note sounds. */
    bool down = false;
    /** The down state last painted. */
    bool painted = false;
    /** Velocity of the sounding note, 0 when up. */
    int velocity = 0;
    int mode = 0;
    juce::Image upImage, downImage;

    /** Built-in pictures; their sizes are the keys' sizes. */
    ZQ8_PNG_RESOURCE (keyWhiteUp)
    ZQ8_PNG_RESOURCE (keyWhiteDn)
    ZQ8_PNG_RESOURCE (keyBlackUp)
    ZQ8_PNG_RESOURCE (keyBlackDn)
    ZQ8_PNG_RESOURCE (padImg)

private:
    /** The instrument channel, 1-16. */
    int channel() const;
    /** The note the key plays at the engine's octave now. */
    int note() const;

    MidiCntrState& engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};
