/*
 * Draws a strip of notes and turns pointer positions into the first note of a two-octave window.
 * Presses and drags run through pointAt and GetNum to PutValue, which repaints; only the release
 * notifies listeners. GetNum goes from pixels to notes, GetX1 and GetX2 from notes to pixels, and
 * all three work in unscaled strip pixels, so their callers apply the scale.
 */
#include "OctaveKeyClass.h"
#include "ImagePieces.h"

namespace
{
    constexpr int stripWidth = 269, stripHeight = 18, pixelsPerOctave = 25;
    /** Width of one white key of the strip picture. */
    constexpr float whiteKeyWidth = 3.573f;
    constexpr juce::uint32 shade = 0x66000000;
} // namespace

OctaveKeyClass::OctaveKeyClass() : strip (ImagePieces::decode (uOct127_png, uOct127_pngSize))
{
    setOpaque (true);
    setSize (stripWidth, stripHeight);
}

OctaveKeyClass::~OctaveKeyClass() = default;

void OctaveKeyClass::ScaleMe (float newScale, int x, int y, int w, int h)
{
    // Must be above 0, because pointAt divides by it.
    scale = newScale;
    setBounds ((int)(scale * (float)x), (int)(scale * (float)y), (int)(scale * (float)w), (int)(scale * (float)h));
}

void OctaveKeyClass::PutValue (int newNote)
{
    note = juce::jlimit (0, 127, newNote);
    octave = note / 12;
    repaint();
}

int OctaveKeyClass::GetNum (float x)
{
    // Semitones to add to a white key's number within the octave (C D E F G A B).
    static const int whiteToSemitone[] = {0, 1, 2, 2, 3, 4, 5};
    // Counts white keys from the left, seven to an octave. For x = 40, t is about 11.2, o is 1, w
    // is 4 and add is 3, so the result is 14 + 5 = 19, the G of octave 1.
    const float t = x / whiteKeyWidth;
    const int o = (int)(t / 7.0f);
    const int w = (int)(t - 7.0f * (float)o);
    const int add = juce::isPositiveAndBelow (w, 7) ? whiteToSemitone[w] : 0;
    return (int)(t + (float)add) + 5 * o;
}

int OctaveKeyClass::GetX2 (int n)
{
    static const int ends[] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};
    // Adding 12 before the second remainder keeps the index inside the table for a negative n.
    return ends[((n % 12) + 12) % 12] + pixelsPerOctave * (n / 12);
}

int OctaveKeyClass::GetX1 (int n)
{
    static const int starts[] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
    return starts[((n % 12) + 12) % 12] + pixelsPerOctave * (n / 12);
}

void OctaveKeyClass::pointAt (int x)
{
    // A drag that leaves the strip keeps the last window instead of jumping to an end.
    if (x < 0 || x > getWidth())
        return;

    PutValue (GetNum ((float)x / scale - (float)pixelsPerOctave * scale));
}

void OctaveKeyClass::mouseDown (const juce::MouseEvent& e)
{
    pointAt (e.x);
}

void OctaveKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    pointAt (e.x);
}

void OctaveKeyClass::mouseUp (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void OctaveKeyClass::paint (juce::Graphics& g)
{
    const auto height = (int)((float)stripHeight * scale);
    g.drawImage (strip, 0, 0, (int)((float)stripWidth * scale), height, 0, 0, strip.getWidth(), strip.getHeight());

    // Everything outside the two octaves that the keys play is shaded.
    g.setColour (juce::Colour (shade));
    g.fillRect (0, 0, (int)((float)GetX2 (note) * scale), height);
    // At scale 1, note 24 leaves pixels 50 to 100 unshaded. The width runs past the right edge on
    // purpose of covering the rest; the component clips it.
    g.fillRect (juce::jmax (0, (int)((float)GetX2 (note + 24) * scale)), 0, juce::roundToInt (270.0f * scale), height);
}
