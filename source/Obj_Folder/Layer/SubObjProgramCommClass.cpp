/*
 * Supplies only the defaulted constructor and destructor of a stateless component.
 */
#include "SubObjProgramCommClass.h"

SubObjProgramCommClass::SubObjProgramCommClass() = default;

SubObjProgramCommClass::~SubObjProgramCommClass() = default;
