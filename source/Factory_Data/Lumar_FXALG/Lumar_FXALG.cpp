/*
 * Defines the resource pairs in two ways: placeholders share one byte and have length 0, while
 * generated tables take both address and length from linked symbols. Those lengths are copied from
 * variables defined elsewhere, so here they are not compile-time constants.
 */
#include "Lumar_FXALG.h"

namespace
{
    // Gives the placeholders an address that is not null; the length of 0 is what marks them as
    // empty.
    const char emptyResource[1] = {};
}

// The member names are joined from the argument, so it must match the header's spelling exactly.
#define ZQ8_PLACEHOLDER_RESOURCE(name)                      \
    const char* const Lumar_FXALG::name = emptyResource;    \
    const int Lumar_FXALG::name##Size = 0;

ZQ8_PLACEHOLDER_RESOURCE (fxpresetData_dat)
ZQ8_PLACEHOLDER_RESOURCE (fxalg_categories_bin)

// Tables made at build time and embedded as zq8_<file name> with its _size.
#define ZQ8_GENERATED_RESOURCE(name, symbol)                         \
    extern "C" const char symbol[];                                  \
    extern "C" const int symbol##_size;                              \
    const char* const Lumar_FXALG::name = symbol;                    \
    const int Lumar_FXALG::name##Size = symbol##_size;

ZQ8_GENERATED_RESOURCE (fx_preset_names_bin, zq8_fx_preset_names)
ZQ8_GENERATED_RESOURCE (fxalg_names_bin, zq8_fxalg_names)
ZQ8_GENERATED_RESOURCE (fxalg_paramNum_bin, zq8_fxalg_paramNum)
ZQ8_GENERATED_RESOURCE (fxalg_parametersDat_bin, zq8_fxalg_parametersDat)
ZQ8_GENERATED_RESOURCE (fxalg_parOffset_bin, zq8_fxalg_parOffset)
ZQ8_GENERATED_RESOURCE (fxalgParDat_dat, zq8_fxalgParDat)

#undef ZQ8_GENERATED_RESOURCE
#undef ZQ8_PLACEHOLDER_RESOURCE

Lumar_FXALG::Lumar_FXALG() { setSize (600, 400); }

Lumar_FXALG::~Lumar_FXALG() = default;

void Lumar_FXALG::paint (juce::Graphics& g) { g.fillAll (juce::Colours::white); }

void Lumar_FXALG::resized() {}
