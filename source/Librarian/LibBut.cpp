/*
 * Draws a push button from a body and an end cap, and reports its code on mouse down without
 * waiting for the release. The pictures come from NrvBut and are decoded when the button is built.
 * A listener may destroy the button during the report, so nothing that runs after Clicked may
 * touch its members.
 */
#include "LibBut.h"
#include "ImagePieces.h"

#include "KitText.h"
#include "NrvBut.h"

LibBut::LibBut (juce::String text, int buttonCode, float size)
    : caption (text), code (buttonCode), fontSize (size),
      body (ImagePieces::decode (NrvBut::lumar_button_up_l_noShadow_i_png, NrvBut::lumar_button_up_l_noShadow_i_pngSize)),
      cap (ImagePieces::decode (NrvBut::lumar_button_up_r_noShadow_i_png, NrvBut::lumar_button_up_r_noShadow_i_pngSize)),
      pressedBody (ImagePieces::decode (NrvBut::lumar_button_down_l_noShadow_i_png, NrvBut::lumar_button_down_l_noShadow_i_pngSize)),
      pressedCap (ImagePieces::decode (NrvBut::lumar_button_down_r_noShadow_i_png, NrvBut::lumar_button_down_r_noShadow_i_pngSize))
{
    setSize (60, 40);
}

LibBut::~LibBut() = default;

void LibBut::addListener (LibButListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void LibBut::setPosition (int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
    repaint();
}

void LibBut::Clicked()
{
    // A listener may delete the button (hiding pages, closing windows): stop at once then.
    juce::Component::SafePointer<LibBut> alive (this);
    // The copy is local and so outlasts the button; a listener added during the walk first hears
    // the next press.
    const auto snapshot = listeners;

    for (int i = snapshot.size(); --i >= 0;)
    {
        snapshot.getUnchecked (i)->LibBut_Clicked (this, code);
        if (alive == nullptr)
            return;
    }
}

void LibBut::mouseDown (const juce::MouseEvent&)
{
    Clicked();
}

void LibBut::paint (juce::Graphics& g)
{
    Make_iPadButton (g);
}

void LibBut::Make_iPadButton (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    // Centres the 24-pixel strip: a height of 40 puts it at y = 8.
    const auto y = (h - 24) / 2;
    const auto& left = pressed ? pressedBody : body;
    const auto& right = pressed ? pressedCap : cap;

    g.drawImage (left, 0, y, 100, 24, 0, 0, left.getWidth(), left.getHeight());
    // Drawn after the body to cover its end: at width 60 the cap takes 55 to 60. Above a width of
    // 105 the 100-pixel body no longer reaches the cap.
    g.drawImage (right, w - 5, y, 5, 24, 0, 0, right.getWidth(), right.getHeight());

    if (caption.isEmpty())
        return;

    g.setColour (juce::Colour (0xfff7f7f7));
    g.setFont (juce::Font ("Arial", fontSize, juce::Font::plain));
    KitText::draw (g, caption, 0, 0, w, h, juce::Justification::centred);
}
