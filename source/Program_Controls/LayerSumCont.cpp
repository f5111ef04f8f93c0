/*
 * Stacks the layer rows of the program edit page and moves them behind a fixed window by changing
 * their bounds. Program data comes down through UpdateMe, which hands one snapshot to the shown
 * rows; requests come up through changeListenerCallback, which relays a row's words and notes
 * their origin for forwardedControl. SetScroll is separate from UpdateMe, so a refresh leaves the
 * scroll position alone.
 */
#include "LayerSumCont.h"
#include "ControlWords.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int rowPitch = 50, layerSumContRowWidth = 898, layerSumContRowHeight = 46;
    /** Rows that fit without scrolling. */
    constexpr int rowsInView = 7;
}

LayerSumCont::LayerSumCont (MidiCntrState& engineToUse) : engine (engineToUse)
{
    setOpaque (true);

    for (int j = 0; j < numRows; ++j)
    {
        auto* row = rows.add (new ButtonLayerClass (engine, j));
        addChildComponent (row);
        row->addChangeListener (this);
    }
    SetControlTop (0);

    scrollBar.InitBounds (910, 20, 50, 300, 2, 0);
    scrollBar.minimum = 0;
    scrollBar.maximum = 1300;
    scrollBar.wheelStep = 20;
    addAndMakeVisible (scrollBar);
    scrollBar.addChangeListener (this);
}

LayerSumCont::~LayerSumCont() = default;

void LayerSumCont::UpdateMe (int channel, const ObjProgramEditClass& program)
{
    const auto shown = juce::jlimit (0, numRows, program.NumOfLayers());

    for (int j = 0; j < numRows; ++j)
    {
        // A hidden row is not refreshed and keeps its old values until a program with enough
        // layers shows it again.
        if (j < shown)
            rows[j]->UpdateMe (channel, j, program);
        rows[j]->setVisible (j < shown);
    }
}

void LayerSumCont::SetScroll (int layerCount)
{
    scrollBar.position = 0;
    SetControlTop (0);

    // The list holds 32 rows at most, whatever the count says.
    layerCount = juce::jlimit (0, numRows, layerCount);
    scrollBar.setVisible (layerCount > rowsInView);
    // The range is the height of the rows that do not fit: 10 layers give (10 - 7) * 50 = 150
    // pixels. With seven or fewer the strip is hidden and its old maximum stays.
    if (layerCount > rowsInView)
        scrollBar.maximum = (layerCount - rowsInView) * rowPitch;
}

void LayerSumCont::SetControlTop (int top)
{
    controlTop = top;
    for (int j = 0; j < rows.size(); ++j)
        rows[j]->setBounds (0, rowPitch * j - top, layerSumContRowWidth, layerSumContRowHeight);
}

QvtCont* LayerSumCont::forwardedControl() const
{
    const auto* row = rows[forwardedRowIndex];
    return row != nullptr ? row->controls[forwardedControlIndex] : nullptr;
}

void LayerSumCont::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff191919)); }

void LayerSumCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &scrollBar)
    {
        scrolled();
        return;
    }

    // A source of another type casts to null, which is not in the array, so indexOf gives -1.
    const auto rowIndex = rows.indexOf (dynamic_cast<ButtonLayerClass*> (source));
    if (rowIndex < 0)
        return;

    auto& row = *rows[rowIndex];
    // Both indexes change together, and only when relay passed a word up; otherwise
    // forwardedControl keeps naming the control that asked before.
    if (ControlWords::relay (row.messages, messages, *this).has_value())
    {
        forwardedControlIndex = row.forwardedControlIndex;
        forwardedRowIndex = rowIndex;
    }
}

void LayerSumCont::scrolled()
{
    const auto position = scrollBar.position;

    if (scrollBar.gestureCode == LscrollClass::gestureMove)
    {
        SetControlTop (position);
        return;
    }

    // A release rests on the nearest row; an exact half rounds down.
    const auto q = position / rowPitch;
    // Position 130 gives q = 2 and a remainder of 0.6, so the rows rest at 150; position 125
    // leaves exactly 0.5 and they rest at 100.
    SetControlTop (position / (double) rowPitch - q > 0.5 ? rowPitch * (q + 1) : rowPitch * q);
}
