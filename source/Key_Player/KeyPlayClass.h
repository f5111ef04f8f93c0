#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

class MidiCntrState;

/** Plays the instrument from the computer keyboard while it has the keyboard focus: the letters
    Z S X D C V G B H N J M are the twelve semitones of one octave, O and P move that octave, U and I
    the velocity, Space silences every note. A one-line caption tells for 750 ms what happened.
    Notes go through the engine on the instrument channel. Each owner keeps its own player: base,
    velocity and held notes start fresh with every instance. */
class KeyPlayClass : public juce::Component, public juce::Timer
{
public:
    /** A player at base note 36 and velocity 100 with nothing held; 10 x 10 until placed. */
    explicit KeyPlayClass (MidiCntrState& engine);
    ~KeyPlayClass() override;

    /** Handles the player's keys; true when the key was used. */
    bool keyPressed (const juce::KeyPress& key) override;
    /** Releases at most one note whose letter key is up now; true when it did. */
    bool keyStateChanged (bool isKeyDown) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Shows a caption for 750 ms. */
    void setCaption (juce::String text);
    /** Marks a note held and sends its note on at the current velocity (nothing for a note outside 0-127). */
    void PlayNoteON (int note);
    /** Plays note key k (0-11) of the current octave unless that key or its note already sounds. */
    void Set_Note_On (int k);
    /** Clears a note's held mark and sends its note off, held or not. */
    void PlayNoteOff (int note);
    /** True when note key k (0-11) is up now. */
    bool CheckKeyState (int k);
    /** Hands a navigation code to the engine. */
    void KeyAction (int code, int arg);
    /** The note's name: "C" .. "B" and the note / 12 (36 is "C3"). */
    static juce::String KeyListCol (int note);

    /** Says whether a key (by its framework key code) is down now. Asks the framework, which needs a
        display; tests put their own answer here. */
    std::function<bool (int keyCode)> isKeyDown;

    /** Background and caption colours (ARGB); owners set them. */
    juce::uint32 backgroundColour = 0xff000000, textColour = 0xffffffff;
    /** Velocity of the notes played, a multiple of 5 from 0 to 125. */
    int velocity = 100;
    /** Note of the Z key, a multiple of 12 from 0 to 120. */
    int base = 36;
    /** One mark per MIDI note, 1 while the player holds it. */
    std::array<juce::uint8, 128> held{};
    /** The note each letter key sounds, -1 when it sounds none: a key that comes up releases its own
        note even when O or P moved the octave while it was down. */
    std::array<int, 12> keyNote{};
    /** The caption shown, empty when none. */
    juce::String caption;

    /** The twelve note keys, lower-case, in semitone order. */
    static constexpr const char* noteLetters = "zsxdcvgbhnjm";
    /** How long a caption stays, in milliseconds. */
    static constexpr int captionMs = 750;

    /** Clears the caption when its time is up. */
    void timerCallback() override;

private:
    /** The instrument channel, 1-16. */
    int channel() const;
    /** Shows the octave caption. */
    void showOctave();
    /** Shows the velocity caption. */
    void showVelocity();

    MidiCntrState& engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
