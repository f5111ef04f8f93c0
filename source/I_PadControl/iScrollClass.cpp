/*
 * Keeps an integer value and maps it to a thumb height and back, the value growing upwards. A drag
 * goes through valueAt into setValue, which clamps, repaints and announces; paint asks thumbTop
 * where the thumb belongs. InitBounds has to run before painting, since it loads the pictures.
 */
#include "iScrollClass.h"
#include "ImagePieces.h"

iScrollClass::iScrollClass() = default;

void iScrollClass::InitBounds (int x, int y, int w, int h)
{
    design = juce::Rectangle<int> (x, y, w, h).toFloat();
    setBounds (x, y, w, h);
    topCap = ImagePieces::decode (top_ver_png, top_ver_pngSize);
    bottomCap = ImagePieces::decode (bottom_ver_png, bottom_ver_pngSize);
    thumb = ImagePieces::decode (thumb_ver_png, thumb_ver_pngSize);
    capHeight = bottomCap.getHeight();
    thumbHeight = thumb.getHeight();
}

void iScrollClass::setValue (int newValue, bool notify)
{
    if (newValue == value)
        return;
    const auto clamped = juce::jlimit (0, juce::jmax (0, maximum), newValue);
    if (clamped == value)
        return;
    value = clamped;
    repaint();
    if (notify)
        sendChangeMessage();
}

void iScrollClass::Increase (int step, bool notify)
{
    setValue (juce::jlimit (0, juce::jmax (0, maximum), value + step), notify);
}

int iScrollClass::valueAt (int y) const
{
    // A slider of one place (maximum 0) has no other value to move to.
    const auto span = (float) (getHeight() - thumbHeight - 2 * capHeight);
    if (maximum <= 0 || span <= 0.0f)
        return 0;
    // Centres the thumb on the pointer. With height 480, caps of 16, a thumb of 42 and maximum 2,
    // the span is 406: y 37 gives 2, y 240 gives 1 and y 443 gives 0. Heights beyond the track
    // give values out of range, which setValue clamps.
    return (int) ((float) maximum - (float) (y - thumbHeight / 2 - capHeight) / (span / (float) maximum));
}

int iScrollClass::thumbTop() const
{
    const auto track = getHeight() - 2 * capHeight;
    if (maximum <= 0)
        return 0;
    // The inverse of valueAt, measured from the lower edge of the top cap: in the same example
    // value 1 gives 1 * 406 / 2 = 203, so the thumb's centre is at 16 + 203 + 21 = 240.
    return (maximum - value) * (track - thumbHeight) / maximum;
}

void iScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    setValue (valueAt (e.y), true);
}

void iScrollClass::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto track = getHeight() - 2 * capHeight;
    g.drawImage (topCap, 0, 0, w, capHeight, 0, 0, topCap.getWidth(), topCap.getHeight());
    g.drawImage (bottomCap, 0, getHeight() - capHeight, w, capHeight, 0, 0, bottomCap.getWidth(), bottomCap.getHeight());

    if (track <= 0)
        return;
    // The track is composed at the thumb picture's own width and then stretched to the component's
    // width, so the thumb scales along with it.
    juce::Image picture (juce::Image::ARGB, thumb.getWidth(), track, true);
    {
        juce::Graphics p (picture);
        p.fillAll (juce::Colour (0x55555555));
        p.setColour (juce::Colours::black);
        p.drawRect (picture.getBounds(), 1);
        p.drawImageAt (thumb, 0, thumbTop());
    }
    g.drawImage (picture, 0, capHeight, w, track, 0, 0, picture.getWidth(), picture.getHeight());
}
