/*
 * Draws a mixer tile and turns mouse releases into queued state messages. The setters store text
 * and ask for a repaint; paint later picks one of two layouts by type. Program names reach the two
 * name lines through FilterText, from the constructor as well as the setters. A release runs
 * Format_Message, which adds to the public messages array and then notifies the change listeners,
 * who have to empty it.
 */
#include "NameSlot.h"
#include "ImagePieces.h"

#include "KitText.h"

namespace
{
    void drawLine (juce::Graphics& g, const juce::String& text, juce::uint32 colour, float size, juce::Rectangle<int> area,
                   juce::Justification justification)
    {
        g.setColour (juce::Colour (colour));
        g.setFont (juce::Font ("Arial", size, juce::Font::plain));
        KitText::draw (g, text, area, justification);
    }
} // namespace

NameSlot::NameSlot (int tileType, int tileChannel)
    : type (tileType), channel (tileChannel), nameImage (ImagePieces::decode (mixLab_png, mixLab_pngSize)),
      categoryImage (ImagePieces::decode (mixCat_png, mixCat_pngSize))
{
    // Nothing behind an opaque component is painted, so the picture has to cover the tile's whole
    // bounds.
    setOpaque (true);
    FilterText ("Standard Grand");
}

NameSlot::~NameSlot() = default;

void NameSlot::SetMe (juce::String number, const juce::String& name)
{
    numberText = std::move (number);
    FilterText (name);
    repaint();
}

void NameSlot::SetCatName (juce::String text)
{
    categoryText = std::move (text);
    repaint();
}

void NameSlot::SetBankName (juce::String text)
{
    numberText = std::move (text);
    repaint();
}

void NameSlot::SetProgName (const juce::String& name)
{
    FilterText (name);
    repaint();
}

void NameSlot::FilterText (const juce::String& name)
{
    int split = -1;
    if (name.length() >= 10)
    {
        split = name.indexOfChar (' ');
        if (split >= 0 && split < 5)
        {
            // A short first word stays with the next one.
            const auto next = name.indexOfChar (split + 1, ' ');
            // Without a second space the first one stays the break: "The Big Organ" gives "The
            // Big" and "Organ", "Pop Synthesizer" gives "Pop" and "Synthesizer".
            if (next >= 0)
                split = next;
        }
    }

    if (split < 0)
    {
        nameLine1 = name;
        nameLine2 = {};
        return;
    }
    nameLine1 = name.substring (0, split);
    nameLine2 = name.substring (split + 1);
}

void NameSlot::Format_Message()
{
    // Queued before the announcement, which JUCE delivers asynchronously and may merge with
    // others, so one callback can find several words waiting.
    messages.add (makeStateMessage64 (CallType::ChannelRequest, 0, 11, channel, 0));
    sendChangeMessage();
}

void NameSlot::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void NameSlot::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
    Format_Message();
}

void NameSlot::paint (juce::Graphics& g)
{
    if (type == nameTile)
        paintNameTile (g);
    else
        paintCategoryTile (g);
}

void NameSlot::paintNameTile (juce::Graphics& g)
{
    g.drawImage (nameImage, 0, 0, 58, 44, 0, 0, nameImage.getWidth(), nameImage.getHeight());

    if (pressed)
    {
        // Sunken edge: dark top and left, grey bottom and right.
        const auto w = (float)getWidth(), h = (float)getHeight();
        g.setColour (juce::Colour (0xff000000));
        // Half-pixel coordinates centre a one-pixel line on its pixel row or column, which keeps
        // it sharp.
        g.drawLine (0.0f, 0.5f, w - 1.0f, 0.5f);
        g.drawLine (0.5f, 0.0f, 0.5f, h);
        g.setColour (juce::Colour (0xff777777));
        g.drawLine (0.0f, h - 0.5f, w, h - 0.5f);
        g.drawLine (w - 0.5f, 0.0f, w - 0.5f, h - 1.0f);
    }

    // The lines end two pixels inside the tile: a longer text is drawn smaller or shortened there,
    // never cut by the tile's edge.
    const auto left = juce::Justification::centredLeft;
    // Six pixels on the left and two on the right: a 58-pixel tile gives 50, so text spans 6 to
    // 56.
    const auto lineWidth = getWidth() - 8;
    drawLine (g, numberText, numberColour, 10.0f, {6, 1, lineWidth, 14}, left);
    drawLine (g, nameLine1, nameColour, 11.0f, {6, 16, lineWidth, 13}, left);
    drawLine (g, nameLine2, nameColour, 11.0f, {6, 27, lineWidth, 13}, left);
}

void NameSlot::paintCategoryTile (juce::Graphics& g)
{
    g.drawImage (categoryImage, 0, 0, 58, 18, 0, 0, categoryImage.getWidth(), categoryImage.getHeight());
    drawLine (g, categoryText, categoryColour, 10.0f, {0, 1, 58, 16}, juce::Justification::centred);
}
