/*
 * Draws a keyboard strip, darkens the keys outside a range and lets the mouse shift that range.
 * Key numbers become pixels through one of two octave tables, chosen by the strip's width, and
 * painting multiplies the result by the scale for the dark areas. A press records the starting
 * point, each drag event works out the range afresh from it, and listeners are told after the new
 * keys are stored. The Put methods store keys without a message.
 */
#include "ZoneKeyClass.h"
#include "ImagePieces.h"
#include "ParDes.h"

namespace
{
    /** Where each note of an octave begins on a picture, and the octave's width. */
    struct KeyLayout
    {
        // Entry 0 belongs to keys divisible by 12; the steps are uneven because they follow the
        // drawn keys.
        int offsets[12];
        int octave;
    };

    constexpr KeyLayout layout505 { { 0, 5, 8, 12, 15, 19, 22, 29, 33, 36, 41, 43 }, 49 };
    constexpr KeyLayout layout341 { { 0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30 }, 35 };

    int keyPosition (const KeyLayout& layout, int key)
    {
        // keys below 0 have no place and start at the picture's left edge
        if (key < 0)
            return 0;

        // Key 64 is octave 5, note 4: 5 * 49 + 15 = 260 on the wide picture and 5 * 35 + 10 = 185
        // on the narrow one.
        return (key / 12) * layout.octave + layout.offsets[key % 12];
    }

    constexpr juce::uint32 outsideColour = 0x66000000;
} // namespace

ZoneKeyClass::ZoneKeyClass (int width, int stripMode) : stripWidth (width), mode (stripMode)
{
    setOpaque (true);

    if (width == 505)
        picture = ImagePieces::decode (uOct127_505x34_png, uOct127_505x34_pngSize);
    else if (width == 341)
        picture = ImagePieces::decode (uOct127_341x14_png, uOct127_341x14_pngSize);

    if (mode == 3)
        keyMarks.assign (128, false);
}

ZoneKeyClass::~ZoneKeyClass() = default;

int ZoneKeyClass::GetX_505 (int key)
{
    return keyPosition (layout505, key);
}

int ZoneKeyClass::GetX_341 (int key)
{
    return keyPosition (layout341, key);
}

int ZoneKeyClass::keyX (int key) const
{
    return stripWidth == 341 ? GetX_341 (key) : GetX_505 (key);
}

int ZoneKeyClass::pictureHeight() const
{
    return stripWidth == 341 ? 14 : 34;
}

void ZoneKeyClass::PutZoneValue (int low, int high)
{
    // values from the instrument are not trusted to form a range
    lowKey = juce::jlimit (0, 127, low);
    // The low key wins when the two are crossed: 60 and 40 become 60..60, so the span used by a
    // drag is not negative.
    highKey = juce::jlimit (lowKey, 127, high);
    repaint();
}

void ZoneKeyClass::PutKeyValue (int key)
{
    lowKey = highKey = juce::jlimit (0, 127, key);
    repaint();
}

void ZoneKeyClass::ScaleMe (float newScale, int x, int y, int w, int h)
{
    scale = newScale;
    setBounds (x, y, ImagePieces::scaled ((float) w, scale), ImagePieces::scaled ((float) h, scale));
}

//==================================================================================================
// Gestures

void ZoneKeyClass::mouseDown (const juce::MouseEvent& e)
{
    if (mode == 3)
        return;

    // Returning before dragging is set keeps a press in this mode from starting a drag.
    if (clickFlag)
    {
        sendChangeMessage();
        return;
    }

    dragging = false;
    pressX = e.x;
    // mouseDrag changes highKey as it goes, so the key at the press is kept apart as its fixed
    // reference.
    highKeyAtPress = highKey;
    dragging = true;
}

void ZoneKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || mode == 3)
        return;

    if (mode == 1 || mode == 2)
    {
        // keys moved, positive to the left; the pixels per key do not follow the scale
        const auto perKey = (double) (stripWidth == 341 ? 341 : 505) / (double) topKey;
        // The cast drops part keys: on the wide strip a key takes 505 / 127 = 3.98 pixels, so 40
        // pixels to the right give -10 and raise the range by 10 keys.
        const auto moved = (int) ((double) (pressX - e.x) / perKey);
        const auto span = highKey - lowKey;
        auto next = highKeyAtPress - moved;

        // Small movements within the same key send no message.
        if (next == highKey)
            return;

        // The lower limit is the span, which keeps the low key at 0 or above: a range 40..60
        // dragged far left stops at 0..20.
        next = juce::jlimit (span, topKey, next);
        highKey = next;
        lowKey = next - span;
    }

    repaint();
    sendChangeMessage();
}

//==================================================================================================
// Painting

void ZoneKeyClass::paint (juce::Graphics& g)
{
    const auto s = scale;
    g.fillAll (juce::Colour (0xff232528));

    const auto w = ImagePieces::scaled ((float) stripWidth, s);
    const auto h = ImagePieces::scaled ((float) pictureHeight(), s);
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, picture, 0, 0, w, h, 0, 0, picture.getWidth(), picture.getHeight());

    if (mode == 3)
    {
        // marks only: no range to show
        g.setColour (juce::Colours::white);

        for (int key = 0; key < (int) keyMarks.size(); ++key)
        {
            if (! keyMarks[(size_t) key])
                continue;

            const auto x = (float) keyX (key);

            // Keys whose name has # as its second character get their mark higher up, at y 7; the
            // others get it at y 22.
            if (ParDes::KeyListCol (key).substring (1, 2) == "#")
                g.fillRoundedRectangle (x, 7.0f, 4.0f, 8.0f, 4.0f);
            else
                g.fillRoundedRectangle (x + 1.0f, 22.0f, 4.0f, 8.0f, 4.0f);
        }

        return;
    }

    int left = 0, bright = 0;

    if (mode == 0)
    {
        left = ImagePieces::scaled ((float) keyX (splitKey), s);
        // The bright part reaches the right edge, so only the keys below the split are darkened.
        bright = getWidth() - left;
    }
    else
    {
        left = ImagePieces::scaled ((float) keyX (lowKey), s);
        // The range ends where the next key begins. For 60..64 at scale 1 that is from 245 to 264,
        // 19 pixels, and a single key still has a width.
        bright = (int) ((float) keyX (highKey + 1) * s - (float) left);
    }

    g.setColour (juce::Colour (outsideColour));
    g.fillRect (0, 0, left, h);
    g.fillRect (left + bright, 0, getWidth(), h);
}
