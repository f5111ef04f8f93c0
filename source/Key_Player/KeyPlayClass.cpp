/*
 * Turns computer key presses into notes and shows a short caption of what happened. keyPressed
 * sends a note letter through Set_Note_On and PlayNoteON to the engine; releases arrive separately
 * in keyStateChanged, which compares the letters still marked as sounding with the real key state.
 * Two tables work together: keyNote says which note a letter started, held says which notes are
 * on. Octave and velocity keys affect only notes played later, and navigation keys go straight to
 * the engine.
 */
#include "KeyPlayClass.h"

#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    /** Navigation keys and the code each hands to the engine. */
    struct NavigationKey
    {
        int keyCode;
        int code;
    };

    const NavigationKey navigationKeys[] = {
        {juce::KeyPress::upKey, 621},    {juce::KeyPress::leftKey, 621}, {juce::KeyPress::downKey, 622},
        {juce::KeyPress::rightKey, 622}, {juce::KeyPress::F6Key, 623},   {juce::KeyPress::F5Key, 624},
    };

    /** A letter key's code in lower case, whatever the Shift state; other codes unchanged. */
    int lowerCaseCode (int keyCode)
    {
        return keyCode >= 'A' && keyCode <= 'Z' ? keyCode + 32 : keyCode;
    }

    /** Index 0-11 of a note letter, -1 for any other key. */
    int noteKeyIndex (int code)
    {
        // Counts to 12 instead of to the end of the string, so its closing zero is never compared
        // with a key code.
        for (int k = 0; k < 12; ++k)
            if (code == KeyPlayClass::noteLetters[k])
                return k;
        return -1;
    }
} // namespace

KeyPlayClass::KeyPlayClass (MidiCntrState& engineToUse)
    : isKeyDown ([] (int keyCode) { return juce::KeyPress::isKeyCurrentlyDown (keyCode); }), engine (engineToUse)
{
    // The braces in the header leave 0, which is a real note; without -1 each letter would count
    // as already sounding and Set_Note_On would refuse it.
    keyNote.fill (-1);
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    stopTimer();
}

int KeyPlayClass::channel() const
{
    return engine.QVT_CHANNEL() + 1;
}

juce::String KeyPlayClass::KeyListCol (int note)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Adding 12 before the second modulo keeps the index from going negative. Note 61 gives index
    // 1 and 61 / 12 = 5, so "C#5".
    return juce::String (names[((note % 12) + 12) % 12]) + juce::String (note / 12);
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    const auto code = lowerCaseCode (key.getKeyCode());

    if (const auto k = noteKeyIndex (code); k >= 0)
    {
        Set_Note_On (k);
        return true;
    }

    switch (code)
    {
    case 'o':
        if (base > 0)
            base -= 12;
        showOctave();
        return true;
    case 'p':
        // 108 still steps up to 120, and 120 stays. There only the first eight letters play, since
        // 120 + 8 is past 127 and Set_Note_On drops it.
        if (base < 115)
            base += 12;
        showOctave();
        return true;
    case 'u':
        if (velocity > 4)
            velocity -= 5;
        showVelocity();
        return true;
    case 'i':
        if (velocity < 122)
            velocity += 5;
        showVelocity();
        return true;
    case ' ':
        for (int note = 0; note < 128; ++note)
            PlayNoteOff (note);
        // Forgets the letters too, so that lifting one afterwards does not send a second note off.
        keyNote.fill (-1);
        setCaption ("All Notes OFF");
        return true;
    default:
        break;
    }

    for (const auto& navigation : navigationKeys)
    {
        if (navigation.keyCode == key.getKeyCode())
        {
            KeyAction (navigation.code, 0);
            return true;
        }
    }

    return false;
}

void KeyPlayClass::showOctave()
{
    setCaption ("Octave " + juce::String (base / 12 - 2));
}

void KeyPlayClass::showVelocity()
{
    setCaption ("Note Velocity: " + juce::String (velocity));
}

void KeyPlayClass::Set_Note_On (int k)
{
    const auto note = base + k;

    // A held key repeats: it keeps the note it sounds, even when the octave moved meanwhile.
    if (keyNote[(size_t)k] >= 0 || !juce::isPositiveAndBelow (note, 128) || held[(size_t)note] != 0)
        return;

    keyNote[(size_t)k] = note;
    PlayNoteON (note);
    setCaption ("Play Chn: " + juce::String (channel()) + " Key: " + KeyListCol (note) + " Vel: " + juce::String (velocity));
}

void KeyPlayClass::PlayNoteON (int note)
{
    if (!juce::isPositiveAndBelow (note, 128))
        return;

    held[(size_t)note] = 1;
    engine.Send_NoteOn_Message (channel(), note, velocity, true, false);
}

void KeyPlayClass::PlayNoteOff (int note)
{
    // The range check guards only the table; the note off goes out for whatever number came in.
    if (juce::isPositiveAndBelow (note, 128))
        held[(size_t)note] = 0;

    engine.Send_NoteOff_Message (channel(), note, true, false);
}

bool KeyPlayClass::CheckKeyState (int k)
{
    return !isKeyDown (noteLetters[k]);
}

bool KeyPlayClass::keyStateChanged (bool)
{
    for (int k = 0; k < 12; ++k)
    {
        const auto note = keyNote[(size_t)k];

        if (note >= 0 && held[(size_t)note] != 0 && CheckKeyState (k))
        {
            keyNote[(size_t)k] = -1;
            PlayNoteOff (note);
            // Ends at the first release, so two letters found up together take two calls.
            return true;
        }
    }

    return false;
}

void KeyPlayClass::KeyAction (int code, int arg)
{
    engine.KeyPlayCommand (code, arg);
}

void KeyPlayClass::setCaption (juce::String text)
{
    caption = text;
    repaint();
    // Restarts the countdown, so a caption that replaces another also gets its full time.
    startTimer (captionMs);
}

void KeyPlayClass::timerCallback()
{
    // The timer would repeat until stopped; one tick is enough to clear the caption.
    stopTimer();
    caption = {};
    repaint();
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    KitText::draw (g, caption, 0, 0, 400, 20, juce::Justification::centredLeft);
}
