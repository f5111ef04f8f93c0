/*
 * Copies one layer's bytes in and out of LayerBytes and turns its 20 name bytes into text through
 * ProgramLayout::asciiText.
 */
#include "SubObjLayerClass.h"

#include "ProgramLayout.h"

SubObjLayerClass::SubObjLayerClass() = default;

SubObjLayerClass::~SubObjLayerClass() = default;

void SubObjLayerClass::SetLayer (const juce::MemoryBlock& block)
{
    LayerBytes.SetData (block);
}

void SubObjLayerClass::GetLayer (juce::MemoryBlock& block) const
{
    block = LayerBytes.GetData();
}

juce::String SubObjLayerClass::Layer_Name() const
{
    return ProgramLayout::asciiText (LayerBytes.GetChunk (name, nameLength));
}
