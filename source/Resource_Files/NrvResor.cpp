/*
 * Paints knobs, slider thumbs, titled frames, piano keys and label boxes by copying regions of
 * embedded pictures through ImagePieces::draw. The methods keep no drawing state of their own;
 * what they share is the set of LazyPicture members, which decode at their first get(). FrameIt
 * takes no scale and asks ImagePieces for its two corner pieces at each call.
 */
#include "NrvResor.h"

#include "ImagePieces.h"
#include "KitText.h"

using ImagePieces::scaled;

NrvResor::NrvResor() = default;

NrvResor::~NrvResor() = default;

// Here x is in unscaled units and is multiplied by s, while y is already a target position and
// only its offset is scaled. The shadow goes first so that the knob covers it.
void NrvResor::Draw_Knobs (juce::Graphics& g, int x, int y, int frame, bool pan, float s)
{
    ImagePieces::draw (g, knob_tarsk_x4shadow.get(), scaled ((float) (x + 6), s), y - scaled (4.0f, s), scaled (47.0f, s), scaled (47.0f, s), 0, 0,
                       47, 47);
    Draw_SmKnobs (g, x, y, frame, pan, s);
}

void NrvResor::Draw_SmKnobs (juce::Graphics& g, int x, int y, int frame, bool pan, float s)
{
    const auto& strip = (pan ? knob_zq8_46_filmstrip_pan : knob_zq8_46_filmstrip).get();
    // Frames sit 47 columns apart but 46 are copied: frame 3 reads columns 141 to 186.
    ImagePieces::draw (g, strip, scaled ((float) x, s), y - scaled (14.0f, s), scaled (46.0f, s), scaled (46.0f, s), 47 * frame, 0, 46,
                       46);
}

void NrvResor::Draw_Sliders (juce::Graphics& g, int x, int y, bool pressed, float s)
{
    // In this method x is used as it stands, and only y and the sizes are scaled.
    const int shadowX = (pressed ? x + 1 : x) + 3;
    g.setColour (juce::Colour (0xaa070707));
    g.fillRoundedRectangle ((float) shadowX, (float) (scaled ((float) y, s) + scaled (3.0f, s)), (float) scaled (23.0f, s),
                            (float) scaled (46.0f, s), 5.0f * s);
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, suv_thumb.get(), x, scaled ((float) y, s), scaled (19.0f, s), scaled (41.0f, s), 0, 0, 19, 41);
}

void NrvResor::FrameIt (juce::Graphics& g, int x, int y, int w, int h, juce::String title)
{
    const auto left = ImagePieces::decode (zq8frame_lt_png, zq8frame_lt_pngSize);
    const auto right = ImagePieces::decode (zq8frame_rt_png, zq8frame_rt_pngSize);

    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, left, x, y, 12, 26, 0, 0, 12, 26);
    ImagePieces::draw (g, right, x + w - 12, y, 12, 26, 0, 0, 12, 26);

    g.setColour (juce::Colour (0xffa8a8a8));
    // The corner pieces take 12 pixels on either side, so a frame of 24 or less has no band
    // between them.
    if (w > 24)
        g.fillRect (x + 12, y, w - 24, 14);

    g.setColour (juce::Colour (0xffb1b1b1));
    g.drawRoundedRectangle ((float) x, (float) y, (float) w, (float) h, 12.0f, 1.9f);

    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xff000000));
    KitText::draw (g, title, x, y, w, 14, juce::Justification::centred);
}

void NrvResor::Paint_Key_White (juce::Graphics& g, float scale, bool pressed)
{
    const auto& key = (pressed ? keyWhiteDn : keyWhiteUp).get();
    ImagePieces::draw (g, key, 0, 0, scaled ((float) key.getWidth(), scale), scaled ((float) key.getHeight(), scale), 0, 0,
                       key.getWidth(), key.getHeight());
}

void NrvResor::Paint_Key_Black (juce::Graphics& g, float scale, bool pressed)
{
    const auto& key = (pressed ? keyBlackDn : keyBlackUp).get();
    ImagePieces::draw (g, key, 0, 0, scaled ((float) key.getWidth(), scale), scaled ((float) key.getHeight(), scale), 0, 0,
                       key.getWidth(), key.getHeight());
}

void NrvResor::Draw_Labels (juce::Graphics& g, int y, int w, float scale)
{
    const int body = juce::jmax (0, w - 14);
    const int top = scaled ((float) y, scale);
    // At most 200 source columns are used: w = 300 gives a body of 286 filled from 200. The glass
    // must follow, as it lies over both pieces.
    ImagePieces::draw (g, labelBoxL.get(), 0, top, scaled ((float) body, scale), scaled (22.0f, scale), 0, 0, juce::jmin (body, 200), 22);
    ImagePieces::draw (g, labelBoxR.get(), scaled ((float) body, scale), top, scaled (14.0f, scale), scaled (22.0f, scale), 0, 0, 14, 22);
    ImagePieces::draw (g, lableGlass.get(), scaled (2.0f, scale), top + scaled (2.0f, scale), scaled ((float) (w - 4), scale),
                       scaled (17.0f, scale), 0, 0, 113, 17);
}
