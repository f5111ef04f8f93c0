#include "Check_But.h"
#include "ImagePieces.h"

#include "KitText.h"

Check_But::Check_But()
    : OnImage (ImagePieces::decode (ch_on_png, ch_on_pngSize)),
      OffImage (ImagePieces::decode (ch_off_png, ch_off_pngSize)),
      DownImage (ImagePieces::decode (ch_dn_png, ch_dn_pngSize))
{
    setSize (Width, Height);
}

Check_But::~Check_But() = default;

void Check_But::InitializeMe (juce::String caption, int x, int y, int w, int h, float fontSize, juce::uint32 colour,
                              bool captionInside)
{
    Caption = std::move (caption);
    Width = w;
    Height = h;
    FontSize = fontSize;
    TextColour = colour;
    CaptionInside = captionInside;
    setBounds (x, y, w, h);
}

void Check_But::SetCaption (juce::String caption)
{
    Caption = std::move (caption);
    repaint();
}

void Check_But::SetValue (bool on)
{
    State = on;
    repaint();
}

void Check_But::mouseDown (const juce::MouseEvent&)
{
    Pressed = true;
    SetValue (!State);
    sendChangeMessage();
}

void Check_But::mouseUp (const juce::MouseEvent&)
{
    Pressed = false;
    repaint();
}

void Check_But::drawCaption (juce::Graphics& g, int x, int y)
{
    g.setColour (juce::Colour (TextColour));
    g.setFont (juce::Font ("Arial", FontSize, juce::Font::plain));
    KitText::draw (g, Caption, x, y, 300, 15, juce::Justification::centredLeft);
}

void Check_But::paint (juce::Graphics& g)
{
    if (CaptionInside)
        drawCaption (g, 30, 0);

    const auto& box = Pressed ? DownImage : (State ? OnImage : OffImage);
    g.drawImage (box, 2, 2, 20, 11, 0, 0, box.getWidth(), box.getHeight());
}

void Check_But::PrintOver (juce::Graphics& g)
{
    if (!CaptionInside)
        drawCaption (g, getX() + 30, getY());
}
