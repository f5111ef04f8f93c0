/*
 * Fills four memory blocks from arrays linked into the program, each with its matching size
 * constant, entirely in the constructor's initialiser list.
 */
#include "FXAlg_Class.h"

#include "Lumar_FXALG.h"

FXAlg_Class::FXAlg_Class()
    : ParamNum (Lumar_FXALG::fxalg_paramNum_bin, (size_t)Lumar_FXALG::fxalg_paramNum_binSize),
      AlgNames (Lumar_FXALG::fxalg_names_bin, (size_t)Lumar_FXALG::fxalg_names_binSize),
      ParametersDat (Lumar_FXALG::fxalg_parametersDat_bin, (size_t)Lumar_FXALG::fxalg_parametersDat_binSize),
      PresetNames (Lumar_FXALG::fx_preset_names_bin, (size_t)Lumar_FXALG::fx_preset_names_binSize)
{
}
