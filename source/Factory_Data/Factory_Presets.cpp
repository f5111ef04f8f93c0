#include "Factory_Presets.h"

#include "factory_presets/FactoryPresetSizes.h"

// The arrays are placed by the assembler (.incbin) from the files the arrangement generator writes.
#define ZQ8_FACTORY_PRESET(name)                                                                       \
    extern "C" const char factory_preset_##name[];                                                     \
    const char* const Factory_Presets::name = factory_preset_##name;                                   \
    const int Factory_Presets::name##Size = factory_preset_sizes::name;

ZQ8_FACTORY_PRESET (FX_Preset_template_lmz)
ZQ8_FACTORY_PRESET (fxbank_lmz_fxb)
ZQ8_FACTORY_PRESET (adm_lmz_fxp)
ZQ8_FACTORY_PRESET (hipHop_lmz_fxp)
ZQ8_FACTORY_PRESET (rock_lmz_fxp)
ZQ8_FACTORY_PRESET (oneProgram_dat)

#undef ZQ8_FACTORY_PRESET
