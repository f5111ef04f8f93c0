#include "Lumar_FXALG.h"

namespace
{
    const char emptyResource[1] = {};
}

#define ZQ8_PLACEHOLDER_RESOURCE(name)                      \
    const char* const Lumar_FXALG::name = emptyResource;    \
    const int Lumar_FXALG::name##Size = 0;

ZQ8_PLACEHOLDER_RESOURCE (fxpresetData_dat)
ZQ8_PLACEHOLDER_RESOURCE (fx_preset_names_bin)
ZQ8_PLACEHOLDER_RESOURCE (fxalg_names_bin)
ZQ8_PLACEHOLDER_RESOURCE (fxalg_categories_bin)
ZQ8_PLACEHOLDER_RESOURCE (fxalg_paramNum_bin)
ZQ8_PLACEHOLDER_RESOURCE (fxalg_parametersDat_bin)
ZQ8_PLACEHOLDER_RESOURCE (fxalgParDat_dat)

#undef ZQ8_PLACEHOLDER_RESOURCE

Lumar_FXALG::Lumar_FXALG() { setSize (600, 400); }

Lumar_FXALG::~Lumar_FXALG() = default;

void Lumar_FXALG::paint (juce::Graphics& g) { g.fillAll (juce::Colours::white); }

void Lumar_FXALG::resized() {}
