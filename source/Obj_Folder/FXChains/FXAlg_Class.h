#pragma once

#include <juce_core/juce_core.h>

/** Holds in memory the FX-algorithm tables of a sibling instrument, copied from the built-in
    resources: parameter counts, algorithm names, parameter records and FX preset names. Kept from
    another build; nothing builds it here and nothing reads the blocks.
*/
class FXAlg_Class
{
public:
    /** Copies the four resources into the blocks. */
    FXAlg_Class();

    juce::MemoryBlock ParamNum;      ///< one parameter count per algorithm id 0-1499
    juce::MemoryBlock AlgNames;      ///< 1501 names of 20 characters, right-aligned
    juce::MemoryBlock ParametersDat; ///< the parameter records, "<FXP00100" to ">FXP999"
    juce::MemoryBlock PresetNames;   ///< 1501 preset names of 20 characters, right-aligned

private:
    JUCE_LEAK_DETECTOR (FXAlg_Class)
};
