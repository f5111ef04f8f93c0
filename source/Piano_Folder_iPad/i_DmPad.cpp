/*
 * Plays one fixed note while the pointer rests on the pad. Moves and presses both lead to NoteON
 * and leaving leads to NoteOFF, with Lit keeping the two paired; releasing the button alone does
 * not end the note. Each change of Lit starts a 40 ms timer that redraws the pad if the painted
 * state is out of date.
 */
#include "i_DmPad.h"
#include "ImagePieces.h"

#include "MidiCntrState.h"

i_DmPad::i_DmPad (MidiCntrState& e) : engine (e)
{
    setOpaque (true);
}

i_DmPad::~i_DmPad()
{
    stopTimer();
}

void i_DmPad::InitializeMe (int left, int top, int width, int height, const juce::String& name, int note, int velocity,
                            int velocityLow, int velocityHigh, bool dynamic)
{
    Name = name;
    Note = note;
    Velocity = velocity;
    VelocityLow = velocityLow;
    VelocityHigh = velocityHigh;
    Dynamic = dynamic;
    PadImage = ImagePieces::decode (padImg_png, padImg_pngSize);
    setBounds (left, top, width, height);
}

int i_DmPad::channel() const
{
    return engine.QVT_CHANNEL() + 1;
}

void i_DmPad::NoteON (int y)
{
    // Pointer moves arrive in a stream, so Lit lets only the first one send the note.
    if (Lit || y > 370)
        return;
    engine.Send_NoteOn_Message (channel(), Note, 100, true, false);
    Lit = true;
    startTimer (40);
}

void i_DmPad::NoteOFF()
{
    if (!Lit)
        return;
    engine.Send_NoteOff_Message (channel(), Note, true, false);
    Lit = false;
    startTimer (40);
}

void i_DmPad::SetConfigState (bool on)
{
    ConfigState = on;
}

void i_DmPad::mouseMove (const juce::MouseEvent& e)
{
    NoteON (e.y);
}

void i_DmPad::mouseDown (const juce::MouseEvent& e)
{
    NoteON (e.y);
}

void i_DmPad::mouseExit (const juce::MouseEvent&)
{
    NoteOFF();
}

void i_DmPad::mouseEnter (const juce::MouseEvent&)
{
    // Lets the panel show the pad the pointer has just entered; outside configuration mode nothing
    // is announced.
    if (ConfigState)
        sendChangeMessage();
}

void i_DmPad::timerCallback()
{
    stopTimer();
    if (Lit != PaintedLit)
        repaint();
}

void i_DmPad::PaintPad (juce::Graphics& g)
{
    // Scales the whole picture to 100 x 100 whatever the pad's bounds are; the glow in paint is
    // measured for that size.
    g.drawImage (PadImage, 0, 0, 100, 100, 0, 0, PadImage.getWidth(), PadImage.getHeight());
}

void i_DmPad::paint (juce::Graphics& g)
{
    PaintPad (g);
    if (Lit)
    {
        g.setColour (juce::Colour (0x5599ffff));
        g.fillRoundedRectangle (5.0f, 5.0f, 90.0f, 90.0f, 5.0f);
    }
    PaintedLit = Lit;
}
