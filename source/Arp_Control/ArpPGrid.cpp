/*
 * Adapts the object grid to the engine's preset bank, giving each row a kind text, fonts and
 * colour of its own.
 */
#include "ArpPGrid.h"
#include "ImagePieces.h"
#include "MidiCntrState.h"

ArpPGrid::ArpPGrid (MidiCntrState& engine) : NrvGrid (engine.VQ5.Arp.Holder)
{
    NrvGrid::bankBkgrnd = ImagePieces::decode (ArpPGrid::bankBkgrnd_png, ArpPGrid::bankBkgrnd_pngSize);
    NrvGrid::suvGridTmb = ImagePieces::decode (ArpPGrid::suvGridTmb_png, ArpPGrid::suvGridTmb_pngSize);
    setOpaque (true);
}

ArpPGrid::~ArpPGrid() = default;

void ArpPGrid::InitializeProp (int rowCount, int newRowHeight, int newColumnCount)
{
    NrvGrid::InitializeProp (rowCount, newRowHeight, newColumnCount);
    numberSize = 14;
    nameSize = 15;
    categorySize = 12;
}

void ArpPGrid::LoadColorSet (int set)
{
    // Another set number returns before the base call, so the colours in use stay.
    if (set != 0)
        return;
    NrvGrid::LoadColorSet (set);
    // Set after the base colours, which would otherwise replace the orange.
    plainText[2] = selectedText[2] = kindColour;
}

juce::String ArpPGrid::rowThirdText (int objectNumber) const
{
    return bank.GetArpType (objectNumber);
}
