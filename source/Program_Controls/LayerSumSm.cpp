/*
 * Keeps the column of small rows for the import dialog and the selection among them. UpdateMe
 * decides how many rows show and lets each shown row fetch its own values by program id. A click
 * travels from the row to changeListenerCallback, which stores the index that the dialog reads
 * back from selectedRow.
 */
#include "LayerSumSm.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int layerSumSmRowPitch = 40, layerSumSmRowWidth = 554, layerSumSmRowHeight = 32;
}

LayerSumSm::LayerSumSm (MidiCntrState& engineToUse, bool) : engine (engineToUse)
{
    setOpaque (true);
    for (int j = 0; j < numRows; ++j)
    {
        auto* row = rows.add (new ButtonLayerSm (engine, j));
        addChildComponent (row);
        row->addChangeListener (this);
    }
    ScrollMe (0);
}

LayerSumSm::~LayerSumSm() = default;

void LayerSumSm::UpdateMe (int programId, int)
{
    ObjProgramEditClass program;
    program.SetProgram (ButtonLayerSm::storedProgram (engine, programId));
    layerCount = juce::jmin (numRows, program.layersInPayload());

    for (int j = 0; j < numRows; ++j)
    {
        if (j < layerCount)
            rows[j]->UpdateMe (programId, 0, j);
        rows[j]->setVisible (j < layerCount);
    }
}

void LayerSumSm::ScrollMe (int newOffset)
{
    offset = newOffset;
    for (int j = 0; j < rows.size(); ++j)
        rows[j]->setBounds (0, layerSumSmRowPitch * j - offset, layerSumSmRowWidth, layerSumSmRowHeight);
    repaint();
}

void LayerSumSm::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff191919)); }

// The rows are opaque, so a highlight drawn in paint would be hidden beneath them. Here it lies on
// top, translucent, and moves with the scroll offset because it uses the row's current bounds.
void LayerSumSm::paintOverChildren (juce::Graphics& g)
{
    if (highlightOff || ! juce::isPositiveAndBelow (selectedRow, rows.size()))
        return;

    const auto area = rows[selectedRow]->getBounds().withWidth (layerSumSmRowWidth);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (area);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (area, 1);
}

void LayerSumSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const auto index = rows.indexOf (dynamic_cast<ButtonLayerSm*> (source));
    if (index < 0)
        return;

    // The index is stored before the announcement, since the listener reads selectedRow to learn
    // what was clicked. A second click on the same row announces again.
    selectedRow = index;
    sendChangeMessage();
    highlightOff = false;
    repaint();
}
