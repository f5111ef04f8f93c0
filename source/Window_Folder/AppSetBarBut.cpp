/*
 * Draws three 20 x 3 bars at y 8, 14 and 20, and on release queues its code before sending the
 * change message.
 */
#include "AppSetBarBut.h"

AppSetBarBut::AppSetBarBut (MidiCntrState& engineToUse) : engine (engineToUse)
{
    setSize (36, 36);
}

AppSetBarBut::~AppSetBarBut() = default;

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff999999));
    for (const int y : { 8, 14, 20 })
        g.fillRect (8, y, 20, 3);
}

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    code = settingsCode;
    reports.add (settingsCode);
    sendChangeMessage();
}
