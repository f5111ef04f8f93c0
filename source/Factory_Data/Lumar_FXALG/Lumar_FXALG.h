#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** FX-algorithm tables of a sibling instrument, kept as resources under their names: parameter
    counts, algorithm and preset names, parameter records and their index, made at build time by
    tools/fxalg_resources. The preset data and the code table here stay empty placeholders. Nothing
    in this program reads them or constructs the class. */
class Lumar_FXALG : public juce::Component
{
public:
    Lumar_FXALG();
    ~Lumar_FXALG() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static const char* const fxpresetData_dat;
    static const int fxpresetData_datSize;
    static const char* const fx_preset_names_bin;
    static const int fx_preset_names_binSize;
    static const char* const fxalg_names_bin;
    static const int fxalg_names_binSize;
    static const char* const fxalg_categories_bin;
    static const int fxalg_categories_binSize;
    static const char* const fxalg_paramNum_bin;
    static const int fxalg_paramNum_binSize;
    static const char* const fxalg_parametersDat_bin;
    static const int fxalg_parametersDat_binSize;
    static const char* const fxalg_parOffset_bin;
    static const int fxalg_parOffset_binSize;
    static const char* const fxalgParDat_dat;
    static const int fxalgParDat_datSize;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lumar_FXALG)
};
