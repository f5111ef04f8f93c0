/*
 * Runs a push button from mouse press to listener call and paints its looks. The style given to
 * the constructor decides which pictures or child button exist, how presses are handled and which
 * painter runs. Presses reach Action either from the mouse handlers or, for styles with a child
 * text button, from buttonClicked. The placing methods change the design rectangle and then apply
 * it as bounds; the bar and key painters measure from that rectangle. Since a listener may delete
 * the button, nothing may touch members after Action returns.
 */
#include "NrvBut.h"

#include "ImagePieces.h"
#include "KitText.h"

namespace
{
    /** Draws the whole image scaled into the destination rectangle. */
    void drawWhole (juce::Graphics& g, const juce::Image& image, int x, int y, int w, int h)
    {
        ImagePieces::draw (g, image, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
    }
}

// Pictures are decoded once here, so painting only draws. A style without a case loads nothing and
// keeps ledFlag false.
NrvBut::NrvBut (juce::String captionText, int buttonId, int buttonStyle, bool fireOnRelease, float size)
    : id (buttonId), caption (captionText), style (buttonStyle), fontSize (size), releaseFlag (fireOnRelease)
{
    switch (style)
    {
        case 1:
            barLeft = ImagePieces::decode (iledR0_png, iledR0_pngSize);
            barRight = ImagePieces::decode (iledR1_png, iledR1_pngSize);
            break;

        case 6:
        case 7:
            loadBarAndLamp ({ button_up_l_png, button_up_l_pngSize }, { button_up_r_png, button_up_r_pngSize },
                            { button_dn_l_png, button_dn_l_pngSize }, { button_dn_r_png, button_dn_r_pngSize });
            break;

        case 9:
            loadBarAndLamp ({ lumar_button_up_l_noShadow_i_png, lumar_button_up_l_noShadow_i_pngSize },
                            { lumar_button_up_r_noShadow_i_png, lumar_button_up_r_noShadow_i_pngSize },
                            { lumar_button_down_l_noShadow_i_png, lumar_button_down_l_noShadow_i_pngSize },
                            { lumar_button_down_r_noShadow_i_png, lumar_button_down_r_noShadow_i_pngSize });
            break;

        case 10:
            barLeft = ImagePieces::decode (zq8_rub_0_png, zq8_rub_0_pngSize);
            barRight = ImagePieces::decode (zq8_rub_1_png, zq8_rub_1_pngSize);
            break;

        case 5:
            panelColour = 0xff2b3033;
            panelLitColour = 0xff4d5a60;
            bevelLight = 0xff5f676b;
            bevelDark = 0xff0c0d0e;
            break;

        case 130:
        case 135:
        case 140:
        {
            // The child receives the mouse in place of this component, so its clicks come through
            // buttonClicked and releaseFlag plays no part in them.
            childButton = std::make_unique<juce::TextButton>();
            const bool grey = style == 140;
            childButton->setColour (juce::TextButton::buttonColourId, juce::Colour (grey ? 0xff5a6163 : 0xffc87003));
            childButton->setColour (juce::TextButton::buttonOnColourId, juce::Colour (grey ? 0xff000000 : 0xff8b4916));
            childButton->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
            childButton->addListener (this);
            addAndMakeVisible (*childButton);
            textColour = grey ? 0xffffffff : 0xff000000;
            break;
        }

        default:
            break;
    }
}

void NrvBut::loadBarAndLamp (EmbeddedPng up, EmbeddedPng upCap, EmbeddedPng down, EmbeddedPng downCap)
{
    barLeft = ImagePieces::decode (up.data, up.size);
    barRight = ImagePieces::decode (upCap.data, upCap.size);
    pressedLeft = ImagePieces::decode (down.data, down.size);
    pressedRight = ImagePieces::decode (downCap.data, downCap.size);
    ledOff = ImagePieces::decode (iLed_round_off_png, iLed_round_off_pngSize);
    ledOn = ImagePieces::decode (iLed_round_white_png, iLed_round_white_pngSize);
    // Tells the painters that lamp pictures exist and that room has to be left for them.
    ledFlag = true;
}

NrvBut::~NrvBut()
{
    // Detached while both objects are still whole; the child itself is freed with the members
    // afterwards.
    if (childButton != nullptr)
        childButton->removeListener (this);
}

void NrvBut::addListener (nrvbutListener* listener)
{
    // A second registration of the same listener is ignored, so one press calls it once.
    const juce::ScopedLock sl (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void NrvBut::Action()
{
    // Owners may delete the button (and so this object) from inside a callback: then stop at once.
    juce::Component::SafePointer<NrvBut> alive (this);
    // The loop runs over a local copy, so a callback can register listeners or delete the button
    // without upsetting the iteration. With A then B registered, B is called first.
    const auto snapshot = listeners;

    for (int i = snapshot.size(); --i >= 0;)
    {
        snapshot.getUnchecked (i)->Action_Button (this, id);

        // The safe pointer turns null when the component is destroyed; returning here keeps the
        // next round from reading id out of a dead object.
        if (alive == nullptr)
            return;
    }
}

void NrvBut::buttonClicked (juce::Button* button)
{
    if (button == childButton.get())
        Action();
}

void NrvBut::mouseDown (const juce::MouseEvent&)
{
    if (style == 10)
    {
        pressed = true;
        repaint();
    }
    else if (style == 1)
    {
        // The check box flips on the press, before any Action, so a listener reads the new value
        // even when the call waits for the release.
        value = ! value;
        repaint();
    }

    if (! releaseFlag)
        Action();
}

void NrvBut::mouseUp (const juce::MouseEvent& e)
{
    if (style == 10)
    {
        // Cleared before Action, because afterwards the button may no longer exist.
        pressed = false;
        repaint();
    }

    if (releaseFlag)
    {
        // The release must land on the button, with one pixel of grace at the left and top: a
        // width of 60 accepts x from -1 to 59. Dragging off and letting go cancels the press.
        if (e.x > -2 && e.y > -2 && e.x < getWidth() && e.y < getHeight())
            Action();
        return;
    }

    if (style == 130 || style == 135)
        return;

    pressed = false;
    repaint();
}

void NrvBut::applyDesignBounds()
{
    // The one place where design values become bounds. Calling setBounds directly would leave them
    // stale, and the bar and key painters and DropShadow would go on using the old rectangle.
    setBounds (designX, designY, designW, designH);
}

void NrvBut::setPosition (int x, int y, int w, int h)
{
    designX = x;
    designY = y;
    designW = w;
    designH = h;

    // With h = 30 in style 130 the child spans y from -3 to 33, and this component clips it to
    // 0..30.
    if (childButton != nullptr)
    {
        // the child reaches past the button so that its rounded top and bottom are clipped away
        if (style == 140)
            childButton->setBounds (0, -5, w, h + 3);
        else
            childButton->setBounds (0, -3, w, h + 6);
    }

    applyDesignBounds();
}

void NrvBut::MoveMe (int dx, int dy)
{
    // Adds to the current place, so repeated calls accumulate.
    designX += dx;
    designY += dy;
    applyDesignBounds();
}

void NrvBut::Place (int x, int y)
{
    designX = x;
    designY = y;
    applyDesignBounds();
}

void NrvBut::Move_H (int dx, int dy)
{
    // Measured from the stored origin, not the current place, so repeating a call with the same
    // offsets changes nothing. Move_V does the same with its own origin.
    designX = layoutXH + dx;
    designY = layoutYH + dy;
    applyDesignBounds();
}

void NrvBut::Move_V (int dx, int dy)
{
    designX = layoutXV + dx;
    designY = layoutYV + dy;
    applyDesignBounds();
}

void NrvBut::SetValue (bool newValue)
{
    // Listeners are not called, so an owner can show a state from inside its own callback without
    // starting another round.
    if (style == 130 || value == newValue)
        return;

    value = newValue;
    repaint();
}

void NrvBut::SetCaption (juce::String newCaption)
{
    caption = newCaption;
    repaint();
}

void NrvBut::SetValueCol (bool newValue, juce::uint32 bodyColour, juce::uint32 litColour)
{
    // Bypasses SetValue and its checks, so the value is also stored for style 130 and a repaint
    // follows each call.
    value = newValue;
    panelColour = bodyColour;
    panelLitColour = litColour;
    repaint();
}

void NrvBut::DropShadow (juce::Graphics& g, int dx, int dy, float grow, float radius)
{
    // The shadow is part of the owner's picture, so hiding the button does not remove it by
    // itself.
    if (! isVisible())
        return;

    int top;
    float height;

    if (style == 9)
    {
        // Follows the centred bar of paintBar in the owner's coordinates, one pixel lower. With
        // designY 10, designH 30 and dy 2, the bar starts at 13 and the shadow at 2 + 10 + 3 + 1 =
        // 16.
        top = dy + designY + (designH - 24) / 2 + 1;
        height = 24.0f + grow - 1.0f;
    }
    else if (style == 7)
    {
        top = dy + designY + (designH - 20) / 2 + 1;
        height = 20.0f + grow - 1.0f;
    }
    else
    {
        // Here the shadow belongs to a 20-high bar at the button's bottom edge, where
        // Make_VQ5Button draws its own.
        top = designY + designH - 20 + 1;
        height = 20.0f + grow - 1.0f;
    }

    g.setColour (juce::Colour (0x6c000000));
    g.fillRoundedRectangle ((float) (dx + designX + 1), (float) top, (float) designW + grow - 1.0f, height, radius);
}

void NrvBut::drawCaption (juce::Graphics& g, juce::Rectangle<int> area, juce::Justification justification)
{
    if (caption.isEmpty())
        return;

    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font ("Arial", fontSize, juce::Font::plain));
    KitText::draw (g, caption, area, justification);
}

void NrvBut::paint (juce::Graphics& g)
{
    // Styles above 100 have nothing to draw beneath the child; their caption waits for
    // paintOverChildren.
    if (style > 100)
        return;

    switch (style)
    {
        case 1: Make_CheckBox (g); break;
        case 6: Make_VQ5Button (g); break;
        case 7: Make_LMRButton (g); break;
        case 10: Make_ZQ8Button (g); break;
        default: Make_iPadButton (g); break;
    }
}

void NrvBut::paintOverChildren (juce::Graphics& g)
{
    if (style != 130 && style != 135 && style != 140)
        return;

    // JUCE paints children after paint, so a caption drawn there would be covered by the child,
    // which carries no text of its own.
    drawCaption (g, getLocalBounds(), juce::Justification::centred);

    if (style == 130)
    {
        g.setColour (juce::Colours::black);
        g.drawLine (0.0f, (float) getHeight(), (float) getWidth(), (float) getHeight());
    }
}

void NrvBut::Make_CheckBox (juce::Graphics& g)
{
    // This style uses barLeft as the unchecked and barRight as the checked picture, not as two
    // halves of a bar.
    drawWhole (g, value ? barRight : barLeft, 2, 5, 15, 11);
    drawCaption (g, { 25, 1, getWidth(), getHeight() }, juce::Justification::centredLeft);
}

void NrvBut::Make_VQ5Button (juce::Graphics& g)
{
    const int w = designW, h = designH;
    const int top = h - 20;

    // The left piece is always 100 wide and the component clips it; the 5-pixel cap then covers
    // its end. At w = 80 the cap sits at 75..80. The pieces meet for widths up to 105.
    drawWhole (g, pressed ? pressedLeft : barLeft, 0, top, 100, 20);
    drawWhole (g, pressed ? pressedRight : barRight, w - 5, top, 5, 20);

    // 34 is the 20-high bar plus a 14-high caption line. At h = 40 the caption stands above a bar
    // starting at 20; at h = 30 there is no room, so it goes onto the bar.
    if (h >= 34)
        drawCaption (g, { 0, 0, w, 14 }, juce::Justification::centred);
    else
        drawCaption (g, { 0, h - 20, w, 20 }, juce::Justification::centred);

    if (ledFlag)
    {
        if (value)
        {
            drawWhole (g, ledOn, w - 16, top + 6, 12, 8);
        }
        else
        {
            // Opacity stays set on the context and applies to later drawing, so it is put back to
            // 1 after the dimmed lamp.
            g.setOpacity (0.4f);
            drawWhole (g, ledOff, w - 13, top + 7, 9, 6);
            g.setOpacity (1.0f);
        }
    }
}

void NrvBut::Make_LMRButton (juce::Graphics& g)
{
    paintBar (g, 20);
}

void NrvBut::Make_iPadButton (juce::Graphics& g)
{
    paintBar (g, 24);
}

void NrvBut::paintBar (juce::Graphics& g, int barHeight)
{
    const int w = designW, h = designH;
    const int top = (h - barHeight) / 2;
    const int mid = h / 2;

    drawWhole (g, pressed ? pressedLeft : barLeft, 0, top, 100, barHeight);
    drawWhole (g, pressed ? pressedRight : barRight, w - 5, top, 5, barHeight);

    int captionX = 0;

    if (ledFlag)
    {
        // Moves the centred caption 3 pixels left, away from the lamp at the right end.
        captionX = -3;

        if (value)
        {
            // Both lamps are centred on mid: for h = 30 the lit one covers y 11..19 and the
            // smaller unlit one 12..18.
            drawWhole (g, ledOn, w - 16, mid - 4, 12, 8);
        }
        else
        {
            g.setOpacity (0.4f);
            drawWhole (g, ledOff, w - 13, mid - 3, 9, 6);
            g.setOpacity (1.0f);
        }
    }

    drawCaption (g, { captionX, top, w, barHeight }, juce::Justification::centred);
}

void NrvBut::Make_ZQ8Button (juce::Graphics& g)
{
    const int w = designW, h = designH;
    // Low keys are centred, taller ones sit at the bottom to leave room for the caption: h = 30
    // gives top 2, h = 40 gives 15.
    const int top = h < 36 ? (h - 25) / 2 : h - 25;
    // A held key and a lit key look the same.
    const auto& key = (pressed || value) ? barRight : barLeft;

    // the left part unscaled, then the key's right edge, so that narrower keys keep that edge
    const int leftWidth = juce::jlimit (0, 100, w - 20);
    // At w = 70 the first 50 source columns fill 0..50, and the 20 columns from 100 on fill
    // 50..70. Below w = 20 the limit keeps the left width at 0 instead of negative.
    ImagePieces::draw (g, key, 0, top, leftWidth, 25, 0, 0, leftWidth, 25);
    ImagePieces::draw (g, key, w - 20, top, 20, 25, 100, 0, 20, 25);

    drawCaption (g, { 0, 0, w, 14 }, juce::Justification::centred);
}

void NrvBut::Make_Button (juce::Graphics& g)
{
    // Measured from the live bounds, unlike the bars. A 60 by 30 button gets a panel from 1 to 59
    // and 1 to 29, with bevel lines at y 2 and 28 that stop short of the rounded corners.
    const auto area = getLocalBounds().toFloat().reduced (1.0f);

    g.setColour (juce::Colour (value ? panelLitColour : panelColour));
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (juce::Colour (bevelLight));
    g.drawLine (area.getX() + 3.0f, area.getY() + 1.0f, area.getRight() - 3.0f, area.getY() + 1.0f);
    g.setColour (juce::Colour (bevelDark));
    g.drawLine (area.getX() + 3.0f, area.getBottom() - 1.0f, area.getRight() - 3.0f, area.getBottom() - 1.0f);
    drawCaption (g, getLocalBounds(), juce::Justification::centred);
}

