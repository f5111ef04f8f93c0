/*
 * Builds a preset list inside a dark pop-up and keeps it centred; a press that reaches the
 * container is passed on as a change message.
 */
#include "APC_Container.h"
#include "MidiCntrState.h"

APC_Container::APC_Container (MidiCntrState& engineToUse) : engine (engineToUse), grid (std::make_unique<ArpPGrid> (engineToUse))
{
    addChildComponent (*grid);
    grid->listWidth = 330;
    grid->Initialize ({40, 160, 120, 0});
    grid->InitializeProp (128, rowHeight, 2);
    grid->LoadColorSet (0);
    grid->Populate (BLM_EXISTING, 0);
    grid->setVisible (true);
    // setSize calls resized, which uses grid, so the list must exist by now. At 600 x 400 it lands
    // at x 120, y -72.
    setSize (600, 400);
    setOpaque (true);
}

APC_Container::~APC_Container() = default;

void APC_Container::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141618));
}

void APC_Container::resized()
{
    const auto height = rowHeight * rowsShown;
    grid->setPosition ((getWidth() - listWidth) / 2, (getHeight() - height) / 2, listWidth, height);
}

void APC_Container::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}
