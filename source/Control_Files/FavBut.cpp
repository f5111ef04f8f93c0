/*
 * Turns presses on a button, or on the display inside it, into event codes for the owner. Both
 * mouse paths end in mouseDown_ACT and mouseUp_ACT, which keep the pressed flag and the timer in
 * step. Placement works from designX and designY, which ScaleMe, Move_H and Move_V overwrite and
 * MoveMe only reads.
 */
#include "FavBut.h"

namespace
{
    constexpr int buttonWidth = 214, buttonHeight = 105, longPressMs = 1000;
}

// The display is two pixels smaller each way than the button, so at (1, 1) it leaves a one-pixel
// edge for the frame.
FavBut::FavBut() : display (std::make_unique<LCD_Comp> (0, 212, 103))
{
    addAndMakeVisible (*display);
    display->ScaleMe (1, 1, 1.0f);
    display->buttonMode = true;
    display->addChangeListener (this);
    setSize (buttonWidth, buttonHeight);
}

FavBut::~FavBut()
{
    stopTimer();
    display->removeChangeListener (this);
}

//==============================================================================
void FavBut::ScaleMe (int x, int y, float newScale)
{
    designX = x;
    designY = y;
    scale = newScale;
    // The casts cut fractions off: at scale 0.5 the button is 107 x 52.
    setBounds (x, y, (int) (buttonWidth * scale), (int) (buttonHeight * scale));
    repaint();
}

void FavBut::MoveMe (int dx, int dy)
{
    setBounds (designX + dx, designY + dy, (int) (buttonWidth * scale), (int) (buttonHeight * scale));
}

void FavBut::Move_H()
{
    designX = layoutXH;
    designY = layoutYH;
    setBounds (designX, designY, buttonWidth, buttonHeight);
}

void FavBut::Move_V()
{
    designX = layoutXV;
    designY = layoutYV;
    setBounds (designX, designY, buttonWidth, buttonHeight);
}

//==============================================================================
void FavBut::Set_LCD (int objectNumberToShow, int mainCategory, juce::String name, juce::String text1, int displayType,
                      juce::String text3)
{
    // A hidden display takes no mouse events, so presses on an empty slot reach the button's own
    // handlers.
    display->setVisible (objectNumberToShow >= 1);
    display->setAtlasType (displayType);
    display->Set_LCD (objectNumberToShow, mainCategory, 0, name, text1, {}, text3);
}

void FavBut::SetSelected (bool shouldBeSelected)
{
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    repaint();
}

//==============================================================================
void FavBut::mouseDown_ACT()
{
    pressed = true;
    startTimer (longPressMs);
    eventCode = 501;
    sendChangeMessage();
}

void FavBut::mouseUp_ACT()
{
    // No code is sent for a release, so after a short press eventCode still reads 501.
    pressed = false;
    stopTimer();
    repaint();
}

void FavBut::mouseDown (const juce::MouseEvent&)
{
    mouseDown_ACT();
}

void FavBut::mouseUp (const juce::MouseEvent&)
{
    mouseUp_ACT();
}

void FavBut::timerCallback()
{
    // JUCE timers repeat until stopped; without this a held button would report 504 every second.
    stopTimer();
    eventCode = 504;
    sendChangeMessage();
}

void FavBut::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != display.get())
        return;

    // The display sends its message synchronously, so mouseCode still belongs to this very press
    // or release.
    if (display->mouseCode == 506)
        mouseUp_ACT();
    else if (display->mouseCode == 507)
        mouseDown_ACT();
}

//==============================================================================
void FavBut::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // Unselected, the frame is black on black and cannot be seen.
    g.setColour (juce::Colour (selected ? 0xcc00ffff : 0xcc000000));
    g.drawRect (0, 0, (int) (buttonWidth * scale), (int) (buttonHeight * scale), 1);
}
