/*
 * Turns pointer events on one key into note-on and note-off calls to the engine and keeps the
 * picture in step. The mouse handlers end in NoteON and NoteOFF, whose down flag stops repeated
 * moves from sending the note again. TouchModeFlag and KeyGlideFlag live in the engine, so keys
 * built on the same engine share them. InitializeMe must run first, as it supplies the pictures
 * and the size.
 */
#include "PianoKey.h"
#include "ImagePieces.h"

#include "MidiCntrState.h"

namespace
{
    constexpr int repaintDelayMs = 40;
    /** Presses further down than this play nothing (the key's front lip). */
    constexpr int lowestPlayingY = 370;
    /** A white key starts to gain velocity this far down, below the black keys. */
    constexpr int whiteKeyDeadZone = 114;
} // namespace

PianoKey::PianoKey (MidiCntrState& engineToUse) : engine (engineToUse)
{
    setOpaque (true);
}

PianoKey::~PianoKey()
{
    stopTimer();
}

void PianoKey::InitializeMe (int keyIndex, int keyType, int x, int y)
{
    index = keyIndex;
    type = keyType;


    switch (type)
    {
    case white:
        upImage = ImagePieces::decode (keyWhiteUp_png, keyWhiteUp_pngSize);
        downImage = ImagePieces::decode (keyWhiteDn_png, keyWhiteDn_pngSize);
        break;
    case black:
        upImage = ImagePieces::decode (keyBlackUp_png, keyBlackUp_pngSize);
        downImage = ImagePieces::decode (keyBlackDn_png, keyBlackDn_pngSize);
        break;
    default:
        // One picture serves both states; paint adds a glow to show a pressed pad.
        upImage = downImage = ImagePieces::decode (padImg_png, padImg_pngSize);
        break;
    }

    setBounds (x, y, upImage.getWidth(), upImage.getHeight());
}

int PianoKey::velocityAt (int keyType, int y)
{
    // The velocity rises with depth to 127 and falls again toward the front edge.
    const auto rising = [] (int depth) { return depth <= 127 ? depth : 254 - depth; };
    // Types other than white and black keep this value at any height.
    int v = 100;

    // On a white key, y 214 is depth 100 and gives 100, while y 300 is depth 186 and gives 254 -
    // 186 = 68. At y 370 the result is -2, which the limit below raises to 5.
    if (keyType == black)
        v = rising (y);
    else if (keyType == white)
        v = rising (juce::jmax (0, y - whiteKeyDeadZone));

    return juce::jlimit (5, 127, v);
}

int PianoKey::channel() const
{
    return engine.QVT_CHANNEL() + 1;
}

int PianoKey::note() const
{
    return index + 12 * engine.KeyboardOctave;
}

void PianoKey::NoteON (int y)
{
    if (down || y > lowestPlayingY)
        return;

    velocity = velocityAt (type, y);
    engine.Send_NoteOn_Message (channel(), note(), velocity, true, false);
    down = true;
    // Each change restarts the delay, so a press and release within 40 ms end with down equal to
    // painted and cause no redraw.
    startTimer (repaintDelayMs);
}

void PianoKey::NoteOFF()
{
    if (!down)
        return;

    velocity = 0;
    engine.Send_NoteOff_Message (channel(), note(), true, false);
    down = false;
    startTimer (repaintDelayMs);
}

void PianoKey::mouseDown (const juce::MouseEvent& e)
{
    NoteON (e.y);

    if (!engine.TouchModeFlag)
        engine.KeyGlideFlag = true;
}

void PianoKey::mouseMove (const juce::MouseEvent& e)
{
    if (engine.TouchModeFlag || engine.KeyGlideFlag)
        NoteON (e.y);
}

void PianoKey::mouseExit (const juce::MouseEvent&)
{
    if (engine.TouchModeFlag || engine.KeyGlideFlag)
        NoteOFF();
}

void PianoKey::mouseUp (const juce::MouseEvent&)
{
    if (!engine.TouchModeFlag)
        engine.KeyGlideFlag = false;

    NoteOFF();
}

void PianoKey::timerCallback()
{
    // Makes the timer fire once per change; a JUCE timer otherwise repeats.
    stopTimer();

    if (down != painted)
        repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    const auto& picture = down ? downImage : upImage;
    g.drawImageAt (picture, 0, 0);

    if (type == pad && down)
    {
        g.setColour (juce::Colour (0x5599ffff));
        g.fillRoundedRectangle (5.0f, 5.0f, 90.0f, 90.0f, 5.0f);
    }

    // Recorded on every paint, so a redraw with another cause also counts and the timer then has
    // nothing left to do.
    painted = down;
}
