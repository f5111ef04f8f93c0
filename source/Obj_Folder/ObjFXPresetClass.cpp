/*
 * Construction and destruction are defaulted, leaving all storage to SimpleObjectStore.
 */
#include "ObjFXPresetClass.h"

ObjFXPresetClass::ObjFXPresetClass() = default;

ObjFXPresetClass::~ObjFXPresetClass() = default;
